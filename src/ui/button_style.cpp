/*
 * Picks a button's box and text colour by testing the strongest state first and returning at once.
 */
#include "ui/button_style.h"

namespace zk {

BoxStyle ButtonStyle::box_for(bool enabled, bool is_pressed, bool hovered) const
{
    if (!enabled)
        return disabled;
    if (is_pressed)
        return pressed;
    return hovered ? hover : normal;
}

QColor ButtonStyle::text_color_for(bool enabled, bool is_pressed, bool hovered, bool focused) const
{
    if (!enabled)
        return font_disabled_color;
    if (is_pressed)
        return hovered ? font_hover_pressed_color : font_pressed_color;
    if (hovered)
        return font_hover_color;
    // Focus affects the text only when the button is neither pressed nor hovered.
    return focused ? font_focus_color : font_color;
}

} // namespace zk
