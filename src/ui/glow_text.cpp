#include "ui/glow_text.h"

#include "ui/glow_text_cache.h"
#include "ui/overflow_painter.h"
#include "ui/picture_cache.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace zk {

GlowText::GlowText(QQuickItem *parent)
    : QQuickItem(parent)
{
    _painter = new OverflowPainter(this, [this](QPainter &painter) { paint_glow(painter); },
                                   [this] { return picture_key(); });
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

QString GlowText::picture_key() const
{
    return PictureCache::item_key(*this);
}

void GlowText::refresh()
{
    const qreal reach = std::max(std::abs(_shadow_offset.x()), std::abs(_shadow_offset.y()));
    _painter->set_bleed(std::max<qreal>(0, _outline_size) + reach + 1);
    _painter->update();
}

QList<GlowText::PlacedGlyph> GlowText::laid_out_glyphs(const QString &text, const QFont &font, const QSizeF &box,
                                                       int horizontal_alignment, int vertical_alignment, int wrap_mode,
                                                       int elide)
{
    QList<PlacedGlyph> placed;
    if (text.isEmpty())
        return placed;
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
                placed.append({raw, glyphs[g], positions[g] + shift});
        }
    }
    return placed;
}

QPainterPath GlowText::text_path(const QString &text, const QFont &font, const QSizeF &box, int horizontal_alignment,
                                 int vertical_alignment, int wrap_mode, int elide)
{
    QPainterPath path;
    for (const PlacedGlyph &glyph :
         laid_out_glyphs(text, font, box, horizontal_alignment, vertical_alignment, wrap_mode, elide))
        path.addPath(glyph.font.pathForGlyph(glyph.index).translated(glyph.origin));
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

namespace {

// One layer of the glow (the shadow or the outline): the union of its glyphs' coverage over
// a device-pixel rectangle, kept as the largest coverage of any glyph at each pixel.
struct Coverage
{
    QRect rect;
    QImage alpha;

    void take(const GlowTextCache::Mask &mask, QPoint at)
    {
        const QPoint origin = at + mask.offset - rect.topLeft();
        const int w = mask.coverage.width();
        for (int y = 0; y < mask.coverage.height(); ++y) {
            const uchar *from = mask.coverage.constScanLine(y);
            uchar *to = alpha.scanLine(origin.y() + y) + origin.x();
            for (int x = 0; x < w; ++x)
                to[x] = uchar(std::min(255, to[x] + from[x]));
        }
    }
};

// The raster engine's own product of a premultiplied colour and a coverage, rounded the same way.
inline uint byte_mul(uint x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// Device position `at` split into its whole pixel and its sub-pixel phase.
void split(QPointF at, QPoint &pixel, QPoint &phase)
{
    const qint64 x = std::llround(at.x() * GlowTextCache::PHASE_STEPS);
    const qint64 y = std::llround(at.y() * GlowTextCache::PHASE_STEPS);
    constexpr qint64 N = GlowTextCache::PHASE_STEPS;
    const qint64 px = x >= 0 ? x / N : -((-x + N - 1) / N);
    const qint64 py = y >= 0 ? y / N : -((-y + N - 1) / N);
    pixel = QPoint(int(px), int(py));
    phase = QPoint(int(x - px * N), int(y - py * N));
}

} // namespace

void GlowText::paint_glow(QPainter &painter) const
{
    const QList<PlacedGlyph> glyphs =
        laid_out_glyphs(shown_text(_text, _text_format), _font, size(), _horizontal_alignment, _vertical_alignment,
                        _wrap_mode, _elide);
    if (glyphs.isEmpty())
        return;
    const QTransform transform = painter.transform();
    if (transform.type() > QTransform::TxScale) {
        paint_glow_paths(painter, glyphs);
        return;
    }
    const bool shadow = _shadow_color.alpha() > 0;
    const bool outline = _outline_size > 0 && _outline_color.alpha() > 0;
    const qreal sx = transform.m11();
    const qreal sy = transform.m22();

    struct Placed
    {
        GlowTextCache::Mask mask;
        QPoint at;
    };
    std::vector<Placed> shadows, outlines;
    shadows.reserve(std::size_t(glyphs.size()));
    outlines.reserve(std::size_t(glyphs.size()));
    Coverage shadow_layer, outline_layer;
    GlowTextCache &cache = GlowTextCache::shared();
    const auto place = [&](std::vector<Placed> &into, Coverage &layer, const PlacedGlyph &glyph, QPointF origin,
                           qreal stroke) {
        QPoint pixel, phase;
        split(transform.map(origin), pixel, phase);
        GlowTextCache::Mask mask = cache.mask(glyph.font, glyph.index, stroke, sx, sy, phase);
        if (mask.coverage.isNull())
            return;
        layer.rect |= QRect(pixel + mask.offset, mask.coverage.size());
        into.push_back({std::move(mask), pixel});
    };
    for (const PlacedGlyph &glyph : glyphs) {
        if (shadow)
            place(shadows, shadow_layer, glyph, glyph.origin + _shadow_offset, 0);
        if (outline)
            place(outlines, outline_layer, glyph, glyph.origin, 2.0 * _outline_size);
    }
    const QRect rect = shadow_layer.rect | outline_layer.rect;
    if (rect.isEmpty())
        return;
    for (Coverage *layer : {&shadow_layer, &outline_layer}) {
        layer->rect = rect;
        layer->alpha = QImage(rect.size(), QImage::Format_Alpha8);
        layer->alpha.fill(0);
    }
    for (const Placed &placed : shadows)
        shadow_layer.take(placed.mask, placed.at);
    for (const Placed &placed : outlines)
        outline_layer.take(placed.mask, placed.at);

    // The outline over the shadow over nothing, blended as the raster engine blends a filled
    // path of each colour: colour times coverage, then source over.
    const uint shadow_color = qPremultiply(_shadow_color.rgba64()).toArgb32();
    const uint outline_color = qPremultiply(_outline_color.rgba64()).toArgb32();
    uint shadow_of[256], outline_of[256];
    for (uint c = 0; c < 256; ++c) {
        shadow_of[c] = shadow ? byte_mul(shadow_color, c) : 0;
        outline_of[c] = outline ? byte_mul(outline_color, c) : 0;
    }
    QImage glow(rect.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < rect.height(); ++y) {
        const uchar *s = shadow_layer.alpha.constScanLine(y);
        const uchar *o = outline_layer.alpha.constScanLine(y);
        uint *to = reinterpret_cast<uint *>(glow.scanLine(y));
        for (int x = 0; x < rect.width(); ++x) {
            // Most of the box is bare or under one layer alone.
            if (x + 8 <= rect.width()) {
                quint64 bare_s, bare_o;
                std::memcpy(&bare_s, s + x, 8);
                std::memcpy(&bare_o, o + x, 8);
                if (!(bare_s | bare_o)) {
                    std::memset(to + x, 0, 8 * sizeof(uint));
                    x += 7;
                    continue;
                }
            }
            if (!s[x]) {
                to[x] = outline_of[o[x]];
            } else if (!o[x]) {
                to[x] = shadow_of[s[x]];
            } else {
                const uint over = outline_of[o[x]];
                to[x] = over + byte_mul(shadow_of[s[x]], qAlpha(~over));
            }
        }
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(rect.topLeft(), glow);
    painter.restore();
}

void GlowText::paint_glow_paths(QPainter &painter, const QList<PlacedGlyph> &glyphs) const
{
    QPainterPath path;
    for (const PlacedGlyph &glyph : glyphs)
        path.addPath(glyph.font.pathForGlyph(glyph.index).translated(glyph.origin));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (_shadow_color.alpha() > 0)
        painter.fillPath(path.translated(_shadow_offset), _shadow_color);
    if (_outline_size > 0 && _outline_color.alpha() > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(2.0 * _outline_size);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        painter.fillPath(stroker.createStroke(path), _outline_color);
    }
    painter.restore();
}

} // namespace zk
