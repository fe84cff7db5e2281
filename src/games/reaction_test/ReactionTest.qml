import QtQuick
import ZorpKix.Games
import ZorpKix.Ui

// The Reaction Test board: one panel over the whole game area that takes the round's colour, the
// headline and hint about its middle, the false starts near its foot, and the spot layer on top.
ReactionTestBoard {
    id: root

    signal_panel: signal_box

    Rectangle {
        id: signal_box
        objectName: "Signal"
        anchors.fill: parent
        radius: 2 * UiTokens.radius
        color: root.panel_color

        // Fixed places, so a state with an empty headline keeps its hint where it was.
        ZkLabel {
            objectName: "Headline"
            anchors.bottom: parent.verticalCenter
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            variation: "HeadingLabel"
            font.pixelSize: UiTokens.font_title
            color: root.label_color
            text: root.headline
        }

        ZkLabel {
            objectName: "Hint"
            anchors.top: parent.verticalCenter
            anchors.topMargin: 32
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            variation: "HeadingLabel"
            color: root.label_color
            text: root.hint
        }

        ZkLabel {
            objectName: "FalseStarts"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 56
            anchors.horizontalCenter: parent.horizontalCenter
            variation: "HeadingLabel"
            font.pixelSize: UiTokens.font_body
            color: root.label_color
            text: root.false_starts_text
        }

        SpotLayer {
            objectName: "Spot"
            anchors.fill: parent
            visible: root.spot_visible
            center: root.spot_center
            radius: root.spot_radius
            color: root.go_color
        }
    }
}
