import QtQuick
import ZorpKix.Screens
import ZorpKix.Services
import ZorpKix.Ui

// The play screen: title and pause button on top, the game area below, the big centre label
// and the pause overlay in front of the board.
PlayScreen {
    id: root

    app_state: AppState
    save_manager: SaveManager
    ads: Ads
    play_games: PlayGames
    feedback: Feedback
    game_area: area

    FrameAnimation {
        objectName: "Frames"
        running: root.needs_frames
        onTriggered: root.process(frameTime)
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: UiTokens.bg_top }
            GradientStop { position: 1.0; color: UiTokens.bg }
        }
    }

    Item {
        id: top_bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 40
        height: 120

        ZkButton {
            objectName: "PauseButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 110
            text: "Pause"
            enabled: root.pause_enabled
            onClicked: root.pause()
        }

        ZkLabel {
            objectName: "Title"
            anchors.centerIn: parent
            width: parent.width - 2 * 230
            horizontalAlignment: Text.AlignHCenter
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
        anchors.topMargin: 32
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        anchors.bottomMargin: 56
        // The board steps back while the count-in digits are up.
        opacity: root.state === PlayScreen.COUNTDOWN ? 0.3 : 1.0
    }

    ZkLabel {
        objectName: "BigLabel"
        anchors.centerIn: area
        variation: "BigLabel"
        // The count-in digits and GO! stand out larger than the end message.
        font.pixelSize: root.big_text.length <= 3 ? 2 * UiTokens.font_big : UiTokens.font_big
        text: root.big_text
        visible: root.big_visible
        opacity: root.big_opacity
    }

    Rectangle {
        objectName: "PauseShade"
        anchors.fill: parent
        color: UiTokens.with_alpha(UiTokens.bg, 0.78)
        visible: root.overlay_visible
    }

    ZkPanel {
        objectName: "PauseOverlay"
        anchors.centerIn: parent
        width: 720
        variation: "CardPanel"
        visible: root.overlay_visible

        Column {
            width: parent.width
            spacing: 28

            ZkLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 24
                bottomPadding: 12
                variation: "TitleLabel"
                text: "Paused"
            }

            ZkButton {
                objectName: "ResumeButton"
                width: parent.width
                height: 120
                variation: "PrimaryButton"
                text: "Resume"
                onClicked: root.resume()
            }

            ZkButton {
                objectName: "RestartButton"
                width: parent.width
                height: 110
                text: "Restart"
                onClicked: root.restart()
            }

            ZkButton {
                objectName: "LevelsButton"
                width: parent.width
                height: 110
                text: "Levels"
                onClicked: root.open_levels()
            }

            ZkButton {
                objectName: "HomeButton"
                width: parent.width
                height: 110
                text: "Home"
                onClicked: root.go_home()
            }
        }
    }
}
