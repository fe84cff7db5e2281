/*
 * Replies with constants; the safe area is a null rectangle.
 */
#include "platform/absent_device.h"

namespace zk {

bool AbsentDevice::is_mobile() const
{
    return false;
}

void AbsentDevice::vibrate(int)
{
}

QRect AbsentDevice::safe_area() const
{
    return {};
}

} // namespace zk
