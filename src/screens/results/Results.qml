import QtQuick
import QtQuick.Particles
import ZorpKix.Screens
import ZorpKix.Ui

// The results screen: what the round achieved on top, what comes next below, confetti in front.
ResultsScreen {
    id: root

    first_focus: primary_button

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: UiTokens.bg_top }
            GradientStop { position: 1.0; color: UiTokens.bg }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: UiTokens.margin_screen
        contentWidth: width
        contentHeight: Math.max(height, content.implicitHeight)
        interactive: content.implicitHeight > height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: scroller.width
            // Centred in the screen's height when it fits.
            y: Math.max(0, (scroller.height - implicitHeight) / 2)
            spacing: UiTokens.space_s

            ZkLabel {
                objectName: "GameTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                variation: "AccentLabel"
                color: root.lines.accent
                text: root.lines.game_title
            }

            ZkLabel {
                objectName: "Heading"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                variation: "TitleLabel"
                color: root.lines.heading_color
                text: root.lines.heading
            }

            Item {
                objectName: "StarHolder"
                width: parent.width
                height: stars.implicitHeight
                visible: root.lines.shows_stars

                StarRow {
                    id: stars
                    objectName: "Stars"
                    anchors.centerIn: parent
                    width: implicitWidth
                    height: implicitHeight
                    total: 3
                    star_size: UiTokens.results_star_size
                    gap: UiTokens.results_star_gap
                    filled: root.reveal.filled
                    Accessible.role: Accessible.StaticText
                    Accessible.name: stars.filled + " of " + stars.total + " stars"
                }
            }

            Row {
                objectName: "NewBestRow"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.lines.new_best_visible

                ZkLabel {
                    objectName: "NewBest"
                    variation: "NewBestLabel"
                    text: root.lines.new_best_text
                }
            }

            ZkLabel {
                objectName: "Value"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: UiTokens.font_title
                variation: "ScoreLabel"
                text: root.lines.value_text
                // The value and its unit read as one line: "231 milliseconds".
                Accessible.name: (root.lines.value_text + " " + root.lines.unit_text).trim()
            }

            ZkLabel {
                objectName: "Unit"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                variation: "HeadingLabel"
                text: root.lines.unit_text
                visible: text !== ""
                Accessible.ignored: true
            }

            ZkLabel {
                objectName: "Detail"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                variation: "MutedLabel"
                text: root.lines.detail_text
                visible: text !== ""
            }

            ZkLabel {
                objectName: "Badge"
                anchors.horizontalCenter: parent.horizontalCenter
                variation: "BadgeLabel"
                text: root.lines.badge_text
                visible: text !== ""
            }

            ZkLabel {
                objectName: "BestLine"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: root.lines.best_line_color
                text: root.lines.best_line
                visible: text !== ""
            }

            ZkLabel {
                objectName: "XpLine"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: UiTokens.cyan
                text: root.lines.xp_line
                visible: text !== ""
            }

            ZkLabel {
                objectName: "BadgeLine"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: UiTokens.pink
                text: root.lines.badge_line
                visible: text !== ""
            }

            ZkLabel {
                objectName: "Note"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                variation: "MutedLabel"
                font.pixelSize: UiTokens.font_subtitle
                text: root.lines.note
                visible: text !== ""
            }

            Item { width: 1; height: UiTokens.space_m }

            ZkButton {
                id: primary_button
                objectName: "PrimaryButton"
                // Held back at first, it takes the keyboard once it can be pressed.
                onEnabledChanged: if (primary_button.enabled) primary_button.forceActiveFocus()
                anchors.horizontalCenter: parent.horizontalCenter
                width: UiTokens.panel_width_dialog
                height: UiTokens.button_height_primary
                variation: "PrimaryButton"
                text: root.lines.primary_text
                enabled: root.actions.buttons_enabled
                onClicked: root.press_primary()
            }

            ZkButton {
                objectName: "ReplayButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: UiTokens.panel_width_dialog
                height: UiTokens.button_height
                text: root.lines.replay_text
                visible: root.lines.replay_visible
                enabled: root.actions.buttons_enabled
                onClicked: root.press_replay()
            }

            ZkButton {
                objectName: "UnlockButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: UiTokens.panel_width_dialog
                height: UiTokens.button_height
                variation: "ToggleOn"
                text: root.lines.unlock_text
                visible: root.actions.unlock_visible
                enabled: root.actions.buttons_enabled
                onClicked: root.press_unlock()
            }

            ZkButton {
                objectName: "ShareButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: UiTokens.panel_width_dialog
                height: UiTokens.button_height
                variation: "ShareButton"
                text: root.actions.share_text
                enabled: root.actions.share_enabled
                onClicked: root.press_share()
            }

            ZkLabel {
                objectName: "ShareStatus"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: UiTokens.green
                text: root.actions.share_status
                visible: root.actions.share_status_visible
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: UiTokens.space_m

                ZkButton {
                    objectName: "LevelsButton"
                    width: (UiTokens.panel_width_dialog - UiTokens.space_m) / 2
                    height: UiTokens.button_height
                    text: "Levels"
                    enabled: root.actions.buttons_enabled
                    onClicked: root.press_levels()
                }

                ZkButton {
                    objectName: "HomeButton"
                    width: (UiTokens.panel_width_dialog - UiTokens.space_m) / 2
                    height: UiTokens.button_height
                    text: "Home"
                    enabled: root.actions.buttons_enabled
                    onClicked: root.press_home()
                }
            }
        }
    }

    // Six bursts, one per colour in the order of the screen's confetti_colors, each with an equal
    // share of the pieces, so every piece is one of the six and each colour is as likely.
    ParticleSystem {
        objectName: "Confetti"
        anchors.fill: parent

        ConfettiBurst {
            group: "piece0"
            width: root.width
            pieces: root.confetti.shares[0]
            emitting: root.confetti.emitting
            burst_seconds: root.confetti.burst_seconds
        }
        ConfettiBurst {
            group: "piece1"
            width: root.width
            pieces: root.confetti.shares[1]
            emitting: root.confetti.emitting
            burst_seconds: root.confetti.burst_seconds
        }
        ConfettiBurst {
            group: "piece2"
            width: root.width
            pieces: root.confetti.shares[2]
            emitting: root.confetti.emitting
            burst_seconds: root.confetti.burst_seconds
        }
        ConfettiBurst {
            group: "piece3"
            width: root.width
            pieces: root.confetti.shares[3]
            emitting: root.confetti.emitting
            burst_seconds: root.confetti.burst_seconds
        }
        ConfettiBurst {
            group: "piece4"
            width: root.width
            pieces: root.confetti.shares[4]
            emitting: root.confetti.emitting
            burst_seconds: root.confetti.burst_seconds
        }
        ConfettiBurst {
            group: "piece5"
            width: root.width
            pieces: root.confetti.shares[5]
            emitting: root.confetti.emitting
            burst_seconds: root.confetti.burst_seconds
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
}
