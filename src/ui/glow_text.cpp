#include "ui/glow_text.h"

#include "ui/overflow_painter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace zk {

GlowText::GlowText(QQuickItem *parent)
    : QQuickItem(parent)
{
    _painter = new OverflowPainter(this, [this](QPainter &painter) { paint_glow(painter); });
    _painter->setZ(-1);
    connect(this, &QQuickItem::widthChanged, this, &GlowText::refresh);
    connect(this, &QQuickItem::heightChanged, this, &GlowText::refresh);
}

#define ZK_GLOW_SETTER(name, type, member, signal) \
    void GlowText::name(type value)                \
    {                                              \
        if (member == value)                       \
            return;                                \
        member = value;                            \
        refresh();                                 \
        emit signal();                             \
    }

ZK_GLOW_SETTER(set_text, const QString &, _text, text_changed)
ZK_GLOW_SETTER(set_font, const QFont &, _font, font_changed)
ZK_GLOW_SETTER(set_outline_color, const QColor &, _outline_color, look_changed)
ZK_GLOW_SETTER(set_outline_size, int, _outline_size, look_changed)
ZK_GLOW_SETTER(set_shadow_color, const QColor &, _shadow_color, look_changed)
ZK_GLOW_SETTER(set_shadow_offset, const QPointF &, _shadow_offset, look_changed)
ZK_GLOW_SETTER(set_horizontal_alignment, int, _horizontal_alignment, layout_changed)
ZK_GLOW_SETTER(set_vertical_alignment, int, _vertical_alignment, layout_changed)
ZK_GLOW_SETTER(set_wrap_mode, int, _wrap_mode, layout_changed)
ZK_GLOW_SETTER(set_elide, int, _elide, layout_changed)
ZK_GLOW_SETTER(set_text_format, int, _text_format, layout_changed)

#undef ZK_GLOW_SETTER

void GlowText::refresh()
{
    const qreal reach = std::max(std::abs(_shadow_offset.x()), std::abs(_shadow_offset.y()));
    _painter->set_bleed(std::max<qreal>(0, _outline_size) + reach + 1);
    _painter->update();
}

QPainterPath GlowText::text_path(const QString &text, const QFont &font, const QSizeF &box, int horizontal_alignment,
                                 int vertical_alignment, int wrap_mode, int elide)
{
    QPainterPath path;
    if (text.isEmpty())
        return path;
    const bool wrap = wrap_mode != QTextOption::NoWrap;
    // Only a single unwrapped line is cut short here, the common case of an eliding label.
    const QString laid_out = !wrap && elide != Qt::ElideNone
                                 ? QFontMetricsF(font).elidedText(text, Qt::TextElideMode(elide), box.width())
                                 : text;
    QTextLayout layout(laid_out, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(wrap_mode));
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? box.width() : std::numeric_limits<qreal>::max() / 4);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    qreal top = 0;
    if (vertical_alignment & Qt::AlignVCenter)
        top = (box.height() - height) / 2;
    else if (vertical_alignment & Qt::AlignBottom)
        top = box.height() - height;

    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal left = 0;
        if (horizontal_alignment & Qt::AlignHCenter)
            left = (box.width() - line.naturalTextWidth()) / 2;
        else if (horizontal_alignment & Qt::AlignRight)
            left = box.width() - line.naturalTextWidth();
        const QPointF shift(std::round(left), std::round(top));
        for (const QGlyphRun &run : line.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < glyphs.size(); ++g)
                path.addPath(raw.pathForGlyph(glyphs[g]).translated(positions[g] + shift));
        }
    }
    return path;
}

QString GlowText::shown_text(const QString &text, int format)
{
    // Values of Text.TextFormat.
    constexpr int PLAIN = 0, RICH = 1, AUTO = 2, STYLED = 4, MARKDOWN = 3;
    if (format == PLAIN)
        return text;
    if (format == MARKDOWN)
        return QTextDocumentFragment::fromMarkdown(text).toPlainText();
    if (format == RICH || format == STYLED || (format == AUTO && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

void GlowText::paint_glow(QPainter &painter)
{
    const QPainterPath glyphs =
        text_path(shown_text(_text, _text_format), _font, size(), _horizontal_alignment, _vertical_alignment, _wrap_mode,
                  _elide);
    if (glyphs.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    if (_shadow_color.alpha() > 0)
        painter.fillPath(glyphs.translated(_shadow_offset), _shadow_color);
    if (_outline_size > 0 && _outline_color.alpha() > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(2.0 * _outline_size);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        painter.fillPath(stroker.createStroke(glyphs), _outline_color);
    }
}

} // namespace zk
