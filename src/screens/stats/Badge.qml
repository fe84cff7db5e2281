import QtQuick
import ZorpKix.Screens
import ZorpKix.Ui

// One badge's card: the medal, the name and how to earn it. Badge names are shown as plain text.
BadgeTile {
    id: root

    implicitWidth: panel.implicitWidth
    implicitHeight: panel.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: root.accessible_name

    ZkPanel {
        id: panel
        objectName: "TilePanel"
        anchors.fill: parent
        variation: "CardPanel"
        box: root.box_for(Theme.panel("CardPanel"))

        Column {
            width: parent.width
            spacing: UiTokens.space_line

            BadgeMedal {
                objectName: "Medal"
                width: parent.width
                height: UiTokens.badge_medal_height
                colour: root.colour
                earned: root.earned
            }

            ZkLabel {
                objectName: "BadgeName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: UiTokens.font_caption
                color: root.name_colour
                text: root.name
                Accessible.ignored: true
            }

            ZkLabel {
                objectName: "BadgeHow"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: UiTokens.font_fine_print
                color: UiTokens.text_muted
                opacity: root.how_opacity
                text: root.how
                Accessible.ignored: true
            }
        }
    }
}
