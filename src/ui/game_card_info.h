#pragma once

#include "ui/box_style.h"
#include "ui/button_style.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zk {

// What a game card shows, worked out from the game record and the best text its creator gives:
// the texts, the accessible name, the icon's colours and the boxes restyled with the accent.
class GameCardInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap game READ game WRITE set_game NOTIFY game_changed)
    Q_PROPERTY(QString best_text READ best_text WRITE set_best_text NOTIFY best_text_changed)
    // The theme's "GameCard" button look, whose state boxes the card restyles.
    Q_PROPERTY(zk::ButtonStyle base_look READ base_look WRITE set_base_look NOTIFY boxes_changed)

    Q_PROPERTY(QString game_id READ game_id NOTIFY game_changed)
    Q_PROPERTY(QString title READ title NOTIFY game_changed)
    Q_PROPERTY(QString tagline READ tagline NOTIFY game_changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY game_changed)
    Q_PROPERTY(QColor icon_disc_color READ icon_disc_color NOTIFY game_changed)
    Q_PROPERTY(QString best_label READ best_label NOTIFY best_text_changed)
    Q_PROPERTY(QString accessible_name READ accessible_name NOTIFY accessible_name_changed)
    Q_PROPERTY(zk::BoxStyle best_pill_box READ best_pill_box NOTIFY game_changed)
    Q_PROPERTY(zk::BoxStyle normal_box READ normal_box NOTIFY boxes_changed)
    Q_PROPERTY(zk::BoxStyle hover_box READ hover_box NOTIFY boxes_changed)
    Q_PROPERTY(zk::BoxStyle pressed_box READ pressed_box NOTIFY boxes_changed)

public:
    static constexpr double CORNER = 30.0;

    explicit GameCardInfo(QObject *parent = nullptr);

    // Both at once, before the card enters the tree.
    Q_INVOKABLE void setup(const QVariantMap &game, const QString &best_text = QString());

    QVariantMap game() const { return _game; }
    void set_game(const QVariantMap &game);
    QString best_text() const { return _best_text; }
    void set_best_text(const QString &text);
    ButtonStyle base_look() const { return _base_look; }
    void set_base_look(const ButtonStyle &look);

    QString game_id() const;
    QString title() const;
    QString tagline() const;
    QColor accent() const;
    QColor icon_disc_color() const;
    QString best_label() const;
    QString accessible_name() const;
    BoxStyle best_pill_box() const;
    BoxStyle normal_box() const;
    BoxStyle hover_box() const;
    BoxStyle pressed_box() const;
    Q_INVOKABLE zk::BoxStyle box_for(bool pressed, bool hovered) const;

signals:
    void game_changed();
    void best_text_changed();
    void boxes_changed();
    void accessible_name_changed();

private:
    BoxStyle restyled(const BoxStyle &state_box, bool lit) const;

    QVariantMap _game;
    QString _best_text;
    ButtonStyle _base_look;
};

} // namespace zk
