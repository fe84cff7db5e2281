import QtQuick
import QtQuick.Templates as T
import ZorpKix.Ui

// The scroll mark of a browsing screen that can be taller than its view: a thin bar in the
// theme's progress look, shown only while the view can move.
T.ScrollIndicator {
    id: root

    implicitWidth: 12
    implicitHeight: 12
    padding: 4

    contentItem: StyledBox {
        implicitWidth: 8
        implicitHeight: 8
        style: Theme.progress_bar.fill
        visible: root.size < 1.0
        opacity: root.active ? 1.0 : 0.5
    }
}
