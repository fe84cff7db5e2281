pragma ComponentBehavior: Bound

import QtQuick
import ZorpKix.Screens
import ZorpKix.Ui

// The leaderboards: sign-in status, board and span tabs, the rows of the board, the player's best
// or rank, and the bottom navigation.
LeaderboardsScreen {
    id: root

    // The content keeps to a column of the base width, centred, however wide the window; the
    // navigation spans the whole foot.
    Item {
        id: content
        anchors.top: parent.top
        anchors.bottom: nav_slot.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: UiTokens.content_width(parent.width)

        Column {
            id: head
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: UiTokens.margin_screen
            spacing: UiTokens.space_m

            ZkLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                variation: "ScreenTitleLabel"
                text: "Leaderboards"
            }

            Row {
                width: parent.width
                spacing: UiTokens.space_m

                Item {
                    objectName: "StatusAvatar"
                    width: UiTokens.boards_avatar_size
                    height: UiTokens.boards_avatar_size
                    anchors.verticalCenter: parent.verticalCenter

                    Avatar {
                        anchors.fill: parent
                        index: root.avatar_index
                    }
                }

                ZkLabel {
                    objectName: "StatusText"
                    width: parent.width - UiTokens.boards_avatar_size - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    variation: "MutedLabel"
                    text: root.status_text
                }
            }

            ZkButton {
                objectName: "SignInButton"
                width: parent.width
                height: UiTokens.button_height
                visible: root.sign_in_visible
                variation: "PrimaryButton"
                text: "Sign in"
                onClicked: root.sign_in()
            }

            Grid {
                id: board_tabs
                objectName: "BoardTabs"
                width: parent.width
                columns: 4
                columnSpacing: UiTokens.space_s
                rowSpacing: UiTokens.space_s

                Repeater {
                    model: root.board_tabs

                    ZkButton {
                        required property var modelData
                        objectName: "BoardTab_" + modelData.name
                        width: (board_tabs.width - 3 * board_tabs.columnSpacing) / 4
                        height: Math.max(UiTokens.boards_tab_height, implicitHeight)
                        font.pixelSize: UiTokens.font_small
                        look: modelData.current ? root.current_board_look(Theme.button("")) : Theme.button("")
                        text: modelData.title
                        onClicked: root.choose_board(modelData.name)
                    }
                }
            }

            Row {
                id: span_tabs
                objectName: "SpanTabs"
                width: parent.width
                spacing: UiTokens.space_s

                Repeater {
                    model: root.span_tabs

                    ZkButton {
                        required property var modelData
                        objectName: "SpanTab_" + modelData.span
                        width: (span_tabs.width - 2 * span_tabs.spacing) / 3
                        height: Math.max(UiTokens.boards_span_tab_height, implicitHeight)
                        font.pixelSize: UiTokens.font_small
                        variation: modelData.current ? "ToggleOn" : ""
                        text: modelData.caption
                        onClicked: root.choose_span(modelData.span)
                    }
                }
            }

            ZkLabel {
                objectName: "BoardTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                variation: "HeadingLabel"
                color: root.board_accent
                text: root.board_title
            }
        }

        Flickable {
            id: list
            anchors.top: head.bottom
            anchors.topMargin: UiTokens.space_m
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: foot.top
            anchors.leftMargin: UiTokens.margin_screen
            anchors.rightMargin: UiTokens.margin_screen
            anchors.bottomMargin: UiTokens.space_m
            contentWidth: width
            contentHeight: rows.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: rows
                objectName: "Rows"
                width: list.width
                spacing: UiTokens.space_s

                Repeater {
                    model: root.rows

                    ZkPanel {
                        id: entry
                        required property var modelData
                        objectName: "Row"
                        width: rows.width
                        box: root.row_box(Theme.panel("CardPanel"), modelData.is_me)
                        // The panel gives its own role to the bus, so the row inside speaks for it.
                        Accessible.ignored: true

                        Row {
                            width: parent.width
                            spacing: UiTokens.space_s
                            // One sentence for the row: "Rank 4, Sim Player, 74, you".
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Rank " + entry.modelData.rank + ", " + entry.modelData.name + ", "
                                             + entry.modelData.score_text + (entry.modelData.is_me ? ", you" : "")

                            RankMedal {
                                objectName: "Medal"
                                width: UiTokens.boards_medal_size
                                height: UiTokens.boards_medal_size
                                rank: entry.modelData.rank
                            }

                            ZkLabel {
                                objectName: "Name"
                                width: parent.width - UiTokens.boards_medal_size - score.width - 2 * parent.spacing
                                anchors.verticalCenter: parent.verticalCenter
                                elide: Text.ElideRight
                                color: entry.modelData.is_me ? UiTokens.yellow : UiTokens.text
                                text: entry.modelData.name
                                Accessible.ignored: true
                            }

                            ZkLabel {
                                id: score
                                objectName: "Score"
                                anchors.verticalCenter: parent.verticalCenter
                                variation: "HeadingLabel"
                                font.pixelSize: UiTokens.font_row_value
                                text: entry.modelData.score_text
                                Accessible.ignored: true
                            }
                        }
                    }
                }

                ZkLabel {
                    objectName: "Note"
                    width: rows.width
                    topPadding: UiTokens.space_m
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    variation: "MutedLabel"
                    visible: root.note_visible
                    text: root.note_text
                }
            }
        }

        Column {
            id: foot
            anchors.bottom: parent.bottom
            anchors.bottomMargin: UiTokens.space_m
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: UiTokens.margin_screen
            anchors.rightMargin: UiTokens.margin_screen
            spacing: UiTokens.space_m

            ZkLabel {
                objectName: "MyBest"
                anchors.horizontalCenter: parent.horizontalCenter
                variation: "HeadingLabel"
                text: root.my_best_text
            }

            ZkButton {
                objectName: "OpenNativeButton"
                width: parent.width
                height: UiTokens.button_height
                visible: root.open_native_visible
                text: "Open in Play Games"
                onClicked: root.open_native()
            }
        }
    }

    NavSlot {
        id: nav_slot
        active: "leaderboards"
        onTab_chosen: (screen_id) => root.open_tab(screen_id)
    }
}
