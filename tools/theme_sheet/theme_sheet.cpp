// Renders every look of the theme into one PNG for a person to inspect.
// Usage: zk_theme_sheet OUTPUT.png  (QT_SCALE_FACTOR=2 renders it as on a 2x screen)

#include "ui/ui_modules.h"
#include "../sheet_renderer.h"

#include <QtQml/qqmlextensionplugin.h>

int main(int argc, char *argv[])
{
    return render_sheet(argc, argv, "zk_theme_sheet", QUrl(QStringLiteral("qrc:/theme_sheet/Sheet.qml")));
}
