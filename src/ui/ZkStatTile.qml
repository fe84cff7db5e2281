import QtQuick
import ZorpKix.Ui

// An icon over a big value over its caption: one of the headline numbers in a row of three.
Column {
    id: root

    property string icon: ""
    property real icon_size: 0
    property real icon_height: UiTokens.icon_row_height
    property color color: UiTokens.yellow
    property string value: ""
    property int value_size: UiTokens.font_tile_value
    property string caption: ""
    property alias value_label: value_text

    spacing: UiTokens.space_xxs

    // Read as one item, value then caption: "16 Total Stars".
    Accessible.role: Accessible.StaticText
    Accessible.name: root.value + " " + root.caption

    DrawnIcon {
        width: parent.width
        height: root.icon_height
        kind: root.icon
        icon_size: root.icon_size
        color: root.color
    }

    ZkLabel {
        id: value_text
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        variation: "HeadingLabel"
        font.pixelSize: root.value_size
        color: root.color
        text: root.value
        Accessible.ignored: true
    }

    ZkLabel {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        variation: "MutedLabel"
        font.pixelSize: UiTokens.font_small
        text: root.caption
        Accessible.ignored: true
    }
}
