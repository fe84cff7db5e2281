#include "ui/glow_text.h"

#include "ui/glow_text_cache.h"
#include "ui/overflow_painter.h"
#include "ui/picture_cache.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <array>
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
                                                       int elide, const QList<ColoredRun> &colors)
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
        const auto place = [&](const QList<QGlyphRun> &runs, const QColor &color) {
            for (const QGlyphRun &run : runs) {
                const QRawFont raw = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype g = 0; g < glyphs.size(); ++g)
                    placed.append({raw, glyphs[g], positions[g] + shift, color});
            }
        };
        // An elided text no longer lines up with the runs' positions; it glows in one colour.
        if (colors.isEmpty() || laid_out != text) {
            place(line.glyphRuns(), QColor());
            continue;
        }
        const int line_start = line.textStart();
        const int line_end = line_start + line.textLength();
        const auto place_part = [&](int from, int to, const QColor &color) {
            from = std::max(from, line_start);
            to = std::min(to, line_end);
            if (from < to)
                place(line.glyphRuns(from, to - from), color);
        };
        int at = 0;
        for (const ColoredRun &run : colors) {
            place_part(at, run.start, QColor());
            place_part(run.start, run.start + run.length, run.color);
            at = std::max(at, run.start + run.length);
        }
        place_part(at, int(laid_out.size()), QColor());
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

QList<GlowText::ColoredRun> GlowText::colored_runs(const QString &text, int format)
{
    constexpr int RICH = 1, AUTO = 2, STYLED = 4;
    QList<ColoredRun> runs;
    if (!(format == RICH || format == STYLED || (format == AUTO && Qt::mightBeRichText(text))))
        return runs;
    QTextDocument document;
    document.setHtml(text);
    // Positions count in the document's own characters, which must be the ones shown.
    if (document.toPlainText() != shown_text(text, format))
        return runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat look = fragment.charFormat();
            if (!fragment.isValid() || !look.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            const QColor color = look.foreground().color();
            if (!runs.isEmpty() && runs.last().color == color
                && runs.last().start + runs.last().length == fragment.position())
                runs.last().length += fragment.length();
            else
                runs.append({fragment.position(), fragment.length(), color});
        }
    }
    return runs;
}

QColor GlowText::glow_color(const QColor &color) const
{
    if (!color.isValid())
        return _outline_color;
    QColor glow = color;
    glow.setAlphaF(color.alphaF() * _outline_color.alphaF());
    return glow;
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
    const QString shown = shown_text(_text, _text_format);
    const QList<PlacedGlyph> glyphs =
        laid_out_glyphs(shown, _font, size(), _horizontal_alignment, _vertical_alignment, _wrap_mode, _elide,
                        colored_runs(_text, _text_format));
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
    // The glyphs that glow in one colour, ring by ring.
    struct Group
    {
        QColor color;
        std::vector<Placed> rings[GLOW_RINGS];
        Coverage ring_layers[GLOW_RINGS];
        Coverage layer;
    };
    std::vector<Placed> shadows;
    shadows.reserve(std::size_t(glyphs.size()));
    Coverage shadow_layer;
    std::vector<Group> groups;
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
        if (!outline)
            continue;
        const QColor color = glow_color(glyph.color);
        if (color.alpha() == 0)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.color == color; });
        if (group == groups.end()) {
            groups.emplace_back();
            group = groups.end() - 1;
            group->color = color;
        }
        for (int ring = 0; ring < GLOW_RINGS; ++ring)
            place(group->rings[ring], group->ring_layers[ring], glyph, glyph.origin,
                  2.0 * _outline_size * (ring + 1) / GLOW_RINGS);
    }
    QRect rect = shadow_layer.rect;
    for (const Group &group : groups)
        for (const Coverage &layer : group.ring_layers)
            rect |= layer.rect;
    if (rect.isEmpty())
        return;
    const auto fill = [&](Coverage &layer, const std::vector<Placed> &masks) {
        layer.rect = rect;
        layer.alpha = QImage(rect.size(), QImage::Format_Alpha8);
        layer.alpha.fill(0);
        for (const Placed &placed : masks)
            layer.take(placed.mask, placed.at);
    };
    fill(shadow_layer, shadows);
    // Each ring adds its share of the outline's coverage: full at the text, fading outwards.
    for (Group &group : groups) {
        for (int ring = 0; ring < GLOW_RINGS; ++ring)
            fill(group.ring_layers[ring], group.rings[ring]);
        fill(group.layer, {});
        for (int y = 0; y < rect.height(); ++y) {
            const uchar *from[GLOW_RINGS];
            for (int ring = 0; ring < GLOW_RINGS; ++ring)
                from[ring] = group.ring_layers[ring].alpha.constScanLine(y);
            uchar *to = group.layer.alpha.scanLine(y);
            for (int x = 0; x < rect.width(); ++x) {
                int sum = GLOW_RINGS / 2;
                for (const uchar *row : from)
                    sum += row[x];
                to[x] = uchar(sum / GLOW_RINGS);
            }
        }
    }

    // Each colour's outline over the shadow over nothing, blended as the raster engine blends a
    // filled path of each colour: colour times coverage, then source over.
    const uint shadow_color = qPremultiply(_shadow_color.rgba64()).toArgb32();
    uint shadow_of[256];
    for (uint c = 0; c < 256; ++c)
        shadow_of[c] = shadow ? byte_mul(shadow_color, c) : 0;
    std::vector<std::array<uint, 256>> outline_of(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const uint color = qPremultiply(groups[g].color.rgba64()).toArgb32();
        for (uint c = 0; c < 256; ++c)
            outline_of[g][c] = byte_mul(color, c);
    }
    QImage glow(rect.size(), QImage::Format_ARGB32_Premultiplied);
    glow.fill(0);
    std::vector<const uchar *> o(groups.size());
    for (int y = 0; y < rect.height(); ++y) {
        const uchar *s = shadow_layer.alpha.constScanLine(y);
        for (std::size_t g = 0; g < groups.size(); ++g)
            o[g] = groups[g].layer.alpha.constScanLine(y);
        uint *to = reinterpret_cast<uint *>(glow.scanLine(y));
        for (int x = 0; x < rect.width(); ++x) {
            // Most of the box is bare.
            if (x + 8 <= rect.width()) {
                quint64 bare, ink;
                std::memcpy(&bare, s + x, 8);
                for (const uchar *row : o) {
                    std::memcpy(&ink, row + x, 8);
                    bare |= ink;
                }
                if (!bare) {
                    x += 7;
                    continue;
                }
            }
            uint pixel = shadow_of[s[x]];
            for (std::size_t g = 0; g < groups.size(); ++g) {
                const uchar c = o[g][x];
                if (!c)
                    continue;
                const uint over = outline_of[g][c];
                pixel = over + byte_mul(pixel, qAlpha(~over));
            }
            to[x] = pixel;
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
    // The glyphs' outlines by the colour they glow in.
    QList<QPair<QColor, QPainterPath>> groups;
    for (const PlacedGlyph &glyph : glyphs) {
        const QPainterPath outline = glyph.font.pathForGlyph(glyph.index).translated(glyph.origin);
        path.addPath(outline);
        const QColor color = glow_color(glyph.color);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto &g) { return g.first == color; });
        if (group == groups.end())
            groups.append({color, outline});
        else
            group->second.addPath(outline);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (_shadow_color.alpha() > 0)
        painter.fillPath(path.translated(_shadow_offset), _shadow_color);
    painter.restore();
    if (_outline_size <= 0)
        return;
    // Each colour's rings add up in a layer of their own, which then lies over what is below.
    for (const auto &[color, outline] : std::as_const(groups)) {
        if (color.alpha() == 0)
            continue;
        const QRect device =
            painter.transform()
                .mapRect(outline.boundingRect().adjusted(-_outline_size, -_outline_size, _outline_size, _outline_size))
                .toAlignedRect()
                .adjusted(-1, -1, 1, 1);
        std::vector<int> sum(std::size_t(device.width()) * std::size_t(device.height()), GLOW_RINGS / 2);
        for (int ring = 1; ring <= GLOW_RINGS; ++ring) {
            QPainterPathStroker stroker;
            stroker.setWidth(2.0 * _outline_size * ring / GLOW_RINGS);
            stroker.setJoinStyle(Qt::RoundJoin);
            stroker.setCapStyle(Qt::RoundCap);
            QImage coverage(device.size(), QImage::Format_Alpha8);
            coverage.fill(0);
            QPainter rings(&coverage);
            rings.setRenderHint(QPainter::Antialiasing);
            rings.translate(-device.topLeft());
            rings.setTransform(painter.transform(), true);
            rings.fillPath(stroker.createStroke(outline), Qt::white);
            rings.end();
            for (int y = 0; y < device.height(); ++y) {
                const uchar *from = coverage.constScanLine(y);
                int *to = sum.data() + std::size_t(y) * std::size_t(device.width());
                for (int x = 0; x < device.width(); ++x)
                    to[x] += from[x];
            }
        }
        const uint premultiplied = qPremultiply(color.rgba64()).toArgb32();
        QImage layer(device.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < device.height(); ++y) {
            const int *from = sum.data() + std::size_t(y) * std::size_t(device.width());
            uint *to = reinterpret_cast<uint *>(layer.scanLine(y));
            for (int x = 0; x < device.width(); ++x)
                to[x] = byte_mul(premultiplied, uint(from[x] / GLOW_RINGS));
        }
        painter.save();
        painter.resetTransform();
        painter.drawImage(device.topLeft(), layer);
        painter.restore();
    }
}

} // namespace zk
