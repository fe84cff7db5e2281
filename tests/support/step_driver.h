#pragma once

#include <QAnimationDriver>

// Holds the animation clock still until the test steps it, so no FrameAnimation or property
// animation moves by itself while a test spins the event loop.
class StepDriver : public QAnimationDriver
{
public:
    StepDriver() { install(); }
    ~StepDriver() override { uninstall(); }

    qint64 elapsed() const override { return _ms; }
    void step(qint64 ms)
    {
        _ms += ms;
        advance();
    }

private:
    qint64 _ms = 0;
};
