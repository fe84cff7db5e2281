#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The design tokens, listed once: each line gives the C++ name, the QML name and the value.
// UiTokens holds them as constants and UiTokensQml exposes the same list to QML.
#define ZK_UI_COLOUR_TOKENS(X)                    \
    X(BG, bg, 0x07, 0x07, 0x0F)                   \
    X(BG_TOP, bg_top, 0x15, 0x0A, 0x2E)           \
    X(SURFACE, surface, 0x13, 0x13, 0x2A)         \
    X(SURFACE_HI, surface_hi, 0x1E, 0x1E, 0x40)   \
    X(CYAN, cyan, 0x00, 0xE5, 0xFF)               \
    X(YELLOW, yellow, 0xFF, 0xE6, 0x00)           \
    X(GREEN, green, 0x39, 0xFF, 0x14)             \
    X(CORAL, coral, 0xFF, 0x38, 0x60)             \
    X(PINK, pink, 0xFF, 0x2B, 0xD6)               \
    X(PURPLE, purple, 0xA8, 0x55, 0xF7)           \
    X(ORANGE, orange, 0xFF, 0x7A, 0x00)           \
    X(TEXT, text, 0xF8, 0xF8, 0xFF)               \
    X(TEXT_MUTED, text_muted, 0x9B, 0x9D, 0xC6)   \
    X(TEXT_ON_ACCENT, text_on_accent, 0x07, 0x07, 0x0F)

// Type sizes: the theme's scale, then the smaller and in-between sizes parts set on top of a look.
#define ZK_UI_TYPE_TOKENS(X)                             \
    X(FONT_BODY, font_body, 30)                          \
    X(FONT_HEADING, font_heading, 40)                    \
    X(FONT_SCREEN_TITLE, font_screen_title, 60)          \
    X(FONT_TITLE, font_title, 84)                        \
    X(FONT_SCORE, font_score, 150)                       \
    X(FONT_BIG, font_big, 140)                           \
    X(FONT_FINE_PRINT, font_fine_print, 18)              \
    X(FONT_TAB, font_tab, 20)                            \
    X(FONT_SMALL, font_small, 22)                        \
    X(FONT_CAPTION, font_caption, 24)                    \
    X(FONT_SUBTITLE, font_subtitle, 26)                  \
    X(FONT_ROW_VALUE, font_row_value, 32)                \
    X(FONT_TILE_VALUE, font_tile_value, 46)              \
    X(FONT_TILE_VALUE_LARGE, font_tile_value_large, 48)

// Gaps between parts: the scale, then the gaps named by what they separate.
#define ZK_UI_SPACE_TOKENS(X)                  \
    X(SPACE_XXS, space_xxs, 4)                 \
    X(SPACE_XS, space_xs, 8)                   \
    X(SPACE_S, space_s, 16)                    \
    X(SPACE_M, space_m, 24)                    \
    X(SPACE_L, space_l, 32)                    \
    X(SPACE_XL, space_xl, 48)                  \
    X(SPACE_LINE, space_line, 6)               \
    X(SPACE_ICON_TEXT, space_icon_text, 10)    \
    X(SPACE_FACT_ROW, space_fact_row, 14)      \
    X(SPACE_GRID, space_grid, 20)              \
    X(SPACE_SECTION, space_section, 28)

// The frame of a screen and the common controls. A browsing screen keeps its content in a centred
// column no wider than the base layout (content_width()); its margins lie inside that column.
#define ZK_UI_FRAME_TOKENS(X)                                \
    X(RADIUS, radius, 20)                                    \
    X(TOUCH_MIN, touch_min, 96)                              \
    X(GLOW_SIZE, glow_size, 14)                              \
    X(BASE_WIDTH, base_width, 1080)                          \
    X(BASE_HEIGHT, base_height, 1920)                        \
    X(CONTENT_WIDTH_MAX, content_width_max, BASE_WIDTH)      \
    X(MARGIN_SCREEN, margin_screen, 40)                      \
    X(MARGIN_READING, margin_reading, 60)                    \
    X(MARGIN_WIDE, margin_wide, 64)                          \
    X(TOP_BAR_HEIGHT, top_bar_height, 120)                   \
    X(BUTTON_HEIGHT, button_height, 110)                     \
    X(BUTTON_HEIGHT_PRIMARY, button_height_primary, 120)     \
    X(BUTTON_WIDTH_BAR, button_width_bar, 200)               \
    X(BUTTON_WIDTH_WIDE, button_width_wide, 440)             \
    X(BUTTON_WIDTH_START, button_width_start, 640)           \
    X(PANEL_WIDTH_DIALOG, panel_width_dialog, 720)           \
    X(CONTROL_WIDTH_MIN, control_width_min, 300)             \
    X(PROGRESS_HEIGHT_MIN, progress_height_min, 24)          \
    X(PROGRESS_TEXT_PAD, progress_text_pad, 8)               \
    X(XP_BAR_HEIGHT, xp_bar_height, 30)                      \
    X(XP_BAR_HEIGHT_SLIM, xp_bar_height_slim, 22)            \
    X(CARET_WIDTH, caret_width, 3)                           \
    X(ICON_ROW_HEIGHT, icon_row_height, 40)                  \
    X(SCROLL_MARK_WIDTH, scroll_mark_width, 12)              \
    X(SCROLL_MARK_BAR, scroll_mark_bar, 8)

// The bottom navigation's tab: icon centre and size from the top, label and indicator from the foot.
#define ZK_UI_NAV_TOKENS(X)                                  \
    X(NAV_TAB_HEIGHT_MIN, nav_tab_height_min, 104)           \
    X(NAV_ICON_CENTRE_Y, nav_icon_centre_y, 34)              \
    X(NAV_ICON_SIZE, nav_icon_size, 34)                      \
    X(NAV_LABEL_TOP, nav_label_top, 30)                      \
    X(NAV_LABEL_BOTTOM, nav_label_bottom, 6)                 \
    X(NAV_INDICATOR_TOP, nav_indicator_top, 6)               \
    X(NAV_INDICATOR_WIDTH, nav_indicator_width, 56)          \
    X(NAV_INDICATOR_HEIGHT, nav_indicator_height, 4)

// The game card: icon holder on the left, texts between it and the chevron.
#define ZK_UI_CARD_TOKENS(X)                                 \
    X(CARD_HEIGHT, card_height, 220)                         \
    X(CARD_HOLDER_X, card_holder_x, 8)                       \
    X(CARD_HOLDER_SIZE, card_holder_size, 150)               \
    X(CARD_RING_BLEED, card_ring_bleed, 24)                  \
    X(CARD_ICON_SIZE, card_icon_size, 112)                   \
    X(CARD_TEXT_GAP, card_text_gap, 36)                      \
    X(CARD_CHEVRON_SIZE, card_chevron_size, 60)              \
    X(CARD_CHEVRON_GAP, card_chevron_gap, 20)                \
    X(CARD_CROWN_WIDTH, card_crown_width, 26)                \
    X(CARD_CROWN_SIZE, card_crown_size, 22)                  \
    X(CARD_PILL_ROW_HEIGHT, card_pill_row_height, 30)

// Parts of single screens.
#define ZK_UI_SCREEN_TOKENS(X)                                       \
    /* Home: the top bar, the player's summary panel, its star pill, the tagline and the way on. */ \
    X(HOME_TOP_BAR_HEIGHT, home_top_bar_height, 110)                 \
    X(HOME_SUMMARY_HEIGHT, home_summary_height, 200)                 \
    X(HOME_HALO_SIZE, home_halo_size, 128)                           \
    X(HOME_AVATAR_SIZE, home_avatar_size, 88)                        \
    X(HOME_SUMMARY_TEXT_X, home_summary_text_x, 176)                 \
    X(HOME_SUMMARY_PILL_ROOM, home_summary_pill_room, 220)           \
    X(HOME_PILL_MARGIN, home_pill_margin, 28)                        \
    X(HOME_STAR_WIDTH, home_star_width, 34)                          \
    X(HOME_STAR_SIZE, home_star_size, 30)                            \
    X(HOME_CHEVRON_WIDTH, home_chevron_width, 24)                    \
    X(HOME_CHEVRON_SIZE, home_chevron_size, 18)                      \
    X(HOME_CHEVRON_LINE, home_chevron_line, 3)                       \
    X(HOME_TROPHY_X, home_trophy_x, 36)                              \
    X(HOME_TROPHY_WIDTH, home_trophy_width, 40)                      \
    X(HOME_TROPHY_SIZE, home_trophy_size, 34)                        \
    X(HOME_TROPHY_ROOM, home_trophy_room, 80)                        \
    /* Level map. */                                                 \
    X(LEVELS_ICON_SIZE, levels_icon_size, 100)                       \
    X(LEVELS_STAR_SIZE, levels_star_size, 44)                        \
    X(LEVEL_BUTTON_HEIGHT_MIN, level_button_height_min, 168)         \
    X(LEVEL_BUTTON_HEIGHT, level_button_height, 196)                 \
    /* Game intro. */                                                \
    X(INTRO_ICON_SIZE, intro_icon_size, 240)                         \
    X(INTRO_TARGET_GAP, intro_target_gap, 18)                        \
    X(INTRO_TARGET_STARS_WIDTH, intro_target_stars_width, 140)       \
    X(INTRO_TARGET_STAR_SIZE, intro_target_star_size, 34)            \
    X(INTRO_TARGET_TEXT_WIDTH, intro_target_text_width, 320)         \
    /* Play: the room under the game area and the pause panel's title. */ \
    X(PLAY_AREA_MARGIN_BOTTOM, play_area_margin_bottom, 56)          \
    X(PLAY_PAUSED_PAD_BOTTOM, play_paused_pad_bottom, 12)            \
    /* Results: the star row, the action buttons' foot and the confetti's band and pieces. */  \
    X(RESULTS_STAR_SIZE, results_star_size, 76)                      \
    X(RESULTS_STAR_GAP, results_star_gap, 18)                        \
    X(RESULTS_ACTIONS_MARGIN_BOTTOM, results_actions_margin_bottom, 320) \
    X(CONFETTI_BAND_HEIGHT, confetti_band_height, 20)                \
    X(CONFETTI_BAND_RISE, confetti_band_rise, 40)                    \
    X(CONFETTI_PIECE_LONG, confetti_piece_long, 22)                  \
    X(CONFETTI_PIECE_SHORT, confetti_piece_short, 12)                \
    X(CONFETTI_PIECE_SQUARE, confetti_piece_square, 16)              \
    /* Profile. */                                                   \
    X(PROFILE_AVATAR_HOLDER, profile_avatar_holder, 190)             \
    X(PROFILE_AVATAR_SIZE, profile_avatar_size, 170)                 \
    X(PROFILE_PICKER_CELL, profile_picker_cell, 124)                 \
    X(PROFILE_PICKER_AVATAR, profile_picker_avatar, 100)             \
    X(PROFILE_SAVE_WIDTH, profile_save_width, 240)                   \
    /* Stats and badge tiles. */                                     \
    X(STATS_ICON_HEIGHT, stats_icon_height, 44)                      \
    X(BADGE_MEDAL_HEIGHT, badge_medal_height, 76)                    \
    X(STATS_TREND_HEIGHT, stats_trend_height, 220)                   \
    X(STATS_HISTOGRAM_HEIGHT, stats_histogram_height, 150)           \
    /* Leaderboards: the status avatar, the tabs and the row medal. */ \
    X(BOARDS_AVATAR_SIZE, boards_avatar_size, 72)                    \
    X(BOARDS_TAB_HEIGHT, boards_tab_height, 78)                      \
    X(BOARDS_SPAN_TAB_HEIGHT, boards_span_tab_height, 70)            \
    X(BOARDS_MEDAL_SIZE, boards_medal_size, 56)

#define ZK_UI_NUMBER_TOKENS(X) \
    ZK_UI_TYPE_TOKENS(X)       \
    ZK_UI_SPACE_TOKENS(X)      \
    ZK_UI_FRAME_TOKENS(X)      \
    ZK_UI_NAV_TOKENS(X)        \
    ZK_UI_CARD_TOKENS(X)       \
    ZK_UI_SCREEN_TOKENS(X)

// Opacities of the shades laid over a screen (percent).
#define ZK_UI_SHADE_TOKENS(X)                  \
    X(SHADE_OVERLAY, shade_overlay, 78)        \
    X(SHADE_STEP_BACK, shade_step_back, 30)

namespace zk {

// The design tokens of the dark neon look and the colour operations the theme is built with.
class UiTokens
{
public:
    UiTokens() = delete;

#define ZK_TOKEN_COLOUR(name, qml, r, g, b) inline static const QColor name{r, g, b};
    ZK_UI_COLOUR_TOKENS(ZK_TOKEN_COLOUR)
#undef ZK_TOKEN_COLOUR
#define ZK_TOKEN_NUMBER(name, qml, value) static constexpr int name = value;
    ZK_UI_NUMBER_TOKENS(ZK_TOKEN_NUMBER)
#undef ZK_TOKEN_NUMBER
#define ZK_TOKEN_SHADE(name, qml, percent) static constexpr qreal name = percent / 100.0;
    ZK_UI_SHADE_TOKENS(ZK_TOKEN_SHADE)
#undef ZK_TOKEN_SHADE

    // Moves each colour channel `amount` of the way toward full intensity; opacity is kept.
    static QColor lightened(const QColor &color, qreal amount);
    // Multiplies each colour channel by 1 - `amount`; opacity is kept.
    static QColor darkened(const QColor &color, qreal amount);
    // The same colour with its opacity set to `alpha` (0 to 1).
    static QColor with_alpha(const QColor &color, qreal alpha);
    // The width of a browsing screen's content column in a view `available` wide.
    static qreal content_width(qreal available);
};

// The tokens and colour operations as the QML singleton `UiTokens`.
class UiTokensQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UiTokens)
    QML_SINGLETON
#define ZK_TOKEN_COLOUR(name, qml, r, g, b) Q_PROPERTY(QColor qml READ qml CONSTANT)
    ZK_UI_COLOUR_TOKENS(ZK_TOKEN_COLOUR)
#undef ZK_TOKEN_COLOUR
#define ZK_TOKEN_NUMBER(name, qml, value) Q_PROPERTY(int qml READ qml CONSTANT)
    ZK_UI_NUMBER_TOKENS(ZK_TOKEN_NUMBER)
#undef ZK_TOKEN_NUMBER
#define ZK_TOKEN_SHADE(name, qml, percent) Q_PROPERTY(qreal qml READ qml CONSTANT)
    ZK_UI_SHADE_TOKENS(ZK_TOKEN_SHADE)
#undef ZK_TOKEN_SHADE

public:
    using QObject::QObject;

#define ZK_TOKEN_COLOUR(name, qml, r, g, b) \
    QColor qml() const { return UiTokens::name; }
    ZK_UI_COLOUR_TOKENS(ZK_TOKEN_COLOUR)
#undef ZK_TOKEN_COLOUR
#define ZK_TOKEN_NUMBER(name, qml, value) \
    int qml() const { return UiTokens::name; }
    ZK_UI_NUMBER_TOKENS(ZK_TOKEN_NUMBER)
#undef ZK_TOKEN_NUMBER
#define ZK_TOKEN_SHADE(name, qml, percent) \
    qreal qml() const { return UiTokens::name; }
    ZK_UI_SHADE_TOKENS(ZK_TOKEN_SHADE)
#undef ZK_TOKEN_SHADE

    Q_INVOKABLE QColor lightened(const QColor &color, qreal amount) const;
    Q_INVOKABLE QColor darkened(const QColor &color, qreal amount) const;
    Q_INVOKABLE QColor with_alpha(const QColor &color, qreal alpha) const;
    Q_INVOKABLE qreal content_width(qreal available) const;
    // What a reader hears of a label's text: the characters it shows, never its markup.
    // `format` is the label's text format.
    Q_INVOKABLE QString plain_text(const QString &text, int format) const;
};

} // namespace zk
