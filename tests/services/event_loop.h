#pragma once

#include <QCoreApplication>

// Lets every answer already queued, and the answers those answers queue in turn, arrive.
inline void settle()
{
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
}
