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
    // Pieces are in the air: from the start of a thrown burst until its last piece has landed.
    // The confetti exists only meanwhile, so a screen at rest draws no frames.
    Q_PROPERTY(bool flying READ flying NOTIFY changed)
    // A piece's life, in ms; each lives up to a quarter longer or shorter.
    Q_PROPERTY(int life_ms READ life_ms CONSTANT)
    // The pieces of each colour, in the order of colours(); they add up to pieces.
    Q_PROPERTY(QVariantList shares READ shares NOTIFY changed)
    Q_PROPERTY(double burst_seconds READ burst_seconds CONSTANT)

public:
    static constexpr int CELEBRATION_PIECES = 160;
    static constexpr int ORDINARY_PIECES = 60;
    // The pieces leave the emitter over this long, then it stops.
    static constexpr double BURST_SECONDS = 0.5;
    static constexpr int LIFE_MS = 2800;
    // The last piece thrown lands this long after the burst.
    static constexpr double FALL_SECONDS = LIFE_MS * 1.25 / 1000.0;

    explicit ConfettiPlan(QObject *parent = nullptr);

    // A celebration throws more pieces; a burst that is not thrown leaves the emitter still.
    void start(bool celebrate, bool thrown, const AfterSeconds &after);

    static QVariantList colors();
    int pieces() const { return _pieces; }
    bool emitting() const { return _emitting; }
    bool flying() const { return _flying; }
    int life_ms() const { return LIFE_MS; }
    QVariantList shares() const;
    double burst_seconds() const { return BURST_SECONDS; }

signals:
    void changed();

private:
    int _pieces = ORDINARY_PIECES;
    bool _emitting = false;
    bool _flying = false;
};

} // namespace zk
