import QtQuick
import ZorpKix.Ui

// Every label variation, every button variation in each of its states, the panels, the
// progress bar and the text field, side by side.
Rectangle {
    id: root

    width: 1700
    height: sheet.implicitHeight + 80
    color: UiTokens.bg

    Column {
        id: sheet
        x: 40
        y: 40
        spacing: 36

        Flow {
            width: 1620
            spacing: 40
            Repeater {
                model: Theme.label_variations
                delegate: Column {
                    id: label_cell
                    required property string modelData
                    spacing: 6
                    Text {
                        text: label_cell.modelData
                        color: UiTokens.text_muted
                        font.pixelSize: 18
                    }
                    ZkLabel {
                        variation: label_cell.modelData
                        text: label_cell.modelData === "ScoreLabel" || label_cell.modelData === "BigLabel" ? "1234" : "Zorp Kix!"
                    }
                }
            }
        }

        ZkLabel {
            variation: "TitleLabel"
            textFormat: Text.StyledText
            text: "<font color=\"" + UiTokens.yellow + "\">ZORP</font> <font color=\"" + UiTokens.pink + "\">KIX!</font>"
        }

        Repeater {
            model: Theme.button_variations
            delegate: Row {
                id: button_row
                required property string modelData
                readonly property buttonStyle look: Theme.button(button_row.modelData)
                spacing: 28

                Text {
                    width: 220
                    height: 96
                    verticalAlignment: Text.AlignVCenter
                    text: button_row.modelData
                    color: UiTokens.text_muted
                    font.pixelSize: 18
                }
                ZkButton {
                    width: 220
                    height: 96
                    variation: button_row.modelData
                    text: "Normal"
                }
                StyledBox {
                    width: 220
                    height: 96
                    style: button_row.look.box_for(true, false, true)
                    Text {
                        anchors.centerIn: parent
                        text: "Hover"
                        color: button_row.look.text_color_for(true, false, true, false)
                        font.pixelSize: button_row.look.font_size
                    }
                }
                StyledBox {
                    width: 220
                    height: 96
                    style: button_row.look.box_for(true, true, true)
                    Text {
                        anchors.centerIn: parent
                        text: "Pressed"
                        color: button_row.look.text_color_for(true, true, true, false)
                        font.pixelSize: button_row.look.font_size
                    }
                }
                ZkButton {
                    width: 220
                    height: 96
                    variation: button_row.modelData
                    text: "Disabled"
                    enabled: false
                }
                StyledBox {
                    width: 220
                    height: 96
                    style: button_row.look.normal
                    StyledBox {
                        anchors.fill: parent
                        style: button_row.look.focus
                    }
                    Text {
                        anchors.centerIn: parent
                        text: "Focus"
                        color: button_row.look.font_focus_color
                        font.pixelSize: button_row.look.font_size
                    }
                }
                ZkButton {
                    width: 220
                    height: 96
                    variation: button_row.modelData
                    text: "Flat"
                    flat: true
                }
            }
        }

        Row {
            spacing: 40
            Repeater {
                model: Theme.panel_variations
                delegate: ZkPanel {
                    id: panel
                    required property string modelData
                    width: 320
                    height: 140
                    variation: panel.modelData
                    ZkLabel {
                        text: panel.modelData
                    }
                }
            }
            Column {
                spacing: 24
                ZkProgressBar {
                    width: 420
                    value: 0.62
                }
                ZkProgressBar {
                    width: 420
                    value: 0.04
                    show_percentage: false
                }
                ZkTextField {
                    width: 420
                    placeholderText: "Nickname"
                }
                ZkTextField {
                    width: 420
                    text: "Zorp"
                }
            }
        }
    }
}
