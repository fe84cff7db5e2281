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
        contentHeight: content.height + 2 * UiTokens.space_xl
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            y: UiTokens.space_xl
            x: (parent.width - width) / 2
            width: UiTokens.content_width(root.width) - 2 * UiTokens.margin_wide
            spacing: UiTokens.space_section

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
                            icon_height: UiTokens.stats_icon_height
                            color: tile.modelData.color
                            value: tile.modelData.value
                            value_size: UiTokens.font_tile_value_large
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
                    spacing: UiTokens.space_fact_row

                    Repeater {
                        model: root.rows

                        RowLayout {
                            id: fact

                            required property var modelData
                            required property int index

                            objectName: "FactRow" + fact.index
                            width: rows_list.width
                            spacing: UiTokens.space_m
                            Accessible.role: Accessible.StaticText
                            Accessible.name: fact.modelData.key + " " + fact.modelData.value

                            ZkLabel {
                                objectName: "Key"
                                Layout.fillWidth: true
                                variation: "MutedLabel"
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                text: fact.modelData.key
                                Accessible.ignored: true
                            }

                            ZkLabel {
                                objectName: "Value"
                                textFormat: Text.PlainText
                                text: fact.modelData.value
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }

            Repeater {
                model: root.trends

                ZkPanel {
                    id: trend

                    required property var modelData
                    required property int index

                    objectName: "Trend" + trend.index
                    width: content.width
                    variation: "CardPanel"

                    Column {
                        width: parent.width
                        spacing: UiTokens.space_xs

                        ZkLabel {
                            objectName: "TrendTitle"
                            width: parent.width
                            variation: "HeadingLabel"
                            text: trend.modelData.title
                        }

                        TrendChart {
                            objectName: "TrendChart"
                            width: parent.width
                            height: UiTokens.stats_trend_height
                            visible: trend.modelData.has_trend
                            values: trend.modelData.values
                            lower_is_better: trend.modelData.lower_is_better
                            accent: trend.modelData.accent
                            Accessible.role: Accessible.Graphic
                            Accessible.name: trend.modelData.spoken
                        }

                        ZkLabel {
                            objectName: "TrendWords"
                            width: parent.width
                            variation: trend.modelData.has_trend ? "Label" : "MutedLabel"
                            wrapMode: Text.WordWrap
                            text: trend.modelData.words
                        }

                        TimeHistogram {
                            objectName: "Histogram"
                            width: parent.width
                            height: UiTokens.stats_histogram_height
                            visible: trend.modelData.histogram
                            values: trend.modelData.values
                            accent: trend.modelData.accent
                            Accessible.role: Accessible.Graphic
                            Accessible.name: trend.modelData.histogram_spoken
                        }

                        ZkLabel {
                            objectName: "Spread"
                            width: parent.width
                            visible: trend.modelData.histogram
                            variation: "MutedLabel"
                            wrapMode: Text.WordWrap
                            text: trend.modelData.spread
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
                columnSpacing: UiTokens.space_grid
                rowSpacing: UiTokens.space_grid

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

    NavSlot {
        id: nav_slot
        active: "stats"
        onTab_chosen: (screen_id) => root.open_tab(screen_id)
    }
}
