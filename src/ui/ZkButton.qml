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

    Accessible.role: Accessible.Button
    Accessible.name: root.text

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
