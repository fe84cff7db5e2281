#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zk {

// The design tokens of the dark neon look and the colour operations the theme is built with.
class UiTokens
{
public:
    UiTokens() = delete;

    inline static const QColor BG{0x07, 0x07, 0x0F};
    inline static const QColor BG_TOP{0x15, 0x0A, 0x2E};
    inline static const QColor SURFACE{0x13, 0x13, 0x2A};
    inline static const QColor SURFACE_HI{0x1E, 0x1E, 0x40};
    inline static const QColor CYAN{0x00, 0xE5, 0xFF};
    inline static const QColor YELLOW{0xFF, 0xE6, 0x00};
    inline static const QColor GREEN{0x39, 0xFF, 0x14};
    inline static const QColor CORAL{0xFF, 0x38, 0x60};
    inline static const QColor PINK{0xFF, 0x2B, 0xD6};
    inline static const QColor PURPLE{0xA8, 0x55, 0xF7};
    inline static const QColor ORANGE{0xFF, 0x7A, 0x00};
    inline static const QColor TEXT{0xF8, 0xF8, 0xFF};
    inline static const QColor TEXT_MUTED{0x9B, 0x9D, 0xC6};
    inline static const QColor TEXT_ON_ACCENT{0x07, 0x07, 0x0F};

    static constexpr int RADIUS = 20;
    static constexpr int FONT_BODY = 30;
    static constexpr int FONT_HEADING = 40;
    static constexpr int FONT_SCREEN_TITLE = 60;
    static constexpr int FONT_TITLE = 84;
    static constexpr int FONT_SCORE = 150;
    static constexpr int FONT_BIG = 140;
    static constexpr int TOUCH_MIN = 96;
    static constexpr int GLOW_SIZE = 14;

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
    Q_PROPERTY(QColor bg READ bg CONSTANT)
    Q_PROPERTY(QColor bg_top READ bg_top CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor surface_hi READ surface_hi CONSTANT)
    Q_PROPERTY(QColor cyan READ cyan CONSTANT)
    Q_PROPERTY(QColor yellow READ yellow CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor coral READ coral CONSTANT)
    Q_PROPERTY(QColor pink READ pink CONSTANT)
    Q_PROPERTY(QColor purple READ purple CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor text_muted READ text_muted CONSTANT)
    Q_PROPERTY(QColor text_on_accent READ text_on_accent CONSTANT)
    Q_PROPERTY(int radius READ radius CONSTANT)
    Q_PROPERTY(int font_body READ font_body CONSTANT)
    Q_PROPERTY(int font_heading READ font_heading CONSTANT)
    Q_PROPERTY(int font_screen_title READ font_screen_title CONSTANT)
    Q_PROPERTY(int font_title READ font_title CONSTANT)
    Q_PROPERTY(int font_score READ font_score CONSTANT)
    Q_PROPERTY(int font_big READ font_big CONSTANT)
    Q_PROPERTY(int touch_min READ touch_min CONSTANT)
    Q_PROPERTY(int glow_size READ glow_size CONSTANT)

public:
    using QObject::QObject;

    QColor bg() const { return UiTokens::BG; }
    QColor bg_top() const { return UiTokens::BG_TOP; }
    QColor surface() const { return UiTokens::SURFACE; }
    QColor surface_hi() const { return UiTokens::SURFACE_HI; }
    QColor cyan() const { return UiTokens::CYAN; }
    QColor yellow() const { return UiTokens::YELLOW; }
    QColor green() const { return UiTokens::GREEN; }
    QColor coral() const { return UiTokens::CORAL; }
    QColor pink() const { return UiTokens::PINK; }
    QColor purple() const { return UiTokens::PURPLE; }
    QColor orange() const { return UiTokens::ORANGE; }
    QColor text() const { return UiTokens::TEXT; }
    QColor text_muted() const { return UiTokens::TEXT_MUTED; }
    QColor text_on_accent() const { return UiTokens::TEXT_ON_ACCENT; }
    int radius() const { return UiTokens::RADIUS; }
    int font_body() const { return UiTokens::FONT_BODY; }
    int font_heading() const { return UiTokens::FONT_HEADING; }
    int font_screen_title() const { return UiTokens::FONT_SCREEN_TITLE; }
    int font_title() const { return UiTokens::FONT_TITLE; }
    int font_score() const { return UiTokens::FONT_SCORE; }
    int font_big() const { return UiTokens::FONT_BIG; }
    int touch_min() const { return UiTokens::TOUCH_MIN; }
    int glow_size() const { return UiTokens::GLOW_SIZE; }

    Q_INVOKABLE QColor lightened(const QColor &color, qreal amount) const;
    Q_INVOKABLE QColor darkened(const QColor &color, qreal amount) const;
    Q_INVOKABLE QColor with_alpha(const QColor &color, qreal alpha) const;
};

} // namespace zk
