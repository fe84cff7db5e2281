import QtQuick
import QtQuick.Particles
import ZorpKix.Screens
import ZorpKix.Ui

// The results screen's confetti: six bursts, one per colour in the order of the plan's colours,
// each with an equal share of the pieces, so every piece is one of the six and each colour is as
// likely. The screen builds it only while pieces fly and then hands it its plan.
ParticleSystem {
    id: system

    // Set once the screen's loader has built the system.
    property ConfettiPlan plan: null

    objectName: "Confetti"

    ConfettiBurst {
        group: "piece0"
        width: system.width
        pieces: system.plan?.shares[0] ?? 0
        emitting: system.plan?.emitting ?? false
        burst_seconds: system.plan?.burst_seconds ?? 1
        life_ms: system.plan?.life_ms ?? 1
    }
    ConfettiBurst {
        group: "piece1"
        width: system.width
        pieces: system.plan?.shares[1] ?? 0
        emitting: system.plan?.emitting ?? false
        burst_seconds: system.plan?.burst_seconds ?? 1
        life_ms: system.plan?.life_ms ?? 1
    }
    ConfettiBurst {
        group: "piece2"
        width: system.width
        pieces: system.plan?.shares[2] ?? 0
        emitting: system.plan?.emitting ?? false
        burst_seconds: system.plan?.burst_seconds ?? 1
        life_ms: system.plan?.life_ms ?? 1
    }
    ConfettiBurst {
        group: "piece3"
        width: system.width
        pieces: system.plan?.shares[3] ?? 0
        emitting: system.plan?.emitting ?? false
        burst_seconds: system.plan?.burst_seconds ?? 1
        life_ms: system.plan?.life_ms ?? 1
    }
    ConfettiBurst {
        group: "piece4"
        width: system.width
        pieces: system.plan?.shares[4] ?? 0
        emitting: system.plan?.emitting ?? false
        burst_seconds: system.plan?.burst_seconds ?? 1
        life_ms: system.plan?.life_ms ?? 1
    }
    ConfettiBurst {
        group: "piece5"
        width: system.width
        pieces: system.plan?.shares[5] ?? 0
        emitting: system.plan?.emitting ?? false
        burst_seconds: system.plan?.burst_seconds ?? 1
        life_ms: system.plan?.life_ms ?? 1
    }

    ItemParticle {
        groups: ["piece0"]
        fade: false
        delegate: Rectangle { width: UiTokens.confetti_piece_long; height: UiTokens.confetti_piece_short; rotation: 0; color: UiTokens.cyan }
    }
    ItemParticle {
        groups: ["piece1"]
        fade: false
        delegate: Rectangle { width: UiTokens.confetti_piece_short; height: UiTokens.confetti_piece_long; rotation: 30; color: UiTokens.pink }
    }
    ItemParticle {
        groups: ["piece2"]
        fade: false
        delegate: Rectangle { width: UiTokens.confetti_piece_long; height: UiTokens.confetti_piece_short; rotation: 60; color: UiTokens.yellow }
    }
    ItemParticle {
        groups: ["piece3"]
        fade: false
        delegate: Rectangle { width: UiTokens.confetti_piece_square; height: UiTokens.confetti_piece_square; rotation: 45; color: UiTokens.green }
    }
    ItemParticle {
        groups: ["piece4"]
        fade: false
        delegate: Rectangle { width: UiTokens.confetti_piece_long; height: UiTokens.confetti_piece_short; rotation: 120; color: UiTokens.purple }
    }
    ItemParticle {
        groups: ["piece5"]
        fade: false
        delegate: Rectangle { width: UiTokens.confetti_piece_short; height: UiTokens.confetti_piece_long; rotation: 150; color: UiTokens.orange }
    }
}
