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
    case QEvent::TouchEnd: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        // Before the window delivers a point its scene position is not filled in yet; the
        // position in the window is the scene position.
        for (const QEventPoint &point : touch->points()) {
            if (point.state() == QEventPoint::State::Pressed)
                press(point.id(), point.position(), touch->timestamp());
            else if (point.state() == QEventPoint::State::Released)
                release(point.id(), point.position(), touch->timestamp(), false);
            else
                _last_positions.insert(point.id(), point.position());
        }
        break;
    }
    case QEvent::TouchCancel: {
        // The platform took the touches away: every held finger is released where it was last seen.
        const quint64 timestamp = static_cast<QTouchEvent *>(event)->timestamp();
        const QList<qint64> keys = _fingers.keys();
        for (qint64 key : keys) {
            if (key != MOUSE_KEY)
                release(key, _last_positions.value(key), timestamp, true);
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || from_touch(mouse))
            break;
        if (event->type() == QEvent::MouseButtonPress)
            press(MOUSE_KEY, mouse->position(), mouse->timestamp());
        else
            release(MOUSE_KEY, mouse->position(), mouse->timestamp(), false);
        break;
    }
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

void InputFilter::press(qint64 key, QPointF scene_position, quint64 timestamp_ms)
{
    if (_fingers.contains(key))
        return;
    const int finger = free_finger();
    _fingers.insert(key, finger);
    _last_positions.insert(key, scene_position);
    emit pressed(make_point(finger, scene_position, timestamp_ms, false));
}

void InputFilter::release(qint64 key, QPointF scene_position, quint64 timestamp_ms, bool cancelled)
{
    const auto it = _fingers.constFind(key);
    if (it == _fingers.constEnd())
        return;
    const int finger = it.value();
    _fingers.erase(it);
    _last_positions.remove(key);
    emit released(make_point(finger, scene_position, timestamp_ms, cancelled));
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
