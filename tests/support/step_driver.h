#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>

// Holds the animation clock still until the test steps it, so no FrameAnimation or property
// animation moves by itself while a test spins the event loop.
//
// A FrameAnimation ticks once per step but reads its frameTime from a real timer of its own,
// never from this clock: whatever runs on frames takes its time from the clock the test injects
// (the play screen reads its round clock). With a window to present to, every step also renders
// and swaps the frame the step changed, as a display's refresh would, so what waits on a
// presented frame (the Reaction Test's go signal) sees it in that step.
class StepDriver : public QAnimationDriver
{
public:
    StepDriver() { install(); }
    ~StepDriver() override { uninstall(); }

    // The platform hands a window's update request over after an idle time of its own (a
    // timer); at 0 the request is served by the next pass of the event loop. Read once per
    // process, so this is called before the first window asks for a frame.
    static void present_at_once() { qputenv("QT_QPA_UPDATE_IDLE_TIME", "0"); }
    void present_to(QQuickWindow *window) { _window = window; }

    qint64 elapsed() const override { return _ms; }
    void step(qint64 ms)
    {
        _ms += ms;
        advance();
        if (_window)
            QCoreApplication::processEvents();
    }

private:
    qint64 _ms = 0;
    QPointer<QQuickWindow> _window;
};
