import QtQuick
import ZorpKix.Ui

// One setting: its caption on the left, its control (the row's child) on the right.
Item {
    id: row

    property string caption: ""
    default property alias control: slot.data

    implicitHeight: Math.max(label.implicitHeight, slot.childrenRect.height)

    ZkLabel {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        variation: "HeadingLabel"
        text: row.caption
        // The control carries the caption as its name; a reader hears it there, once.
        Accessible.ignored: true
    }

    Item {
        id: slot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
