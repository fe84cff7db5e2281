pragma ComponentBehavior: Bound

import QtQuick
import ZorpKix.Ui

// The tab bar at the foot of the home, leaderboards, stats and profile screens, which place it
// through NavSlot. Set `active` to the screen it sits on; an inactive tab's press comes out as
// `tab_chosen` for the screen to request.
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
            y: UiTokens.nav_icon_centre_y - UiTokens.nav_icon_size / 2
            width: tab.width
            height: UiTokens.nav_icon_size
            kind: tab.entry.icon
            icon_size: UiTokens.nav_icon_size
            color: tab.entry.color
        }

        Text {
            objectName: "TabLabel"
            y: tab.height - UiTokens.nav_label_top
            width: tab.width
            height: UiTokens.nav_label_top - UiTokens.nav_label_bottom
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: tab.entry.label
            color: tab.entry.color
            font.family: Theme.font.family
            font.weight: Theme.font.weight
            font.pixelSize: UiTokens.font_tab
        }

        StyledBox {
            objectName: "TabIndicator"
            visible: tab.entry.active
            x: (tab.width - UiTokens.nav_indicator_width) / 2
            y: tab.height - UiTokens.nav_indicator_top
            width: UiTokens.nav_indicator_width
            height: UiTokens.nav_indicator_height
            style: nav.indicator_box
        }
    }

    implicitWidth: UiTokens.base_width
    implicitHeight: nav.panel_box.margin_top + nav.panel_box.margin_bottom + UiTokens.nav_tab_height_min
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
        height: Math.max(UiTokens.nav_tab_height_min, root.height - nav.panel_box.margin_top - nav.panel_box.margin_bottom)

        // Declared one by one rather than repeated, so each tab is a child a test can find by name.
        NavTab { entry: nav.tabs[0] }
        NavTab { entry: nav.tabs[1] }
        NavTab { entry: nav.tabs[2] }
        NavTab { entry: nav.tabs[3] }
    }
}
