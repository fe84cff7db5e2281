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

        ZkStatCard {
            width: (root.width - 3 * header.spacing) / 2
            caption: "TIME"
            value_variation: "AccentLabel"
            value: root.time_text
            value_label.objectName: "TimeValue"
            value_label.font.pixelSize: UiTokens.font_score
        }

        ZkStatCard {
            width: (root.width - 3 * header.spacing) / 2
            caption: "SCORE"
            value_variation: "ScoreLabel"
            value: root.score_text
            value_label.objectName: "ScoreValue"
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
