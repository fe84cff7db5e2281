#include "screens/main/input_filter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>

#include <algorithm>

namespace zk {

namespace {

bool is_back_key(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape;
}

// A mouse event made from a touch point: the touch itself has already been delivered.
bool from_touch(const QMouseEvent *event)
{
    const QPointingDevice *device = event->pointingDevice();
    return (device && device->type() == QInputDevice::DeviceType::TouchScreen)
        || event->source() != Qt::MouseEventNotSynthesized;
}

} // namespace

InputFilter::InputFilter(QQuickItem *view, QObject *parent)
    : QObject(parent)
    , _view(view)
{
}

bool InputFilter::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return filter_touch(*static_cast<QTouchEvent *>(event));
    case QEvent::TouchCancel: {
        // The platform took the touches away: every held finger is released where it was last seen.
        const quint64 timestamp = static_cast<QTouchEvent *>(event)->timestamp();
        const QList<qint64> keys = _fingers.keys();
        for (qint64 key : keys) {
            if (key != MOUSE_KEY)
                release(key, _last_positions.value(key), timestamp, true);
        }
        // Only the touches ended; a dropped mouse press stays dropped until its own release.
        const bool mouse_dropped = _dropped.contains(MOUSE_KEY);
        _dropped.clear();
        if (mouse_dropped)
            _dropped.insert(MOUSE_KEY);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || from_touch(mouse))
            break;
        if (event->type() == QEvent::MouseButtonPress)
            return press(MOUSE_KEY, mouse->position(), mouse->timestamp());
        return release(MOUSE_KEY, mouse->position(), mouse->timestamp(), false);
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return _dropped.contains(MOUSE_KEY) && !from_touch(static_cast<QMouseEvent *>(event));
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!is_back_key(key))
            break;
        if (!key->isAutoRepeat())
            emit back_requested();
        return true;
    }
    case QEvent::KeyRelease:
        // Left to the platform, an unanswered back release would close the app behind our back.
        return is_back_key(static_cast<QKeyEvent *>(event));
    default:
        break;
    }
    return false;
}

void InputFilter::drop_held()
{
    for (auto it = _fingers.cbegin(); it != _fingers.cend(); ++it)
        _dropped.insert(it.key());
    _fingers.clear();
}

bool InputFilter::filter_touch(const QTouchEvent &touch)
{
    // Before the window delivers a point its scene position is not filled in yet; the position in
    // the window is the scene position.
    bool all_dropped = true;
    for (const QEventPoint &point : touch.points()) {
        bool dropped = _dropped.contains(point.id());
        if (point.state() == QEventPoint::State::Pressed)
            dropped = press(point.id(), point.position(), touch.timestamp());
        else if (point.state() == QEventPoint::State::Released)
            dropped = release(point.id(), point.position(), touch.timestamp(), false);
        else if (!dropped)
            _last_positions.insert(point.id(), point.position());
        all_dropped = all_dropped && dropped;
    }
    // A touch event is taken whole or not at all: one that also moves a kept finger goes on.
    return all_dropped && !touch.points().isEmpty();
}

bool InputFilter::press(qint64 key, QPointF scene_position, quint64 timestamp_ms)
{
    if (_dropped.contains(key))
        return true;
    if (_fingers.contains(key))
        return false;
    if (_gate && !_gate()) {
        _dropped.insert(key);
        return true;
    }
    const int finger = free_finger();
    _fingers.insert(key, finger);
    _last_positions.insert(key, scene_position);
    emit pressed(make_point(finger, scene_position, timestamp_ms, false));
    return false;
}

bool InputFilter::release(qint64 key, QPointF scene_position, quint64 timestamp_ms, bool cancelled)
{
    _last_positions.remove(key);
    if (_dropped.remove(key))
        return false;
    const auto it = _fingers.constFind(key);
    if (it == _fingers.constEnd())
        return false;
    const int finger = it.value();
    _fingers.erase(it);
    emit released(make_point(finger, scene_position, timestamp_ms, cancelled));
    return false;
}

int InputFilter::free_finger() const
{
    int finger = 0;
    while (std::find(_fingers.cbegin(), _fingers.cend(), finger) != _fingers.cend())
        ++finger;
    return finger;
}

TouchPoint InputFilter::make_point(int finger, QPointF scene_position, quint64 timestamp_ms,
                                   bool cancelled) const
{
    TouchPoint point;
    point.finger = finger;
    point.scene_position = scene_position;
    point.position = _view ? _view->mapFromScene(scene_position) : scene_position;
    point.timestamp_usec = static_cast<qint64>(timestamp_ms) * 1000;
    point.cancelled = cancelled;
    return point;
}

} // namespace zk
