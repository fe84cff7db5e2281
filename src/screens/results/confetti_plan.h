#pragma once

#include "screens/results/results_timing.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zk {

// The results screen's confetti: how many pieces, split evenly over six colours, and the short
// burst in which they leave the emitter.
class ConfettiPlan : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the results screen.")
    Q_PROPERTY(int pieces READ pieces NOTIFY changed)
    Q_PROPERTY(bool emitting READ emitting NOTIFY changed)
    // The pieces of each colour, in the order of colours(); they add up to pieces.
    Q_PROPERTY(QVariantList shares READ shares NOTIFY changed)
    Q_PROPERTY(double burst_seconds READ burst_seconds CONSTANT)

public:
    static constexpr int CELEBRATION_PIECES = 160;
    static constexpr int ORDINARY_PIECES = 60;
    // The pieces leave the emitter over this long, then it stops.
    static constexpr double BURST_SECONDS = 0.5;

    explicit ConfettiPlan(QObject *parent = nullptr);

    // A celebration throws more pieces; a burst that is not thrown leaves the emitter still.
    void start(bool celebrate, bool thrown, const AfterSeconds &after);

    static QVariantList colors();
    int pieces() const { return _pieces; }
    bool emitting() const { return _emitting; }
    QVariantList shares() const;
    double burst_seconds() const { return BURST_SECONDS; }

signals:
    void changed();

private:
    int _pieces = ORDINARY_PIECES;
    bool _emitting = false;
};

} // namespace zk
