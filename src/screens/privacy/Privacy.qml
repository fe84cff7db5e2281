pragma ComponentBehavior: Bound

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
            contentHeight: body_label.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ZkLabel {
                id: body_label
                objectName: "Body"
                width: parent.width
                wrapMode: Text.WordWrap
                // The body's markup is built in C++ from escaped text: the file's own characters never
                // become markup.
                textFormat: Text.RichText
                text: root.body
                // Read line by line below instead of as one block.
                Accessible.ignored: true
            }

            // The body again, line over line and drawn in no colour, for a screen reader: each
            // heading a heading, each paragraph a paragraph, placed where the drawn line lies.
            Column {
                id: body_reading
                objectName: "BodyReading"
                anchors.top: body_label.top
                width: parent.width

                Repeater {
                    model: root.reading

                    // A text item always reads as plain text to the bus, so an item around it
                    // carries the role.
                    Item {
                        id: reading_line
                        required property var modelData
                        // By id: a delegate has no parent yet while the Repeater builds it.
                        width: body_reading.width
                        height: line_text.height
                        Accessible.role: reading_line.modelData.heading ? Accessible.Heading : Accessible.Paragraph
                        Accessible.name: reading_line.modelData.text
                        Accessible.ignored: reading_line.modelData.text.length === 0

                        Text {
                            id: line_text
                            width: parent.width
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            color: "transparent"
                            font.family: body_label.font.family
                            font.weight: body_label.font.weight
                            font.pixelSize: reading_line.modelData.heading ? root.heading_font_size : body_label.font.pixelSize
                            text: reading_line.modelData.text
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
