/*
 * Supplies do-nothing defaults for the screen hooks, so a subclass overrides just those it needs,
 * and holds the shared focus and sound helpers.
 */
#include "screens/screen.h"

#include "services/feedback.h"

namespace zk {

Screen::Screen(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void Screen::setup(const QVariantMap &)
{
}

bool Screen::handle_back()
{
    return false;
}

void Screen::entered_tree()
{
}

void Screen::touch_pressed(const TouchPoint &)
{
}

void Screen::touch_released(const TouchPoint &)
{
}

void Screen::app_paused()
{
}

void Screen::set_first_focus(QQuickItem *item)
{
    // Signals on a real change only, so rewriting the same item wakes no binding.
    if (_first_focus == item)
        return;
    _first_focus = item;
    emit first_focus_changed();
}

void Screen::play_sound(const QString &event)
{
    if (_services.feedback)
        _services.feedback->play(event);
}

} // namespace zk
