/*
 * Keeps the id of the active tab and combines it with the constant tab table into the list of maps
 * that QML reads. A press goes through choose, which only emits tab_chosen and leaves the active
 * id as it is. Whoever handles that signal can pass the id to open_tab, which turns it into one
 * call on AppState. The highlight moves only through set_active.
 */
#include "ui/bottom_nav_tabs.h"

#include "services/app_state.h"
#include "ui/ui_tokens.h"

namespace zk {

namespace {

bool is_tab(const QString &screen_id)
{
    for (const auto &tab : BottomNavTabs::TABS) {
        if (screen_id == QLatin1String(tab.screen_id))
            return true;
    }
    return false;
}

} // namespace

BottomNavTabs::BottomNavTabs(QObject *parent)
    : QObject(parent)
{
}

void BottomNavTabs::setup(const QString &active)
{
    // On a fresh object setup("home") emits nothing, because _active already starts as "home".
    set_active(active);
}

void BottomNavTabs::set_active(const QString &active)
{
    // The tabs property shares active_changed, so a needless signal here would make its bindings
    // rebuild the whole list.
    if (active == _active)
        return;
    _active = active;
    emit active_changed();
}

void BottomNavTabs::choose(const QString &screen_id)
{
    if (screen_id == _active || !is_tab(screen_id))
        return;
    emit tab_chosen(screen_id);
}

bool BottomNavTabs::open_tab(AppState &app_state, const QString &screen_id)
{
    // These ids repeat the ones in TABS by hand; a tab added there also needs a branch here, or
    // open_tab returns false for it.
    if (screen_id == QLatin1String("home"))
        app_state.go_home();
    else if (screen_id == QLatin1String("leaderboards"))
        app_state.open_leaderboards(QString());
    else if (screen_id == QLatin1String("stats"))
        app_state.open_stats();
    else if (screen_id == QLatin1String("profile"))
        app_state.open_profile();
    else
        return false;
    return true;
}

QVariantList BottomNavTabs::tabs() const
{
    QVariantList list;
    for (const auto &tab : TABS) {
        // An active id that matches no tab leaves every entry inactive and muted.
        const bool active = _active == QLatin1String(tab.screen_id);
        list << QVariantMap{
            {QStringLiteral("screen_id"), QString::fromLatin1(tab.screen_id)},
            {QStringLiteral("label"), QString::fromLatin1(tab.label)},
            {QStringLiteral("icon"), QString::fromLatin1(tab.icon)},
            {QStringLiteral("active"), active},
            {QStringLiteral("color"), active ? UiTokens::PINK : UiTokens::TEXT_MUTED},
        };
    }
    return list;
}

BoxStyle BottomNavTabs::panel_box() const
{
    BoxStyle box;
    box.fill = UiTokens::with_alpha(UiTokens::SURFACE, 0.96);
    box.radius_top_left = 28;
    box.radius_top_right = 28;
    box.border_color = UiTokens::with_alpha(UiTokens::CYAN, 0.25);
    box.border_top = 1;
    box.border_left = 1;
    box.border_right = 1;
    box.set_margins(8, 10, 8, 6);
    box.shadow_color = UiTokens::with_alpha(Qt::black, 0.5);
    box.shadow_size = 16;
    return box;
}

BoxStyle BottomNavTabs::indicator_box() const
{
    BoxStyle box;
    box.fill = UiTokens::PINK;
    box.set_radius_all(3);
    box.shadow_color = UiTokens::with_alpha(UiTokens::PINK, 0.6);
    box.shadow_size = 8;
    return box;
}

} // namespace zk
