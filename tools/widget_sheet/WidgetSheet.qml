import QtQuick
import ZorpKix.Ui

// Every drawn widget: the icons, the star rows, all twelve avatars with and without their ring,
// the three game icons and cards, the tab bar on each tab and the backdrop.
Rectangle {
    id: root

    width: 1420
    height: sheet.implicitHeight + 80
    color: UiTokens.surface

    Column {
        id: sheet
        x: 40
        y: 40
        spacing: 30

        Row {
            spacing: 24
            Repeater {
                model: ["star", "crown", "trophy", "medal", "chevron", "home", "bars", "person"]
                delegate: Column {
                    id: icon_cell
                    required property string modelData
                    spacing: 6
                    DrawnIcon {
                        width: 120
                        height: 120
                        kind: icon_cell.modelData
                        icon_size: 100
                        color: UiTokens.yellow
                    }
                    DrawnIcon {
                        width: 120
                        height: 40
                        kind: icon_cell.modelData
                        icon_size: 34
                        color: UiTokens.cyan
                    }
                    Text {
                        text: icon_cell.modelData
                        color: UiTokens.text_muted
                        font.pixelSize: 18
                    }
                }
            }
        }

        Row {
            spacing: 40
            Repeater {
                model: 4
                delegate: StarRow {
                    required property int index
                    filled: index
                    star_size: 76
                    gap: 18
                }
            }
        }

        // Each avatar without its ring, then with it.
        Grid {
            columns: 12
            spacing: 14
            Repeater {
                model: 24
                delegate: Avatar {
                    required property int modelData
                    width: 96
                    height: 96
                    index: modelData % 12
                    ring: modelData >= 12
                }
            }
        }

        Row {
            spacing: 30
            Repeater {
                model: ["fast_tap", "reaction_test", "number_rush", "none"]
                delegate: GameIcon {
                    required property string modelData
                    width: 160
                    height: 160
                    game_id: modelData
                    disc_color: UiTokens.with_alpha(UiTokens.cyan, 0.18)
                    symbol_color: UiTokens.cyan
                    number_color: UiTokens.text_on_accent
                }
            }
            GameIcon {
                width: 160
                height: 160
                game_id: "number_rush"
            }
            GameIcon {
                width: 300
                height: 100
                game_id: "reaction_test"
                disc_color: UiTokens.green
                symbol_color: UiTokens.text_on_accent
            }
        }

        Row {
            spacing: 40

            Backdrop {
                width: 540
                height: 960
            }

            Column {
                spacing: 40

                Repeater {
                    model: [
                        { "id": "fast_tap", "title": "Fast Tap", "tagline": "How many taps in 10 seconds?", "accent": "#00E5FF", "best": "42 taps" },
                        { "id": "reaction_test", "title": "Reaction Test", "tagline": "Wait for green, then tap!", "accent": "#39FF14", "best": "" },
                        { "id": "number_rush", "title": "Number Rush", "tagline": "Tap 1 to 20 in order, fast.", "accent": "#FF7A00", "best": "12.34 s" }
                    ]
                    delegate: GameCard {
                        required property var modelData
                        width: 760
                        game: modelData
                        best_text: modelData.best
                    }
                }

                Repeater {
                    model: ["home", "leaderboards", "stats", "profile"]
                    delegate: BottomNav {
                        required property string modelData
                        width: 760
                        active: modelData
                    }
                }
            }
        }
    }
}
