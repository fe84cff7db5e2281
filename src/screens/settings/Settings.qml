import QtQuick
import ZorpKix.Screens
import ZorpKix.Ui

// Settings: the two switches, the privacy policy and the ad privacy options, the version.
SettingsScreen {
    id: root

    first_focus: sound_toggle

    // The content keeps to a column of the base width, centred, however wide the window.
    Item {
        id: content
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: UiTokens.content_width(parent.width)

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
                text: "Back"
                onClicked: root.go_home()
            }

            ZkLabel {
                anchors.centerIn: parent
                variation: "ScreenTitleLabel"
                text: "Settings"
            }
        }

        ZkPanel {
            id: card
            anchors.top: top_bar.bottom
            anchors.topMargin: UiTokens.space_xl
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: UiTokens.margin_screen
            anchors.rightMargin: UiTokens.margin_screen
            variation: "CardPanel"

            Column {
                width: parent.width
                spacing: UiTokens.space_l

                SettingRow {
                    width: parent.width
                    caption: "Sound"

                    ZkButton {
                        id: sound_toggle
                        objectName: "SoundToggle"
                        width: UiTokens.button_width_bar
                        height: UiTokens.button_height
                        variation: root.sound_on ? "ToggleOn" : ""
                        text: root.sound_on ? "ON" : "OFF"
                        checkable: true
                        checked: root.sound_on
                        Accessible.name: "Sound"
                        onClicked: root.flip_sound()
                    }
                }

                SettingRow {
                    objectName: "VibrationRow"
                    width: parent.width
                    caption: "Vibration"
                    visible: root.vibration_row_visible

                    ZkButton {
                        objectName: "VibrationToggle"
                        width: UiTokens.button_width_bar
                        height: UiTokens.button_height
                        variation: root.vibration_on ? "ToggleOn" : ""
                        text: root.vibration_on ? "ON" : "OFF"
                        checkable: true
                        checked: root.vibration_on
                        Accessible.name: "Vibration"
                        onClicked: root.flip_vibration()
                    }
                }
            }
        }

        Column {
            anchors.top: card.bottom
            anchors.topMargin: UiTokens.space_xl
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: UiTokens.margin_screen
            anchors.rightMargin: UiTokens.margin_screen
            spacing: UiTokens.space_m

            ZkButton {
                objectName: "PrivacyButton"
                width: parent.width
                height: UiTokens.button_height
                text: "Privacy Policy"
                onClicked: root.open_privacy()
            }

            ZkButton {
                objectName: "AdPrivacyButton"
                width: parent.width
                height: UiTokens.button_height
                visible: root.ad_privacy_visible
                text: "Ad Privacy Options"
                onClicked: root.show_ad_privacy()
            }
        }

        ZkLabel {
            objectName: "Version"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: UiTokens.margin_screen
            anchors.horizontalCenter: parent.horizontalCenter
            variation: "MutedLabel"
            text: root.version_text
        }
    }
}
