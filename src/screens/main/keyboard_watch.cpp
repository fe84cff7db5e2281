/*
 * Sets a flag on key presses and clears it on pointer presses.
 */
#include "screens/main/keyboard_watch.h"

#include <QEvent>

namespace zk {

bool KeyboardWatch::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        _keyboard = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        _keyboard = false;
        break;
    default:
        break;
    }
    // True would keep the event from the window.
    return false;
}

} // namespace zk
