import QtQuick
import ZorpKix.TestScreens

ScreenProbe {
    id: probe

    // Clicks that reached a control of this screen.
    property int clicks: 0

    MouseArea {
        objectName: "Tap"
        anchors.fill: parent
        onClicked: probe.clicks += 1
    }
}
