import QtQuick
import QtQuick.Templates as T
import ZorpKix.Ui

// A themed progress bar: a track, a glowing fill up to the value, and the percentage on top.
T.ProgressBar {
    id: root

    property progressBarStyle look: Theme.progress_bar
    property bool show_percentage: true

    implicitWidth: UiTokens.control_width_min
    implicitHeight: Math.max(UiTokens.progress_height_min, root.look.font_size + UiTokens.progress_text_pad)

    background: StyledBox {
        objectName: "ProgressTrack"
        style: root.look.track
    }

    contentItem: Item {
        StyledBox {
            objectName: "ProgressFill"
            width: root.visualPosition * parent.width
            height: parent.height
            visible: root.visualPosition > 0
            style: root.look.fill
        }

        Text {
            objectName: "ProgressText"
            anchors.centerIn: parent
            visible: root.show_percentage
            text: Math.round(root.position * 100) + "%"
            font.family: Theme.font.family
            font.weight: Theme.font.weight
            font.pixelSize: root.look.font_size
            color: root.look.font_color
        }
    }
}
