pragma ComponentBehavior: Bound

import QtQuick
import ZorpKix.Screens
import ZorpKix.Ui

// The home screen: title and settings, the player's summary, a card per game, the headline
// numbers, the way to the leaderboards and the bottom navigation.
HomeScreen {
    id: root

    // A wider view than the base layout keeps the content in a column in the middle; the
    // navigation spans the whole foot.
    Item {
        id: column
        width: UiTokens.content_width(root.width)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: nav_slot.top

        Item {
            id: top_bar
            x: UiTokens.margin_screen
            y: UiTokens.margin_screen
            width: column.width - 2 * UiTokens.margin_screen
            height: UiTokens.home_top_bar_height

            ZkLabel {
                objectName: "Title"
                anchors.verticalCenter: parent.verticalCenter
                variation: "TitleLabel"
                textFormat: Text.StyledText
                text: root.title_text
            }

            ZkButton {
                objectName: "SettingsButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: UiTokens.touch_min
                text: "Settings"
                onClicked: root.open_settings()
            }
        }

        // The player's summary; the whole panel opens the profile.
        ZkButton {
            id: profile_button
            objectName: "ProfileButton"
            anchors.top: top_bar.bottom
            anchors.topMargin: UiTokens.space_m
            x: UiTokens.margin_screen
            width: column.width - 2 * UiTokens.margin_screen
            height: UiTokens.home_summary_height
            // The summary inside is read in the button's name, as one sentence.
            Accessible.name: "Profile: " + root.player_name + ", " + root.player_title + ", " + root.xp_text + ", "
                             + root.star_count + " stars"
            onClicked: root.open_profile()

            contentItem: Item {}

            Item {
                objectName: "AvatarHolder"
                x: UiTokens.space_m
                width: UiTokens.home_halo_size
                height: UiTokens.home_halo_size
                anchors.verticalCenter: parent.verticalCenter

                AvatarHalo {
                    anchors.fill: parent
                }

                Avatar {
                    objectName: "Avatar"
                    anchors.centerIn: parent
                    width: UiTokens.home_avatar_size
                    height: UiTokens.home_avatar_size
                    index: root.avatar_index
                    ring: true
                }
            }

            Column {
                x: UiTokens.home_summary_text_x
                width: parent.width - UiTokens.home_summary_text_x - UiTokens.home_summary_pill_room
                anchors.verticalCenter: parent.verticalCenter
                spacing: UiTokens.space_line

                ZkLabel {
                    objectName: "PlayerName"
                    width: parent.width
                    variation: "HeadingLabel"
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: root.player_name
                }

                ZkLabel {
                    objectName: "PlayerTitle"
                    width: parent.width
                    variation: "MutedLabel"
                    font.pixelSize: UiTokens.font_subtitle
                    text: root.player_title
                }

                ZkProgressBar {
                    objectName: "XpBar"
                    width: parent.width
                    height: UiTokens.xp_bar_height_slim
                    from: 0
                    to: 100
                    value: root.xp_percent
                    show_percentage: false
                }

                ZkLabel {
                    objectName: "XpLabel"
                    variation: "MutedLabel"
                    font.pixelSize: UiTokens.font_small
                    text: root.xp_text
                }
            }

            ZkPanel {
                objectName: "StarPill"
                anchors.right: parent.right
                anchors.rightMargin: UiTokens.home_pill_margin
                anchors.verticalCenter: parent.verticalCenter
                box: root.star_pill_box

                Row {
                    spacing: UiTokens.space_icon_text

                    DrawnIcon {
                        objectName: "StarIcon"
                        width: UiTokens.home_star_width
                        height: UiTokens.icon_row_height
                        kind: "star"
                        icon_size: UiTokens.home_star_size
                        color: UiTokens.yellow
                    }

                    ZkLabel {
                        objectName: "StarCount"
                        height: UiTokens.icon_row_height
                        verticalAlignment: Text.AlignVCenter
                        variation: "HeadingLabel"
                        color: UiTokens.yellow
                        text: root.star_count
                    }
                }
            }
        }

        Row {
            id: tagline
            anchors.top: profile_button.bottom
            anchors.topMargin: UiTokens.space_l
            x: UiTokens.margin_screen
            spacing: UiTokens.space_icon_text

            DrawnIcon {
                objectName: "TaglineIcon"
                width: UiTokens.home_chevron_width
                height: UiTokens.icon_row_height
                kind: "chevron"
                icon_size: UiTokens.home_chevron_size
                line_width: UiTokens.home_chevron_line
                color: UiTokens.cyan
            }

            ZkLabel {
                height: UiTokens.icon_row_height
                verticalAlignment: Text.AlignVCenter
                variation: "MutedLabel"
                text: "Pick a game"
            }
        }

        Column {
            id: cards
            objectName: "Cards"
            anchors.top: tagline.bottom
            anchors.topMargin: UiTokens.space_s
            x: UiTokens.margin_screen
            width: column.width - 2 * UiTokens.margin_screen
            spacing: UiTokens.space_section

            Repeater {
                model: root.cards
                delegate: GameCard {
                    id: card
                    required property var modelData
                    required property int index
                    objectName: "Card_" + modelData.game.id
                    // The keyboard starts on the first game.
                    Component.onCompleted: if (card.index === 0) root.first_focus = card
                    width: cards.width
                    game: modelData.game
                    best_text: modelData.best_text
                    onGame_chosen: (game_id) => root.open_levels(game_id)
                }
            }
        }

        Item {
            id: stats_header
            anchors.top: cards.bottom
            anchors.topMargin: UiTokens.space_l
            x: UiTokens.margin_screen
            width: column.width - 2 * UiTokens.margin_screen
            height: UiTokens.touch_min

            ZkLabel {
                anchors.verticalCenter: parent.verticalCenter
                variation: "HeadingLabel"
                text: "Your stats"
            }

            ZkButton {
                objectName: "DetailsButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: UiTokens.touch_min
                flat: true
                text: "Details"
                onClicked: root.open_stats()
            }
        }

        ZkPanel {
            id: stats_panel
            anchors.top: stats_header.bottom
            x: UiTokens.margin_screen
            width: column.width - 2 * UiTokens.margin_screen
            variation: "CardPanel"

            Row {
                objectName: "StatsRow"
                width: parent.width

                Repeater {
                    model: root.stats_tiles
                    delegate: Item {
                        id: stat_tile
                        required property var modelData
                        required property int index
                        width: (stats_panel.availableWidth - 2) / 3
                        height: tile_column.height

                        Rectangle {
                            objectName: "StatsDivider"
                            visible: stat_tile.index > 0
                            width: 1
                            height: parent.height
                            color: UiTokens.with_alpha(UiTokens.cyan, 0.2)
                        }

                        ZkStatTile {
                            id: tile_column
                            width: parent.width
                            icon: stat_tile.modelData.icon
                            icon_size: stat_tile.modelData.icon_size
                            color: stat_tile.modelData.color
                            value: stat_tile.modelData.value
                            caption: stat_tile.modelData.caption
                            value_label.objectName: "StatValue" + stat_tile.index
                        }
                    }
                }
            }
        }

        ZkLabel {
            objectName: "SaveNote"
            anchors.top: leaderboards.bottom
            anchors.topMargin: UiTokens.space_m
            x: UiTokens.margin_screen
            width: column.width - 2 * UiTokens.margin_screen
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            variation: "MutedLabel"
            text: root.save_note
            visible: text !== ""
        }

        ZkButton {
            id: leaderboards
            objectName: "LeaderboardsButton"
            anchors.top: stats_panel.bottom
            anchors.topMargin: UiTokens.space_l
            x: UiTokens.margin_screen
            width: column.width - 2 * UiTokens.margin_screen
            height: UiTokens.button_height
            variation: "PrimaryButton"
            text: "Leaderboards"
            leftPadding: UiTokens.home_trophy_room
            onClicked: root.open_leaderboards()

            DrawnIcon {
                objectName: "TrophyIcon"
                x: UiTokens.home_trophy_x
                width: UiTokens.home_trophy_width
                height: parent.height
                kind: "trophy"
                icon_size: UiTokens.home_trophy_size
                color: UiTokens.text_on_accent
            }
        }
    }

    NavSlot {
        id: nav_slot
        active: "home"
        onTab_chosen: (screen_id) => root.open_tab(screen_id)
    }
}
