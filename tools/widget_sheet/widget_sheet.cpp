// Renders every drawn widget into one PNG for a person to inspect.
// Usage: zk_widget_sheet OUTPUT.png  (QT_SCALE_FACTOR=2 renders it as on a 2x screen)

#include "ui/ui_modules.h"
#include "../sheet_renderer.h"

#include <QtQml/qqmlextensionplugin.h>

int main(int argc, char *argv[])
{
    return render_sheet(argc, argv, "zk_widget_sheet", QUrl(QStringLiteral("qrc:/widget_sheet/WidgetSheet.qml")));
}
