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
    implicitWidth: UiTokens.base_width - 2 * UiTokens.margin_screen
    implicitHeight: UiTokens.card_height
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
            x: UiTokens.card_holder_x
            width: UiTokens.card_holder_size
            height: UiTokens.card_holder_size
            anchors.verticalCenter: parent.verticalCenter

            GameCardPainting {
                objectName: "IconRing"
                anchors.fill: parent
                anchors.margins: -UiTokens.card_ring_bleed
                bleed: UiTokens.card_ring_bleed
                kind: "icon_ring"
                accent: card.accent
            }

            GameIcon {
                objectName: "Icon"
                anchors.centerIn: parent
                width: UiTokens.card_icon_size
                height: UiTokens.card_icon_size
                game_id: card.game_id
                disc_color: card.icon_disc_color
                symbol_color: card.accent
                number_color: UiTokens.text_on_accent
            }
        }

        // Between the icon holder and the chevron, each with its gap.
        Column {
            x: UiTokens.card_holder_x + UiTokens.card_holder_size + UiTokens.card_text_gap
            width: parent.width - x - UiTokens.card_chevron_size - UiTokens.card_chevron_gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: UiTokens.space_xs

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
                font.pixelSize: UiTokens.font_subtitle
                text: card.tagline
                elide: Text.ElideRight
            }

            ZkPanel {
                objectName: "BestPill"
                box: card.best_pill_box

                Row {
                    spacing: UiTokens.space_xs

                    DrawnIcon {
                        objectName: "Crown"
                        width: UiTokens.card_crown_width
                        height: UiTokens.card_pill_row_height
                        kind: "crown"
                        icon_size: UiTokens.card_crown_size
                        color: UiTokens.yellow
                    }

                    ZkLabel {
                        objectName: "BestLabel"
                        height: UiTokens.card_pill_row_height
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: UiTokens.font_caption
                        text: card.best_label
                    }
                }
            }
        }

        GameCardPainting {
            objectName: "Chevron"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: UiTokens.card_chevron_size
            height: UiTokens.card_chevron_size
            kind: "chevron"
        }
    }
}
