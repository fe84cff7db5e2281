#pragma once

#include "screens/touch_point.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>

#include <functional>

class QEventPoint;
class QTouchEvent;

namespace zk {

// Watches one window: turns touches and the left mouse button into finger presses and releases in
// the root view's units, and the back key (Escape on desktop) into a back request. Touches and
// clicks go on to the controls unchanged, except a dropped press: one that began while the gate
// was shut, or one still held when the screen changed. A dropped press reaches neither the screen
// nor any control; its release goes on to the window alone, so that its own tracking of the point
// ends, and no control pressed by it can take that release as a click.
class InputFilter : public QObject
{
    Q_OBJECT

public:
    using Gate = std::function<bool()>;

    // `view` is the item whose coordinates the positions are given in.
    explicit InputFilter(QQuickItem *view, QObject *parent = nullptr);

    // Asked at every new press: false drops it. No gate takes every press.
    void set_gate(Gate gate) { _gate = std::move(gate); }
    // The screen changed: every press held now is dropped from here on.
    void drop_held();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void pressed(const zk::TouchPoint &point);
    void released(const zk::TouchPoint &point);
    void back_requested();

private:
    // Mouse presses share the finger table with touch points under a key no touch point uses.
    static constexpr qint64 MOUSE_KEY = -1;

    // Each answers whether the event's point was dropped.
    bool press(qint64 key, QPointF scene_position, quint64 timestamp_ms);
    bool release(qint64 key, QPointF scene_position, quint64 timestamp_ms, bool cancelled);
    bool filter_touch(const QTouchEvent &touch);
    int free_finger() const;
    TouchPoint make_point(int finger, QPointF scene_position, quint64 timestamp_ms, bool cancelled) const;

    QPointer<QQuickItem> _view;
    QHash<qint64, int> _fingers; // held point key -> finger index
    QHash<qint64, QPointF> _last_positions;
    QSet<qint64> _dropped; // held point keys whose presses were dropped
    Gate _gate;
};

} // namespace zk
