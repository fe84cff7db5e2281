import QtQuick
import ZorpKix.Screens
import ZorpKix.Ui

// The play screen: title and pause button on top, the game area below, the big centre label
// and the pause overlay in front of the board.
PlayScreen {
    id: root

    game_area: area
    pause_focus: resume_button

    FrameAnimation {
        objectName: "Frames"
        running: root.needs_frames
        onTriggered: root.frame()
    }

    Item {
        id: top_bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: UiTokens.margin_screen
        height: UiTokens.top_bar_height

        ZkButton {
            id: pause_button
            objectName: "PauseButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: UiTokens.button_width_bar
            height: UiTokens.button_height
            text: "Pause"
            enabled: root.pause_enabled
            onClicked: root.pause()
        }

        ZkLabel {
            objectName: "Title"
            // Centred on the screen when it fits there, else moved right of the pause button, so a
            // level 20 title still shows at full size.
            x: Math.max(pause_button.width + UiTokens.space_m, (parent.width - implicitWidth) / 2)
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: UiTokens.font_heading
            elide: Text.ElideRight
            variation: "AccentLabel"
            font.pixelSize: UiTokens.font_screen_title
            text: root.title
        }
    }

    Item {
        id: area
        objectName: "GameArea"
        anchors.top: top_bar.bottom
        anchors.topMargin: UiTokens.space_l
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: UiTokens.margin_screen
        anchors.rightMargin: UiTokens.margin_screen
        anchors.bottomMargin: UiTokens.play_area_margin_bottom
        opacity: root.board_behind ? UiTokens.shade_step_back : 1.0
    }

    // Nothing to see: a screen reader hears each new announcement as this item's name changes.
    Item {
        objectName: "Announcer"
        anchors.fill: area
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.announcement
    }

    ZkLabel {
        objectName: "BigLabel"
        // Read through the announcer instead, once.
        Accessible.ignored: true
        anchors.centerIn: area
        variation: "BigLabel"
        font.pixelSize: root.big_size
        text: root.big_text
        visible: root.big_visible
        opacity: root.big_opacity
    }

    Rectangle {
        objectName: "PauseShade"
        anchors.fill: parent
        color: UiTokens.with_alpha(UiTokens.bg, UiTokens.shade_overlay)
        visible: root.overlay_visible
    }

    ZkPanel {
        objectName: "PauseOverlay"
        anchors.centerIn: parent
        width: UiTokens.panel_width_dialog
        variation: "CardPanel"
        visible: root.overlay_visible

        Column {
            width: parent.width
            spacing: UiTokens.space_section

            ZkLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: UiTokens.space_m
                bottomPadding: UiTokens.play_paused_pad_bottom
                variation: "TitleLabel"
                text: "Paused"
            }

            ZkButton {
                id: resume_button
                objectName: "ResumeButton"
                width: parent.width
                height: UiTokens.button_height_primary
                variation: "PrimaryButton"
                text: "Resume"
                onClicked: root.resume()
            }

            ZkButton {
                objectName: "RestartButton"
                width: parent.width
                height: UiTokens.button_height
                text: "Restart"
                onClicked: root.restart()
            }

            ZkButton {
                objectName: "LevelsButton"
                width: parent.width
                height: UiTokens.button_height
                text: "Levels"
                onClicked: root.open_levels()
            }

            ZkButton {
                objectName: "HomeButton"
                width: parent.width
                height: UiTokens.button_height
                text: "Home"
                onClicked: root.go_home()
            }
        }
    }
}
