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

    component NavTab: ZkButton {
        id: tab
        required property var entry
        objectName: "Tab_" + tab.entry.screen_id
        width: row.width / 4
        height: row.height
        flat: true
        text: tab.entry.label
        onClicked: nav.choose(tab.entry.screen_id)

        contentItem: Item {}

        DrawnIcon {
            objectName: "TabIcon"
            y: 34 - 17
            width: tab.width
            height: 34
            kind: tab.entry.icon
            icon_size: 34
            color: tab.entry.color
        }

        Text {
            objectName: "TabLabel"
            y: tab.height - 30
            width: tab.width
            height: 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: tab.entry.label
            color: tab.entry.color
            font.family: Theme.font.family
            font.weight: Theme.font.weight
            font.pixelSize: 20
        }

        StyledBox {
            objectName: "TabIndicator"
            visible: tab.entry.active
            x: (tab.width - 56) / 2
            y: tab.height - 6
            width: 56
            height: 4
            style: nav.indicator_box
        }
    }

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

        // Declared one by one rather than repeated, so each tab is a child a test can find by name.
        NavTab { entry: nav.tabs[0] }
        NavTab { entry: nav.tabs[1] }
        NavTab { entry: nav.tabs[2] }
        NavTab { entry: nav.tabs[3] }
    }
}
