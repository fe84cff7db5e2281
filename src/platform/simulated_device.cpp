/*
 * Keeps a device's answers in plain fields: the safe area and mobile flag come back as they were
 * set, and each vibration's duration is appended in call order until the list is cleared.
 */
#include "platform/simulated_device.h"

namespace zk {

SimulatedDevice::SimulatedDevice(QRect safe_area, bool mobile)
    : _safe_area(safe_area)
    , _mobile(mobile)
{
}

bool SimulatedDevice::is_mobile() const
{
    return _mobile;
}

void SimulatedDevice::vibrate(int duration_ms)
{
    _vibrations.append(duration_ms);
}

QRect SimulatedDevice::safe_area() const
{
    return _safe_area;
}

void SimulatedDevice::set_safe_area(QRect area)
{
    _safe_area = area;
}

const QList<int> &SimulatedDevice::vibrations() const
{
    return _vibrations;
}

void SimulatedDevice::clear_vibrations()
{
    _vibrations.clear();
}

} // namespace zk
