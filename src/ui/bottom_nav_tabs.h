#pragma once

#include "ui/box_style.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace zk {

class AppState;

// The bottom navigation's four tabs and which one is active (the screen the bar sits on).
// Choosing an inactive tab announces it; the screen holding the bar makes the request.
class BottomNavTabs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString active READ active WRITE set_active NOTIFY active_changed)
    // One map per tab in order: "screen_id", "label", "icon", "active" (bool), "color".
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY active_changed)
    Q_PROPERTY(zk::BoxStyle panel_box READ panel_box CONSTANT)
    Q_PROPERTY(zk::BoxStyle indicator_box READ indicator_box CONSTANT)

public:
    struct Tab
    {
        const char *screen_id;
        const char *label;
        const char *icon;
    };
    static constexpr std::array<Tab, 4> TABS = {{
        {"home", "Home", "home"},
        {"leaderboards", "Leaderboards", "trophy"},
        {"stats", "Stats", "bars"},
        {"profile", "Profile", "person"},
    }};

    explicit BottomNavTabs(QObject *parent = nullptr);

    // The active tab's screen id, before the bar enters the tree.
    Q_INVOKABLE void setup(const QString &active);
    // A press on the tab of `screen_id`: announces it unless it is the active tab (or no tab).
    Q_INVOKABLE void choose(const QString &screen_id);

    // The request a tab stands for: home, the leaderboards on their default board, stats, profile.
    // False for an id of no tab.
    static bool open_tab(AppState &app_state, const QString &screen_id);

    QString active() const { return _active; }
    void set_active(const QString &active);
    QVariantList tabs() const;
    BoxStyle panel_box() const;
    BoxStyle indicator_box() const;

signals:
    void active_changed();
    void tab_chosen(const QString &screen_id);

private:
    QString _active = QStringLiteral("home");
};

} // namespace zk
