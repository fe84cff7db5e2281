import QtQuick
import ZorpKix.Ui

// The large button of one game: its icon in a glowing ring, title, tagline and best, on a body
// shaded in the game's accent. Set `game` and `best_text` before it enters the tree.
ZkButton {
    id: root

    property alias game: card.game
    property alias best_text: card.best_text
    readonly property alias info: card

    signal game_chosen(string game_id)

    variation: "GameCard"
    implicitWidth: 1000
    implicitHeight: 220
    Accessible.name: card.accessible_name
    onClicked: root.game_chosen(card.game_id)

    GameCardInfo {
        id: card
        base_look: root.look
    }

    background: Item {
        GameCardPainting {
            objectName: "CardBody"
            anchors.fill: parent
            kind: "body"
            accent: card.accent
        }

        StyledBox {
            objectName: "ButtonBox"
            anchors.fill: parent
            style: card.box_for(root.down, root.hovered)
        }
    }

    contentItem: Item {
        Item {
            objectName: "IconHolder"
            x: 8
            width: 150
            height: 150
            anchors.verticalCenter: parent.verticalCenter

            GameCardPainting {
                objectName: "IconRing"
                anchors.fill: parent
                anchors.margins: -24
                bleed: 24
                kind: "icon_ring"
                accent: card.accent
            }

            GameIcon {
                objectName: "Icon"
                anchors.centerIn: parent
                width: 112
                height: 112
                game_id: card.game_id
                disc_color: card.icon_disc_color
                symbol_color: card.accent
                number_color: UiTokens.text_on_accent
            }
        }

        // Between the icon holder (8 + 150 + 36) and the chevron (60 + 20).
        Column {
            x: 194
            width: parent.width - 194 - 80
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            ZkLabel {
                objectName: "Title"
                width: parent.width
                variation: "HeadingLabel"
                text: card.title
                elide: Text.ElideRight
            }

            ZkLabel {
                objectName: "Tagline"
                width: parent.width
                variation: "MutedLabel"
                font.pixelSize: 26
                text: card.tagline
                elide: Text.ElideRight
            }

            ZkPanel {
                objectName: "BestPill"
                box: card.best_pill_box

                Row {
                    spacing: 8

                    DrawnIcon {
                        objectName: "Crown"
                        width: 26
                        height: 30
                        kind: "crown"
                        icon_size: 22
                        color: UiTokens.yellow
                    }

                    ZkLabel {
                        objectName: "BestLabel"
                        height: 30
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 24
                        text: card.best_label
                    }
                }
            }
        }

        GameCardPainting {
            objectName: "Chevron"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 60
            kind: "chevron"
        }
    }
}
