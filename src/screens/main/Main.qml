import QtQuick
import ZorpKix.Screens
import ZorpKix.Ui

MainScreen {
    id: root

    // Behind every screen, filling the whole view; no screen places one of its own.
    Backdrop {
        objectName: "Backdrop"
        anchors.fill: parent
    }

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
