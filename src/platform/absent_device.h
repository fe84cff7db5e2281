#pragma once

#include "platform/device.h"

namespace zk {

// A desktop: not mobile, no vibration, no safe area to respect.
class AbsentDevice final : public Device
{
public:
    bool is_mobile() const override;
    void vibrate(int duration_ms) override;
    QRect safe_area() const override;
};

} // namespace zk
