import QtQuick
import QtQuick.Templates as T
import ZorpKix.Ui

// A themed label: size, colour, glowing text and pill come from the variation named `variation`.
// A screen may still set `color` or `font.pixelSize` on top of its variation.
T.Label {
    id: root

    property string variation: ""
    property labelStyle look: Theme.label(root.variation)

    // Outside text is never read as markup; a label that a design makes rich opts in.
    textFormat: Text.PlainText
    color: root.look.color
    font.family: Theme.font.family
    font.weight: Theme.font.weight
    font.pixelSize: root.look.font_size
    leftPadding: root.look.has_background ? root.look.background.margin_left : 0
    rightPadding: root.look.has_background ? root.look.background.margin_right : 0
    topPadding: root.look.has_background ? root.look.background.margin_top : 0
    bottomPadding: root.look.has_background ? root.look.background.margin_bottom : 0

    // A reader hears the shown characters; a label is read, never a stop of the focus, and an
    // empty one is not there at all.
    Accessible.role: Accessible.StaticText
    Accessible.name: UiTokens.plain_text(root.text, root.textFormat)
    Accessible.focusable: false
    Accessible.ignored: root.text.length === 0

    // Pill and glow lie behind the label's own text.
    background: Item {
        z: -1

        StyledBox {
            objectName: "LabelPill"
            anchors.fill: parent
            visible: root.look.has_background
            style: root.look.background
        }

        GlowText {
            objectName: "LabelGlow"
            x: root.leftPadding
            y: root.topPadding
            width: root.width - root.leftPadding - root.rightPadding
            height: root.height - root.topPadding - root.bottomPadding
            visible: root.look.has_glow
            text: root.text
            font: root.font
            outline_color: root.look.outline_color
            outline_size: root.look.outline_size
            shadow_color: root.look.shadow_color
            shadow_offset: root.look.shadow_offset
            horizontal_alignment: root.horizontalAlignment
            vertical_alignment: root.verticalAlignment
            wrap_mode: root.wrapMode
            elide: root.elide
            text_format: root.textFormat
        }
    }
}
