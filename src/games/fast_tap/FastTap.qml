import QtQuick
import ZorpKix.Games
import ZorpKix.Ui

// The Fast Tap board: time and score on top, the play field below taking the rest.
FastTapBoard {
    id: root

    target: field

    Row {
        id: header
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 32

        ZkPanel {
            width: (root.width - 3 * header.spacing) / 2
            variation: "CardPanel"

            Column {
                anchors.horizontalCenter: parent.horizontalCenter

                ZkLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    variation: "MutedLabel"
                    text: "TIME"
                }

                ZkLabel {
                    objectName: "TimeValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    variation: "AccentLabel"
                    font.pixelSize: UiTokens.font_score
                    text: root.time_text
                }
            }
        }

        ZkPanel {
            width: (root.width - 3 * header.spacing) / 2
            variation: "CardPanel"

            Column {
                anchors.horizontalCenter: parent.horizontalCenter

                ZkLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    variation: "MutedLabel"
                    text: "SCORE"
                }

                ZkLabel {
                    objectName: "ScoreValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    variation: "ScoreLabel"
                    text: root.score_text
                }
            }
        }
    }

    TapTarget {
        id: field
        objectName: "Target"
        anchors.top: header.bottom
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
