/*
 * Registers an embedded font, at once or on a worker thread, then sets its first family in bold as
 * the application font on the caller's thread.
 */
#include "app/app_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace zk {

namespace {

QStringList add_font()
{
    const int font_id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Quicksand-Bold.ttf"));
    return QFontDatabase::applicationFontFamilies(font_id);
}

void set_app_font(const QStringList &families)
{
    // A font that could not be added has no families; the current font then stays.
    if (families.isEmpty())
        return;
    QFont font(families.first());
    font.setBold(true);
    QGuiApplication::setFont(font);
}

} // namespace

void use_app_font()
{
    set_app_font(add_font());
}

AppFontLoader::AppFontLoader()
    : _families(std::async(std::launch::async, &add_font))
{
}

void AppFontLoader::use()
{
    // get() leaves the future invalid, so a second call does nothing.
    if (_families.valid())
        set_app_font(_families.get());
}

void warm_app_font(std::span<const int> pixel_sizes)
{
    for (int size : pixel_sizes) {
        QFont sized = QGuiApplication::font();
        sized.setPixelSize(size);
        QFontMetricsF(sized).height();
    }
}

} // namespace zk
