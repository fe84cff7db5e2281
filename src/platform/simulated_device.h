#pragma once

#include "platform/device.h"

#include <QList>

namespace zk {

// A scripted phone for tests: a chosen safe area, and every vibration it was asked for.
class SimulatedDevice final : public Device
{
public:
    explicit SimulatedDevice(QRect safe_area = {}, bool mobile = true);

    bool is_mobile() const override;
    void vibrate(int duration_ms) override;
    QRect safe_area() const override;

    void set_safe_area(QRect area);
    const QList<int> &vibrations() const;
    void clear_vibrations();

private:
    QRect _safe_area;
    bool _mobile;
    QList<int> _vibrations;
};

} // namespace zk
