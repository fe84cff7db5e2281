import QtQuick
import ZorpKix.Screens
import ZorpKix.Ui

// The privacy policy: its title, and the text below it scrolling when it is longer than the screen.
PrivacyScreen {
    id: root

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
                onClicked: root.back_to_settings()
            }
        }

        ZkLabel {
            id: heading
            objectName: "Heading"
            anchors.top: top_bar.bottom
            anchors.topMargin: UiTokens.space_l
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: UiTokens.margin_screen
            anchors.rightMargin: UiTokens.margin_screen
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            variation: "ScreenTitleLabel"
            text: root.heading
        }

        Flickable {
            objectName: "BodyScroll"
            anchors.top: heading.bottom
            anchors.topMargin: UiTokens.space_l
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: UiTokens.margin_screen
            anchors.rightMargin: UiTokens.margin_screen
            anchors.bottomMargin: UiTokens.margin_screen
            contentWidth: width
            contentHeight: body.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ZkLabel {
                id: body
                objectName: "Body"
                width: parent.width
                wrapMode: Text.WordWrap
                // The body's markup is built in C++ from escaped text: the file's own characters never
                // become markup.
                textFormat: Text.RichText
                text: root.body
            }
        }
    }
}
