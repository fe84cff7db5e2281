import QtQuick
import ZorpKix.Screens

MainScreen {
    id: root

    Item {
        objectName: "SafeArea"
        anchors.fill: parent
        anchors.leftMargin: root.margin_left
        anchors.topMargin: root.margin_top
        anchors.rightMargin: root.margin_right
        anchors.bottomMargin: root.margin_bottom

        Item {
            objectName: "ScreenHost"
            anchors.fill: parent
        }
    }
}
