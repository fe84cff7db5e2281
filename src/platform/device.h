#pragma once

#include <QRect>

namespace zk {

// What the game needs to know of, and ask of, the handheld it runs on.
class Device
{
public:
    virtual ~Device() = default;

    // True on a phone or tablet; a desktop build answers false.
    virtual bool is_mobile() const = 0;
    // Vibrates the handheld; a device without vibration ignores it.
    virtual void vibrate(int duration_ms) = 0;
    // The display's rectangle free of notches, cut-outs and system bars, in device pixels.
    virtual QRect safe_area() const = 0;
};

} // namespace zk
