#pragma once

#include "ui/button_style.h"
#include "ui/scaled_painted_item.h"
#include "ui/ui_tokens.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace zk {

// What a level button shows, painted on any QPainter: the level number and, below it, the
// stars earned or a padlock. `size` is the button's size; the font is the theme's default.
void paint_level_button(QPainter &painter, QSizeF size, int level, int stars, bool locked, const QColor &accent,
                        const QFont &font);

// The button boxes of a level: the theme's game-card boxes tinted with the game's accent; the
// disabled box stays the theme's.
ButtonStyle level_button_look(const ButtonStyle &game_card, const QColor &accent);

// The drawn face of one level button, and what the button around it needs from the level:
// its box look and its accessible name.
class LevelButtonFace : public zk::ScaledPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level READ level WRITE set_level NOTIFY level_changed)
    // Stars earned on the level, 0 to 3.
    Q_PROPERTY(int stars READ stars WRITE set_stars NOTIFY stars_changed)
    Q_PROPERTY(bool locked READ locked WRITE set_locked NOTIFY locked_changed)
    Q_PROPERTY(QColor accent READ accent WRITE set_accent NOTIFY accent_changed)
    // The theme's typeface; the number is drawn in it.
    Q_PROPERTY(QFont font READ font WRITE set_font NOTIFY font_changed)
    // The theme's game-card look, which `look` tints.
    Q_PROPERTY(zk::ButtonStyle base_look READ base_look WRITE set_base_look NOTIFY base_look_changed)
    Q_PROPERTY(zk::ButtonStyle look READ look NOTIFY look_changed)
    Q_PROPERTY(QString accessible_name READ accessible_name NOTIFY accessible_name_changed)

public:
    explicit LevelButtonFace(QQuickItem *parent = nullptr);

    int level() const { return _level; }
    void set_level(int level);
    int stars() const { return _stars; }
    void set_stars(int stars);
    bool locked() const { return _locked; }
    void set_locked(bool locked);
    QColor accent() const { return _accent; }
    void set_accent(const QColor &accent);
    QFont font() const { return _font; }
    void set_font(const QFont &font);
    ButtonStyle base_look() const { return _base_look; }
    void set_base_look(const ButtonStyle &look);
    ButtonStyle look() const { return _look; }
    QString accessible_name() const;

    void paint(QPainter *painter) override;

protected:
    void geometryChange(const QRectF &new_geometry, const QRectF &old_geometry) override;

signals:
    void level_changed();
    void stars_changed();
    void locked_changed();
    void accent_changed();
    void font_changed();
    void base_look_changed();
    void look_changed();
    void accessible_name_changed();

private:
    void update_look();

    int _level = 1;
    int _stars = 0;
    bool _locked = false;
    QColor _accent = UiTokens::CYAN;
    QFont _font;
    ButtonStyle _base_look;
    ButtonStyle _look;
};

} // namespace zk
