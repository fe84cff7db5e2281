#pragma once

#include <QQuickItem>
#include <QTest>
#include <QWindow>

// Where an item's centre lies in its window, in window pixels.
inline QPoint centre_in_scene(const QQuickItem &item)
{
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
}

// A click at an item's centre as the mouse makes it, through the window, so the window's input
// filters and the controls see it as a player's click. A hidden or disabled item takes nothing.
inline void click_centre(QWindow *window, const QQuickItem &item)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_in_scene(item));
}
