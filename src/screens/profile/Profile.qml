pragma ComponentBehavior: Bound
import QtQuick
import ZorpKix.Screens
import ZorpKix.Ui

// The profile screen: the large avatar and its picker, the nickname with its save button, the
// player level and experience, and the bottom navigation. Stored text is shown as plain text.
ProfileScreen {
    id: root

    nickname_field: nickname

    Column {
        id: content
        anchors.top: parent.top
        anchors.topMargin: UiTokens.space_xl
        anchors.horizontalCenter: parent.horizontalCenter
        width: UiTokens.content_width(parent.width) - 2 * UiTokens.margin_wide
        spacing: UiTokens.space_section

        ZkLabel {
            objectName: "Heading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            variation: "ScreenTitleLabel"
            text: "Profile"
        }

        Item {
            objectName: "AvatarHolder"
            width: parent.width
            height: UiTokens.profile_avatar_holder

            Avatar {
                objectName: "LargeAvatar"
                anchors.centerIn: parent
                width: UiTokens.profile_avatar_size
                height: UiTokens.profile_avatar_size
                index: root.avatar
                ring: true
            }
        }

        ZkButton {
            objectName: "ChangeAvatarButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: UiTokens.button_width_wide
            height: UiTokens.button_height
            text: root.picker_open ? "Done" : "Change Avatar"
            onClicked: root.toggle_picker()
        }

        ZkPanel {
            width: parent.width
            visible: root.picker_open
            variation: "CardPanel"

            Grid {
                id: picker
                objectName: "AvatarGrid"
                width: parent.width
                columns: 6
                visible: root.picker_open

                Repeater {
                    model: root.avatar_names

                    ZkButton {
                        id: choice

                        required property string modelData
                        required property int index

                        objectName: "AvatarButton" + choice.index
                        width: picker.width / picker.columns
                        height: UiTokens.profile_picker_cell
                        flat: true
                        Accessible.name: choice.modelData
                        onClicked: root.pick_avatar(choice.index)

                        Avatar {
                            anchors.centerIn: parent
                            width: UiTokens.profile_picker_avatar
                            height: UiTokens.profile_picker_avatar
                            index: choice.index
                            ring: choice.index === root.avatar
                        }
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: UiTokens.space_grid

            ZkTextField {
                id: nickname
                objectName: "Nickname"
                width: parent.width - save.width - parent.spacing
                height: UiTokens.button_height
                placeholderText: root.placeholder
                text: root.nickname
                // A character past the limit is refused and a paste cut to the room left; what
                // the field already holds is never cleaned while it is edited.
                maximumLength: root.nickname_max
                inputMethodHints: Qt.ImhNoPredictiveText
                onAccepted: root.save_nickname()
            }

            ZkButton {
                id: save
                objectName: "SaveNameButton"
                width: UiTokens.profile_save_width
                height: UiTokens.button_height
                variation: "PrimaryButton"
                text: root.save_caption
                onClicked: root.save_nickname()
            }
        }

        ZkPanel {
            width: parent.width
            variation: "CardPanel"

            Column {
                width: parent.width
                spacing: UiTokens.space_s

                ZkLabel {
                    objectName: "LevelLabel"
                    width: parent.width
                    variation: "HeadingLabel"
                    textFormat: Text.PlainText
                    text: root.level_text
                }

                ZkProgressBar {
                    objectName: "XpBar"
                    width: parent.width
                    height: UiTokens.xp_bar_height
                    from: 0
                    to: 100
                    value: root.xp_percent
                    show_percentage: false
                }

                ZkLabel {
                    objectName: "XpLabel"
                    width: parent.width
                    variation: "MutedLabel"
                    textFormat: Text.PlainText
                    text: root.xp_text
                }
            }
        }
    }

    NavSlot {
        active: "profile"
        onTab_chosen: (screen_id) => root.open_tab(screen_id)
    }
}
