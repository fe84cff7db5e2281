#pragma once

#include "../support/manual_scheduler.h"

#include <QCoreApplication>

// Lets every answer a simulated service owes arrive, and the answers that the services' queued
// handlers ask for in turn.
inline void settle(ManualScheduler &answers)
{
    constexpr qint64 A_MINUTE_MS = 60'000;
    for (int i = 0; i < 50; ++i) {
        answers.advance(A_MINUTE_MS);
        QCoreApplication::processEvents();
    }
}
