import QtQuick
import ZorpKix.Screens
import ZorpKix.Ui

// One level of the ladder: its number and stars, or a padlock while it cannot be opened.
ZkButton {
    id: root

    property int level: 1
    property int stars: 0
    property bool locked: false
    property color accent: UiTokens.cyan
    readonly property string accessible_name: face.accessible_name

    // The grid gives it the full width of its cell.
    implicitHeight: UiTokens.level_button_height_min
    enabled: !root.locked
    look: face.look
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    Accessible.name: root.accessible_name

    // The face covers the whole button: its drawing is laid out by the button's height.
    LevelButtonFace {
        id: face
        objectName: "LevelFace"
        anchors.fill: parent
        level: root.level
        stars: root.stars
        locked: root.locked
        accent: root.accent
        font: Theme.font
        base_look: Theme.button("GameCard")
    }
}
