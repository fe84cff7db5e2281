/*
 * Measures, shrinks and draws centred text with one set of layout flags, so that a height measured
 * for a width matches what is later painted in a box of that width. Callers fit a text first, then
 * measure and paint the fitted copy.
 */
#include "screens/share/card_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zk {

namespace {
// Height of the measuring box, large enough not to limit the text.
constexpr qreal TALL = 1e6;

// The width that line breaks cannot reduce: the whole text when it may not wrap, else its widest
// word.
qreal widest_piece(const CardText &text)
{
    const QFontMetricsF metrics(text.font);
    if (!text.wrap)
        return metrics.horizontalAdvance(text.text);
    qreal widest = 0;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString &word : text.text.split(spaces, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}
} // namespace

QFont card_font(int pixel_size)
{
    QFont font;
    // QFont does not accept pixel sizes of zero or less, so the floor is 1.
    font.setPixelSize(std::max(1, pixel_size));
    return font;
}

CardText CardText::make(const QString &text, int pixel_size, const QColor &color, bool wrap)
{
    CardText out;
    out.text = text;
    out.font = card_font(pixel_size);
    out.color = color;
    out.wrap = wrap;
    return out;
}

CardText CardText::shadowed(const QColor &color, QPointF offset) const
{
    CardText out = *this;
    out.shadow_color = color;
    out.shadow_offset = offset;
    return out;
}

int CardText::flags() const
{
    return Qt::AlignHCenter | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
}

CardText CardText::fitted(qreal width) const
{
    CardText out = *this;
    // Shrinks by the measured excess, then steps down while rounding still leaves it too wide.
    for (int i = 0; i < 32; ++i) {
        const qreal widest = widest_piece(out);
        if (widest <= width || out.font.pixelSize() <= 1)
            break;
        const int size = out.font.pixelSize();
        // A word 500 wide at size 100, for a width of 400, goes to size 80. The `size - 1` cap
        // makes each pass shrink by at least one pixel.
        out.font.setPixelSize(std::max(1, std::min(size - 1, int(std::floor(size * width / widest)))));
    }
    return out;
}

qreal CardText::height(qreal width) const
{
    if (text.isEmpty())
        return 0;
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, TALL), flags(), text).height();
}

qreal CardText::natural_width() const
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

void paint_card_text(QPainter &painter, const QRectF &box, const CardText &text)
{
    if (text.text.isEmpty())
        return;
    painter.setFont(text.font);
    if (text.shadow_color.alpha() > 0) {
        painter.setPen(text.shadow_color);
        painter.drawText(box.translated(text.shadow_offset), text.flags(), text.text);
    }
    painter.setPen(text.color);
    painter.drawText(box, text.flags(), text.text);
}

} // namespace zk
