#include "app/app_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace zk {

void use_app_font()
{
    const int font_id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Quicksand-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(font_id);
    if (families.isEmpty())
        return;
    QFont font(families.first());
    font.setBold(true);
    QGuiApplication::setFont(font);
}

} // namespace zk
