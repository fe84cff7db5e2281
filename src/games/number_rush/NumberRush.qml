import QtQuick
import ZorpKix.Games
import ZorpKix.Ui

// The Number Rush board: the next number, the time and the misses on top, the tile grid below
// taking the rest.
NumberRushBoard {
    id: root

    grid: tiles

    Row {
        id: header
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24

        ZkPanel {
            width: (root.width - 2 * header.spacing) / 3
            variation: "CardPanel"

            Column {
                anchors.horizontalCenter: parent.horizontalCenter

                ZkLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    variation: "MutedLabel"
                    text: "NEXT"
                }

                ZkLabel {
                    objectName: "NextValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    variation: "ScoreLabel"
                    font.pixelSize: UiTokens.font_title
                    text: root.next_text
                }
            }
        }

        ZkPanel {
            width: (root.width - 2 * header.spacing) / 3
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
                    font.pixelSize: UiTokens.font_title
                    text: root.time_text
                }
            }
        }

        ZkPanel {
            width: (root.width - 2 * header.spacing) / 3
            variation: "CardPanel"

            Column {
                anchors.horizontalCenter: parent.horizontalCenter

                ZkLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    variation: "MutedLabel"
                    text: "MISSES"
                }

                ZkLabel {
                    objectName: "MissesValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    variation: "HeadingLabel"
                    color: UiTokens.coral
                    font.pixelSize: UiTokens.font_title
                    text: root.misses_text
                }
            }
        }
    }

    TileGrid {
        id: tiles
        objectName: "Grid"
        anchors.top: header.bottom
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: root.columns
        spacing: 4
        opacity: root.tiles_shown ? 1.0 : 0.0
    }
}
