/*
 * Sets the sides or corners of a box together and works out how much room its shadow needs.
 */
#include "ui/box_style.h"

#include <algorithm>
#include <cmath>

namespace zk {

void BoxStyle::set_radius_all(int radius)
{
    radius_top_left = radius_top_right = radius_bottom_right = radius_bottom_left = radius;
}

void BoxStyle::set_border_all(int width)
{
    border_left = border_top = border_right = border_bottom = width;
}

void BoxStyle::set_margins(int left, int top, int right, int bottom)
{
    margin_left = left;
    margin_top = top;
    margin_right = right;
    margin_bottom = bottom;
}

qreal BoxStyle::bleed() const
{
    if (shadow_size <= 0 || shadow_color.alpha() == 0)
        return 0;
    // One reach serves all four sides, so the larger offset counts: size 16 with offset (0, -5)
    // gives 21.
    return shadow_size + std::max(std::abs(shadow_offset.x()), std::abs(shadow_offset.y()));
}

} // namespace zk
