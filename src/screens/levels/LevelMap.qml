pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import ZorpKix.Screens
import ZorpKix.Ui

// The level map: back, icon and title on top, the star total, classic free play, the ten basic
// levels and the expert section below. The whole column scrolls when the view is too short for it.
LevelMapScreen {
    id: root

    first_focus: classic_button

    Flickable {
        id: scroller
        objectName: "Scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height + 2 * UiTokens.margin_screen
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.ScrollIndicator.vertical: ScreenScrollIndicator {}

        Column {
            id: content
            x: (scroller.width - width) / 2
            y: UiTokens.margin_screen
            // On a wide view the ladder keeps the proportions of a phone.
            width: UiTokens.content_width(scroller.width) - 2 * UiTokens.margin_screen
            spacing: UiTokens.space_l

            Item {
                objectName: "TopBar"
                width: parent.width
                height: UiTokens.top_bar_height

                ZkButton {
                    objectName: "BackButton"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: UiTokens.button_width_bar
                    height: UiTokens.button_height
                    text: "Back"
                    onClicked: root.go_home()
                }

                Row {
                    anchors.centerIn: parent
                    spacing: UiTokens.space_m

                    GameIcon {
                        objectName: "Icon"
                        anchors.verticalCenter: parent.verticalCenter
                        width: UiTokens.levels_icon_size
                        height: UiTokens.levels_icon_size
                        game_id: root.game_id
                        disc_color: root.accent
                        symbol_color: UiTokens.text_on_accent
                    }

                    ZkLabel {
                        objectName: "Title"
                        anchors.verticalCenter: parent.verticalCenter
                        variation: "ScreenTitleLabel"
                        color: root.accent
                        text: root.title
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: UiTokens.space_s

                Item {
                    objectName: "StarIconHolder"
                    anchors.verticalCenter: parent.verticalCenter
                    width: UiTokens.levels_star_size
                    height: UiTokens.levels_star_size

                    StarRow {
                        anchors.fill: parent
                        total: 1
                        filled: 1
                        star_size: UiTokens.levels_star_size
                    }
                }

                ZkLabel {
                    objectName: "StarTotal"
                    anchors.verticalCenter: parent.verticalCenter
                    variation: "HeadingLabel"
                    text: root.star_total_text
                }
            }

            ZkButton {
                id: classic_button
                objectName: "ClassicButton"
                width: parent.width
                height: UiTokens.button_height_primary
                text: root.classic_text
                onClicked: root.open_classic()
            }

            Grid {
                id: grid
                objectName: "Grid"
                width: parent.width
                columns: 5
                columnSpacing: UiTokens.space_m
                rowSpacing: UiTokens.space_l

                Repeater {
                    model: root.basic_levels

                    LevelButton {
                        id: level_button
                        required property var modelData
                        objectName: "Level" + modelData.level
                        width: (grid.width - (grid.columns - 1) * grid.columnSpacing) / grid.columns
                        // Taller than the least a level button needs, so the ladder fills a phone.
                        height: UiTokens.level_button_height
                        level: modelData.level
                        stars: modelData.stars
                        locked: modelData.locked
                        accent: root.accent
                        onClicked: root.open_level(level_button.level)
                    }
                }
            }

            ZkLabel {
                objectName: "ExpertHeading"
                topPadding: UiTokens.space_m
                variation: "HeadingLabel"
                color: UiTokens.pink
                text: "EXPERT LEVELS"
            }

            ZkLabel {
                objectName: "ExpertNote"
                width: parent.width
                variation: "MutedLabel"
                wrapMode: Text.WordWrap
                text: root.expert_note
            }

            Grid {
                id: expert_grid
                objectName: "ExpertGrid"
                width: parent.width
                columns: grid.columns
                columnSpacing: grid.columnSpacing
                rowSpacing: grid.rowSpacing

                Repeater {
                    model: root.expert_levels

                    LevelButton {
                        id: expert_button
                        required property var modelData
                        objectName: "Level" + modelData.level
                        width: (expert_grid.width - (expert_grid.columns - 1) * expert_grid.columnSpacing) / expert_grid.columns
                        height: UiTokens.level_button_height
                        level: modelData.level
                        stars: modelData.stars
                        locked: modelData.locked
                        accent: root.accent
                        onClicked: root.open_level(expert_button.level)
                    }
                }
            }
        }
    }
}
