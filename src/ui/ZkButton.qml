import QtQuick
import QtQuick.Templates as T
import ZorpKix.Ui
import ZorpKix.Services

// A themed button: its look is the theme's button variation named by `variation`.
T.Button {
    id: root

    property string variation: ""
    property buttonStyle look: Theme.button(root.variation)
    readonly property color text_color: root.look.text_color_for(root.enabled, root.down, root.hovered, root.visualFocus)

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)

    leftPadding: root.look.normal.margin_left
    rightPadding: root.look.normal.margin_right
    topPadding: root.look.normal.margin_top
    bottomPadding: root.look.normal.margin_bottom
    font.family: Theme.font.family
    font.weight: Theme.font.weight
    font.pixelSize: root.look.font_size
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    // Every button of the app is this control, so this one line gives them all their click.
    onPressed: Feedback.play("click")

    // A press that has no pointer behind it: a screen reader's action, or Enter on the keyboard.
    // It sounds, flips a two-state button and clicks, as a tap does.
    function activate() {
        if (!root.enabled)
            return
        Feedback.play("click")
        if (root.checkable)
            root.toggle()
        root.clicked()
    }

    Keys.onReturnPressed: root.activate()
    Keys.onEnterPressed: root.activate()

    // The control's own accessible press does nothing in this Qt, so both actions come here.
    Accessible.role: root.checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: root.text
    Accessible.checkable: root.checkable
    Accessible.checked: root.checked
    Accessible.onPressAction: root.activate()
    Accessible.onToggleAction: root.activate()

    contentItem: Text {
        objectName: "ButtonText"
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.text_color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: StyledBox {
        objectName: "ButtonBox"
        visible: !root.flat
        style: root.look.box_for(root.enabled, root.down, root.hovered)
    }

    // The focus frame lies over the state's box, which stays as it is.
    StyledBox {
        objectName: "FocusFrame"
        anchors.fill: parent
        z: 1
        visible: root.visualFocus && root.enabled
        style: root.look.focus
    }
}
