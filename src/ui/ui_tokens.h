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

#define ZK_UI_NUMBER_TOKENS(X)                           \
    X(RADIUS, radius, 20)                                \
    X(FONT_BODY, font_body, 30)                          \
    X(FONT_HEADING, font_heading, 40)                    \
    X(FONT_SCREEN_TITLE, font_screen_title, 60)          \
    X(FONT_TITLE, font_title, 84)                        \
    X(FONT_SCORE, font_score, 150)                       \
    X(FONT_BIG, font_big, 140)                           \
    X(TOUCH_MIN, touch_min, 96)                          \
    X(GLOW_SIZE, glow_size, 14)                          \
    /* Layout: gaps between parts, the screen's edge margin and the heights of buttons. */ \
    X(SPACE_XS, space_xs, 8)                             \
    X(SPACE_S, space_s, 16)                              \
    X(SPACE_M, space_m, 24)                              \
    X(SPACE_L, space_l, 32)                              \
    X(SPACE_XL, space_xl, 48)                            \
    X(MARGIN_SCREEN, margin_screen, 40)                  \
    X(TOP_BAR_HEIGHT, top_bar_height, 120)               \
    X(BUTTON_HEIGHT, button_height, 110)                 \
    X(BUTTON_HEIGHT_PRIMARY, button_height_primary, 120) \
    X(BUTTON_WIDTH_BAR, button_width_bar, 200)           \
    X(PANEL_WIDTH_DIALOG, panel_width_dialog, 720)       \
    /* Browsing screens keep their content in a column no wider than the base layout. */ \
    X(CONTENT_WIDTH_MAX, content_width_max, 1080)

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
};

} // namespace zk
