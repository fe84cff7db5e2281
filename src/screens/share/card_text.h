#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace zk {

// One centred text of the share card, fitted to the card's width before it is measured: a text
// that may not wrap, or a word too long for a line, is drawn smaller until it fits.
struct CardText
{
    QString text;
    QFont font;
    QColor color;
    bool wrap = true;
    QColor shadow_color = Qt::transparent;
    QPointF shadow_offset;

    static CardText make(const QString &text, int pixel_size, const QColor &color, bool wrap);
    CardText shadowed(const QColor &color, QPointF offset) const;

    // A copy whose font is small enough for `width`.
    CardText fitted(qreal width) const;
    // The height the text takes laid out in `width`.
    qreal height(qreal width) const;
    qreal natural_width() const;
    int flags() const;
};

// A font of the application's typeface at `pixel_size`.
QFont card_font(int pixel_size);

// Draws `text` centred in `box`, its shadow first.
void paint_card_text(QPainter &painter, const QRectF &box, const CardText &text);

} // namespace zk
