import QtQuick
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

    // What the round achieved, in the room above the buttons; it scrolls when it is taller than
    // that room.
    Flickable {
        id: scroller
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: actions.top
        anchors.margins: UiTokens.margin_screen
        anchors.bottomMargin: UiTokens.space_xl
        contentWidth: width
        contentHeight: Math.max(height, content.implicitHeight)
        interactive: content.implicitHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        Column {
            id: content
            width: scroller.width
            // Just above the buttons when it fits.
            y: Math.max(0, scroller.height - implicitHeight)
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
                objectName: "Standing"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                variation: "MutedLabel"
                text: root.lines.standing_line
                visible: text !== ""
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

            ZkLabel {
                objectName: "SaveNote"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                variation: "MutedLabel"
                text: root.lines.save_note
                visible: text !== ""
            }
        }
    }

    // The buttons stand at the foot, at the same places on every screen of a variant: what
    // changes above them moves only the lines, and the share status has room of its own below.
    Column {
        id: actions
        objectName: "Actions"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: UiTokens.results_actions_margin_bottom
        width: UiTokens.panel_width_dialog
        spacing: UiTokens.space_s

        // On top, so an offer that appears or goes when an ad loads moves no other button.
        ZkButton {
            objectName: "UnlockButton"
            width: parent.width
            height: UiTokens.button_height
            variation: "ToggleOn"
            text: root.lines.unlock_text
            visible: root.actions.unlock_visible
            enabled: root.actions.buttons_enabled
            onClicked: root.press_unlock()
        }

        ZkButton {
            id: primary_button
            objectName: "PrimaryButton"
            width: parent.width
            height: UiTokens.button_height_primary
            variation: "PrimaryButton"
            text: root.lines.primary_text
            enabled: root.actions.buttons_enabled
            onClicked: root.press_primary()
        }

        ZkButton {
            objectName: "ReplayButton"
            width: parent.width
            height: UiTokens.button_height
            text: root.lines.replay_text
            visible: root.lines.replay_visible
            enabled: root.actions.buttons_enabled
            onClicked: root.press_replay()
        }

        ZkButton {
            objectName: "ShareButton"
            width: parent.width
            height: UiTokens.button_height
            variation: "ShareButton"
            text: root.actions.share_text
            enabled: root.actions.share_enabled
            onClicked: root.press_share()
        }

        Row {
            spacing: UiTokens.space_m

            ZkButton {
                objectName: "LevelsButton"
                width: (actions.width - UiTokens.space_m) / 2
                height: UiTokens.button_height
                text: "Levels"
                enabled: root.actions.buttons_enabled
                onClicked: root.press_levels()
            }

            ZkButton {
                objectName: "HomeButton"
                width: (actions.width - UiTokens.space_m) / 2
                height: UiTokens.button_height
                text: "Home"
                enabled: root.actions.buttons_enabled
                onClicked: root.press_home()
            }
        }
    }

    ZkLabel {
        objectName: "ShareStatus"
        anchors.top: actions.bottom
        anchors.topMargin: UiTokens.space_m
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: UiTokens.margin_screen
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: UiTokens.green
        text: root.actions.share_status
        visible: root.actions.share_status_visible
    }

    // Built only while pieces fly: a particle system on screen asks for a frame at every frame,
    // even when nothing moves any more.
    Loader {
        id: confetti
        anchors.fill: parent
        active: root.confetti.flying
        sourceComponent: Confetti {}
    }

    Binding {
        target: confetti.item
        property: "plan"
        value: root.confetti
    }
}
