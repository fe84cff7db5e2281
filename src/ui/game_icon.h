#pragma once

#include "ui/drawn_item.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace zk {

// A game's icon: a disc of the smaller side of `rect`, centred, with the symbol its game paints
// (ui/game_icon_painter.h). An id of no game draws the disc alone. Digits in a symbol take
// `number_color`, or `disc_color` while that is fully transparent; `font` gives their typeface
// (the app's font by default).
void paint_game_icon(QPainter &painter, const QRectF &rect, const QString &game_id, const QColor &disc_color,
                     const QColor &symbol_color, const QColor &number_color = Qt::transparent,
                     const QFont &font = QFont());

// A game's icon as a display-only item that takes its size from its container.
class GameIcon : public zk::DrawnItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString game_id READ game_id WRITE set_game_id NOTIFY game_id_changed)
    Q_PROPERTY(QColor disc_color READ disc_color WRITE set_disc_color NOTIFY disc_color_changed)
    Q_PROPERTY(QColor symbol_color READ symbol_color WRITE set_symbol_color NOTIFY symbol_color_changed)
    Q_PROPERTY(QColor number_color READ number_color WRITE set_number_color NOTIFY number_color_changed)

public:
    explicit GameIcon(QQuickItem *parent = nullptr);

    QString game_id() const { return _game_id; }
    void set_game_id(const QString &id);
    QColor disc_color() const { return _disc_color; }
    void set_disc_color(const QColor &color);
    QColor symbol_color() const { return _symbol_color; }
    void set_symbol_color(const QColor &color);
    QColor number_color() const { return _number_color; }
    void set_number_color(const QColor &color);

    // What the icon's picture is kept under in the picture cache: its digits take the app's font.
    QString picture_key() const;

    void paint(QPainter *painter) override;

signals:
    void game_id_changed();
    void disc_color_changed();
    void symbol_color_changed();
    void number_color_changed();

private:
    QString _game_id;
    QColor _disc_color;
    QColor _symbol_color;
    QColor _number_color = Qt::transparent;
};

} // namespace zk
