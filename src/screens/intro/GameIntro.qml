import QtQuick
import QtQuick.Templates as T
import ZorpKix.Screens
import ZorpKix.Ui

// The game intro: back and home on top; the game's icon, title and instruction, then the classic
// best or the level with its twist and star targets, and the start button.
GameIntroScreen {
    id: root

    first_focus: start_button

    Item {
        id: top_bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: UiTokens.margin_screen
        height: UiTokens.top_bar_height

        ZkButton {
            objectName: "BackButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: UiTokens.button_width_bar
            height: UiTokens.button_height
            text: "Levels"
            onClicked: root.open_levels()
        }

        ZkButton {
            objectName: "HomeButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: UiTokens.button_width_bar
            height: UiTokens.button_height
            text: "Home"
            onClicked: root.go_home()
        }
    }

    Flickable {
        id: scroller
        objectName: "Scroller"
        anchors.top: top_bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: Math.max(height, content.height + 2 * UiTokens.space_xl)
        interactive: content.height + 2 * UiTokens.space_xl > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.ScrollIndicator.vertical: ScreenScrollIndicator {}

        Column {
            id: content
            x: (scroller.width - width) / 2
            // Centred in the room below the bar while it fits, from the top once it scrolls.
            y: Math.max(UiTokens.space_xl, (scroller.height - height) / 2)
            width: UiTokens.content_width(scroller.width) - 2 * UiTokens.margin_reading
            spacing: UiTokens.space_l

            GameIcon {
                objectName: "Icon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: UiTokens.intro_icon_size
                height: UiTokens.intro_icon_size
                game_id: root.game_id
                disc_color: root.accent
                symbol_color: UiTokens.text_on_accent
            }

            ZkLabel {
                objectName: "Title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                variation: "ScreenTitleLabel"
                font.pixelSize: UiTokens.font_title
                color: root.accent
                text: root.title
            }

            ZkLabel {
                objectName: "LevelLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                variation: "HeadingLabel"
                text: root.level_text
            }

            ZkLabel {
                objectName: "Twist"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                variation: "HeadingLabel"
                color: UiTokens.yellow
                text: root.twist
                visible: root.twist !== ""
            }

            ZkLabel {
                objectName: "Instruction"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                variation: "MutedLabel"
                text: root.instruction
            }

            ZkLabel {
                objectName: "Best"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                variation: "HeadingLabel"
                color: UiTokens.yellow
                text: root.best_text
                visible: root.classic
            }

            Column {
                objectName: "Targets"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: UiTokens.space_m
                visible: !root.classic

                Repeater {
                    model: root.targets

                    Row {
                        id: target_row
                        required property var modelData
                        required property int index
                        objectName: "Target" + index
                        spacing: UiTokens.intro_target_gap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: target_row.modelData.filled + " of 3 stars: " + target_row.modelData.text

                        StarRow {
                            objectName: "TargetStars"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(UiTokens.intro_target_stars_width, implicitWidth)
                            height: UiTokens.intro_target_star_size
                            total: 3
                            filled: target_row.modelData.filled
                            star_size: UiTokens.intro_target_star_size
                            fill_color: target_row.modelData.star_color
                        }

                        ZkLabel {
                            objectName: "TargetText"
                            anchors.verticalCenter: parent.verticalCenter
                            // One width for all rows keeps them aligned.
                            width: UiTokens.intro_target_text_width
                            color: target_row.modelData.text_color
                            text: target_row.modelData.text
                            Accessible.ignored: true
                        }
                    }
                }
            }

            ZkButton {
                id: start_button
                objectName: "StartButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, UiTokens.button_width_start)
                height: UiTokens.button_height_primary
                variation: "PrimaryButton"
                text: "Start"
                enabled: root.playable
                onClicked: root.start()
            }

            ZkLabel {
                objectName: "StartNote"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                variation: "MutedLabel"
                text: "This game arrives in a coming build."
                visible: !root.playable
            }
        }
    }
}
