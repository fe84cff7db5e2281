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
    // The panel gives its own role to the bus, so the column inside speaks for the card.
    Accessible.ignored: true

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        // Read as one item, caption then value: "Score 12".
        Accessible.role: Accessible.StaticText
        Accessible.name: root.caption + " " + root.value

        ZkLabel {
            objectName: "StatCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            variation: "MutedLabel"
            text: root.caption
            Accessible.ignored: true
        }

        ZkLabel {
            id: value_text
            anchors.horizontalCenter: parent.horizontalCenter
            variation: root.value_variation
            text: root.value
            Accessible.ignored: true
        }
    }
}
