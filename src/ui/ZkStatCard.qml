import QtQuick
import ZorpKix.Ui

// A caption over a big value in a card, as the rounds show their running figures. The value's
// label is reachable as `value_label` for its name, colour or size.
ZkPanel {
    id: root

    property string caption: ""
    property string value: ""
    property string value_variation: "ScoreLabel"
    property alias value_label: value_text

    variation: "CardPanel"

    Column {
        anchors.horizontalCenter: parent.horizontalCenter

        ZkLabel {
            objectName: "StatCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            variation: "MutedLabel"
            text: root.caption
        }

        ZkLabel {
            id: value_text
            anchors.horizontalCenter: parent.horizontalCenter
            variation: root.value_variation
            text: root.value
        }
    }
}
