pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZorpKix.Screens
import ZorpKix.Ui

// The stats screen: three headline numbers, the fact rows, every badge as a tile, and the bottom
// navigation. The content scrolls above the navigation where the window is short of room.
StatsScreen {
    id: root

    Flickable {
        objectName: "Content"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: nav_slot.top
        contentHeight: content.height + 2 * 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            y: 48
            x: (parent.width - width) / 2
            width: Math.min(root.width - 2 * 64, 1000)
            spacing: 28

            ZkLabel {
                objectName: "Heading"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                variation: "ScreenTitleLabel"
                text: "Stats"
            }

            ZkPanel {
                width: parent.width
                variation: "CardPanel"

                Row {
                    id: tiles
                    objectName: "Tiles"
                    width: parent.width

                    Repeater {
                        model: root.tiles

                        ZkStatTile {
                            id: tile

                            required property var modelData
                            required property int index

                            width: tiles.width / 3
                            icon: tile.modelData.icon
                            icon_size: tile.modelData.icon_size
                            icon_height: 44
                            color: tile.modelData.color
                            value: tile.modelData.value
                            value_size: 48
                            caption: tile.modelData.caption
                            value_label.objectName: "StatValue" + tile.index
                        }
                    }
                }
            }

            ZkPanel {
                width: parent.width
                variation: "CardPanel"

                Column {
                    id: rows_list
                    objectName: "Rows"
                    width: parent.width
                    spacing: 14

                    Repeater {
                        model: root.rows

                        RowLayout {
                            id: fact

                            required property var modelData
                            required property int index

                            objectName: "FactRow" + fact.index
                            width: rows_list.width
                            spacing: 24

                            ZkLabel {
                                objectName: "Key"
                                Layout.fillWidth: true
                                variation: "MutedLabel"
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                text: fact.modelData.key
                            }

                            ZkLabel {
                                objectName: "Value"
                                textFormat: Text.PlainText
                                text: fact.modelData.value
                            }
                        }
                    }
                }
            }

            ZkLabel {
                objectName: "BadgeCount"
                width: parent.width
                variation: "HeadingLabel"
                text: root.badge_count
            }

            GridLayout {
                id: grid
                objectName: "BadgeGrid"
                width: parent.width
                columns: 3
                columnSpacing: 20
                rowSpacing: 20

                Repeater {
                    model: root.badge_tiles

                    Badge {
                        required property var modelData

                        Layout.preferredWidth: (grid.width - (grid.columns - 1) * grid.columnSpacing) / grid.columns
                        Layout.fillHeight: true
                        badge: modelData.badge
                        earned: modelData.earned
                        order: modelData.order
                    }
                }
            }
        }
    }

    Item {
        id: nav_slot
        objectName: "NavSlot"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 120

        BottomNav {
            anchors.fill: parent
            active: "stats"
            onTab_chosen: (screen_id) => root.open_tab(screen_id)
        }
    }
}
