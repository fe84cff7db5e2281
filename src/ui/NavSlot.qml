import QtQuick
import ZorpKix.Ui

// The foot of a screen that carries the bottom navigation: the screen's whole width at the bar's
// height, the bar filling it. Set `active` to the screen it sits on; an inactive tab's press comes
// out as `tab_chosen` for the screen to request.
Item {
    id: root

    property alias active: bar.active
    readonly property alias bar: bar

    signal tab_chosen(string screen_id)

    objectName: "NavSlot"
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: bar.implicitHeight

    BottomNav {
        id: bar
        anchors.fill: parent
        onTab_chosen: (screen_id) => root.tab_chosen(screen_id)
    }
}
