import QtQuick
import QtQuick.Templates as T
import ZorpKix.Ui

// A themed panel container: its box is the theme's panel variation, its padding the box's margins.
T.Pane {
    id: root

    property string variation: ""
    property boxStyle box: Theme.panel(root.variation)

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.contentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.contentHeight + root.topPadding + root.bottomPadding)

    leftPadding: root.box.margin_left
    rightPadding: root.box.margin_right
    topPadding: root.box.margin_top
    bottomPadding: root.box.margin_bottom

    // A panel only frames what it holds: a reader goes straight to its contents.
    Accessible.ignored: true

    background: StyledBox {
        objectName: "PanelBox"
        style: root.box
    }
}
