import QtQuick
import QtQuick.Templates as T
import ZorpKix.Ui

// The scroll mark of a browsing screen that can be taller than its view: a thin bar in the
// theme's progress look, shown only while the view can move.
T.ScrollIndicator {
    id: root

    implicitWidth: UiTokens.scroll_mark_width
    implicitHeight: UiTokens.scroll_mark_width
    padding: UiTokens.space_xxs

    contentItem: StyledBox {
        implicitWidth: UiTokens.scroll_mark_bar
        implicitHeight: UiTokens.scroll_mark_bar
        style: Theme.progress_bar.fill
        visible: root.size < 1.0
        opacity: root.active ? 1.0 : 0.5
    }
}
