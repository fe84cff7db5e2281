#pragma once

#include "screens/touch_point.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QEventPoint;

namespace zk {

// Watches one window: turns touches and the left mouse button into finger presses and releases in
// the root view's units, and the back key (Escape on desktop) into a back request. Touches and
// clicks go on to the controls unchanged; only the back key is taken.
class InputFilter : public QObject
{
    Q_OBJECT

public:
    // `view` is the item whose coordinates the positions are given in.
    explicit InputFilter(QQuickItem *view, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void pressed(const zk::TouchPoint &point);
    void released(const zk::TouchPoint &point);
    void back_requested();

private:
    // Mouse presses share the finger table with touch points under a key no touch point uses.
    static constexpr qint64 MOUSE_KEY = -1;

    void press(qint64 key, QPointF scene_position, quint64 timestamp_ms);
    void release(qint64 key, QPointF scene_position, quint64 timestamp_ms, bool cancelled);
    int free_finger() const;
    TouchPoint make_point(int finger, QPointF scene_position, quint64 timestamp_ms, bool cancelled) const;

    QPointer<QQuickItem> _view;
    QHash<qint64, int> _fingers; // held point key -> finger index
    QHash<qint64, QPointF> _last_positions;
};

} // namespace zk
