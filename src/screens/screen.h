#pragma once

#include "screens/open_args.h"
#include "screens/screen_services.h"
#include "screens/touch_point.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zk {

// The base of every screen the root shows: the root builds it, hands it the services and the
// request's parameters, puts it in the tree and then forwards the back gesture, raw touches and the
// app being paused.
// Each screen class also declares `static void open(AppState &, const OpenArgs &)`: the AppState
// request that --open makes for it, called through the table its registration generates.
class Screen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The part the keyboard starts on when the screen comes up: its main action. Unset, the first
    // part that Tab reaches.
    Q_PROPERTY(QQuickItem *first_focus READ first_focus WRITE set_first_focus NOTIFY first_focus_changed)

public:
    explicit Screen(QQuickItem *parent = nullptr);

    // Handed in by the root (or a test) before setup(); the screen reaches every service here.
    void set_services(const ScreenServices &services) { _services = services; }
    const ScreenServices &services() const { return _services; }

    // Called after the instance is built and before it enters the tree.
    virtual void setup(const QVariantMap &params);
    // True when the screen dealt with the back gesture; false lets the root apply its default.
    virtual bool handle_back();
    // The screen is in the tree and sized to the host: its own start-up runs here.
    virtual void entered_tree();
    virtual void touch_pressed(const zk::TouchPoint &point);
    virtual void touch_released(const zk::TouchPoint &point);
    // The app went to the background or lost focus.
    virtual void app_paused();

    QQuickItem *first_focus() const { return _first_focus; }
    void set_first_focus(QQuickItem *item);

signals:
    void first_focus_changed();

protected:
    // Plays a feedback event when the screen was given a Feedback service.
    void play_sound(const QString &event);

private:
    ScreenServices _services;
    QPointer<QQuickItem> _first_focus;
};

} // namespace zk
