import QtQuick
import QtQuick.Particles
import ZorpKix.Ui

// One colour's share of the confetti, thrown over the burst from a thin band centred just above
// the top edge; the user sets its width to the screen's.
Emitter {
    id: burst

    required property int pieces
    required property bool emitting
    required property real burst_seconds
    required property int life_ms

    y: -UiTokens.confetti_band_rise - height / 2
    height: UiTokens.confetti_band_height
    enabled: burst.emitting
    emitRate: burst.pieces / burst.burst_seconds
    maximumEmitted: burst.pieces
    lifeSpan: burst.life_ms
    lifeSpanVariation: burst.life_ms / 4
    velocity: AngleDirection { angle: 90; angleVariation: 40; magnitude: 520; magnitudeVariation: 260 }
    acceleration: PointDirection { y: 700; xVariation: 120 }
}
