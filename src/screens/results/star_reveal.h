#pragma once

#include "screens/results/results_timing.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zk {

// Fills a level's earned stars one by one, a step apart, so each lands with its own sound.
class StarReveal : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the results screen.")
    Q_PROPERTY(int filled READ filled NOTIFY filled_changed)

public:
    static constexpr double STEP_SECONDS = 0.35;

    explicit StarReveal(QObject *parent = nullptr);

    // Empties the row, then fills `stars` stars, calling `on_fill` as each one fills.
    void start(int stars, AfterSeconds after, std::function<void()> on_fill);

    int filled() const { return _filled; }

signals:
    void filled_changed();

private:
    void _next(int remaining);

    AfterSeconds _after;
    std::function<void()> _on_fill;
    int _filled = 0;
};

} // namespace zk
