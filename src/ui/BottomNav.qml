pragma ComponentBehavior: Bound

import QtQuick
import ZorpKix.Ui

// The tab bar at the foot of the home, leaderboards, stats and profile screens. Set `active` to the
// screen it sits on; an inactive tab's press comes out as `tab_chosen` for the screen to request.
StyledBox {
    id: root

    property alias active: nav.active
    readonly property alias tabs: nav

    signal tab_chosen(string screen_id)

    implicitWidth: 1080
    implicitHeight: nav.panel_box.margin_top + nav.panel_box.margin_bottom + 104
    style: nav.panel_box

    BottomNavTabs {
        id: nav
        onTab_chosen: (screen_id) => root.tab_chosen(screen_id)
    }

    Row {
        id: row
        x: nav.panel_box.margin_left
        y: nav.panel_box.margin_top
        width: root.width - nav.panel_box.margin_left - nav.panel_box.margin_right
        height: Math.max(104, root.height - nav.panel_box.margin_top - nav.panel_box.margin_bottom)

        Repeater {
            model: nav.tabs
            delegate: ZkButton {
                id: tab
                required property var modelData
                objectName: "Tab_" + tab.modelData.screen_id
                width: row.width / 4
                height: row.height
                flat: true
                text: tab.modelData.label
                onClicked: nav.choose(tab.modelData.screen_id)

                contentItem: Item {}

                DrawnIcon {
                    objectName: "TabIcon"
                    y: 34 - 17
                    width: tab.width
                    height: 34
                    kind: tab.modelData.icon
                    icon_size: 34
                    color: tab.modelData.color
                }

                Text {
                    objectName: "TabLabel"
                    y: tab.height - 30
                    width: tab.width
                    height: 24
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: tab.modelData.label
                    color: tab.modelData.color
                    font.family: Theme.font.family
                    font.weight: Theme.font.weight
                    font.pixelSize: 20
                }

                StyledBox {
                    objectName: "TabIndicator"
                    visible: tab.modelData.active
                    x: (tab.width - 56) / 2
                    y: tab.height - 6
                    width: 56
                    height: 4
                    style: nav.indicator_box
                }
            }
        }
    }
}
