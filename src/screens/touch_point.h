#pragma once

#include <QMetaType>
#include <QPointF>
#include <QtGlobal>

namespace zk {

// One press or release of one finger, as the window's input filter hands it to the current screen.
struct TouchPoint
{
    // 0 for the first finger down, then the lowest index not held; the desktop mouse is finger 0.
    int finger = 0;
    // In root-view units (the scaled base layout).
    QPointF position;
    // In window coordinates, for mapping onto any item with mapFromScene.
    QPointF scene_position;
    // When the platform saw the event; boards measure reactions against it.
    qint64 timestamp_usec = 0;
    // A release that the platform cancelled (the finger did not really lift on the screen).
    bool cancelled = false;
};

} // namespace zk

Q_DECLARE_METATYPE(zk::TouchPoint)
