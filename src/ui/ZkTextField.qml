import QtQuick
import QtQuick.Templates as T
import ZorpKix.Ui

// A themed one-line text field; its edge turns fully cyan while it holds focus.
T.TextField {
    id: root

    property textFieldStyle look: Theme.text_field
    readonly property boxStyle box: root.look.box_for(root.activeFocus)

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.contentWidth + root.leftPadding + root.rightPadding, UiTokens.control_width_min)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.contentHeight + root.topPadding + root.bottomPadding)

    leftPadding: root.box.margin_left
    rightPadding: root.box.margin_right
    topPadding: root.box.margin_top
    bottomPadding: root.box.margin_bottom
    font.family: Theme.font.family
    font.weight: Theme.font.weight
    font.pixelSize: root.look.font_size
    color: root.look.font_color
    placeholderTextColor: root.look.placeholder_color
    selectionColor: root.look.caret_color
    selectedTextColor: UiTokens.text_on_accent
    verticalAlignment: TextInput.AlignVCenter

    // A reader's press puts the keyboard here, as a tap does; the field is named by its hint.
    Accessible.name: root.placeholderText
    Accessible.onPressAction: root.forceActiveFocus()

    // The caret below is drawn by the field itself, so it can take the theme's colour.
    cursorDelegate: Item {}

    background: StyledBox {
        objectName: "FieldBox"
        style: root.box
    }

    Text {
        objectName: "Placeholder"
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
        visible: root.length === 0 && root.preeditText.length === 0
        text: root.placeholderText
        font: root.font
        color: root.placeholderTextColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Rectangle {
        objectName: "Caret"
        x: root.cursorRectangle.x
        y: root.cursorRectangle.y
        width: UiTokens.caret_width
        height: root.cursorRectangle.height
        color: root.look.caret_color
        visible: root.activeFocus && root.cursorVisible && !root.readOnly
    }
}
