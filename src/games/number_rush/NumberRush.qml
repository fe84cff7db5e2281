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

        ZkStatCard {
            width: (root.width - 2 * header.spacing) / 3
            caption: "NEXT"
            value_variation: "ScoreLabel"
            value: root.next_text
            value_label.objectName: "NextValue"
            value_label.font.pixelSize: UiTokens.font_title
        }

        ZkStatCard {
            width: (root.width - 2 * header.spacing) / 3
            caption: "TIME"
            value_variation: "AccentLabel"
            value: root.time_text
            value_label.objectName: "TimeValue"
            value_label.font.pixelSize: UiTokens.font_title
        }

        ZkStatCard {
            width: (root.width - 2 * header.spacing) / 3
            caption: "MISSES"
            value_variation: "HeadingLabel"
            value: root.misses_text
            value_label.objectName: "MissesValue"
            value_label.color: UiTokens.coral
            value_label.font.pixelSize: UiTokens.font_title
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
        opacity: root.tiles_shown ? 1.0 : 0.0
    }

    // The cell the arrow keys have chosen, in front of its tile.
    Rectangle {
        objectName: "KeyRing"
        visible: root.key_slot >= 0 && root.tiles_shown
        x: root.key_ring.x - border.width
        y: root.key_ring.y - border.width
        width: root.key_ring.width + 2 * border.width
        height: root.key_ring.height + 2 * border.width
        radius: UiTokens.radius
        color: "transparent"
        border.color: UiTokens.cyan
        border.width: UiTokens.space_xxs
    }
}
