#pragma once

#include "screens/screen.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <QtQml/qqmlregistration.h>

// A screen that records every call the root makes on it.
class ScreenProbe : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    // What handle_back answers.
    Q_PROPERTY(bool back_answer MEMBER back_answer NOTIFY back_answer_changed)

public:
    static inline int alive = 0;
    // Counted across instances: a screen that hands back to the root is gone soon after.
    static inline int back_calls_total = 0;

    explicit ScreenProbe(QQuickItem *parent = nullptr)
        : zk::Screen(parent)
    {
        ++alive;
    }
    ~ScreenProbe() override { --alive; }

    void setup(const QVariantMap &params) override
    {
        setup_params = params;
        setup_calls++;
        in_tree_at_setup = parentItem() != nullptr;
    }
    bool handle_back() override
    {
        ++back_calls;
        ++back_calls_total;
        return back_answer;
    }
    void entered_tree() override { parent_at_entry = parentItem(); }
    void touch_pressed(const zk::TouchPoint &point) override
    {
        if (on_press)
            on_press();
        presses.append(point); // touches this screen after the request it made
    }
    void touch_released(const zk::TouchPoint &point) override { releases.append(point); }
    void app_paused() override { ++pauses; }

    bool back_answer = false;
    std::function<void()> on_press;
    QVariantMap setup_params;
    int setup_calls = 0;
    bool in_tree_at_setup = false;
    QPointer<QQuickItem> parent_at_entry;
    int back_calls = 0;
    int pauses = 0;
    QList<zk::TouchPoint> presses;
    QList<zk::TouchPoint> releases;

signals:
    void back_answer_changed();
};
