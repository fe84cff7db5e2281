#include "ui/glow_text.h"

#include "ui/glow_text_cache.h"
#include "ui/glow_text_layer.h"
#include "ui/overflow_painter.h"
#include "ui/picture_cache.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zk {

GlowText::GlowText(QQuickItem *parent)
    : QQuickItem(parent)
{
    _painter = new GlowTextLayer(this, [this](QPainter &painter) { _painter->set_inked(paint_glow_inked(painter)); },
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

// Adds `n` bytes of `from` into `to`, each sum held at 255: the union of two coverages.
void add_saturated(uchar *to, const uchar *from, int n)
{
    int i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(to + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i), _mm_adds_epu8(a, b));
    }
#endif
    for (; i < n; ++i)
        to[i] = uchar(std::min(255, to[i] + from[i]));
}

// The outline's coverage at a pixel of a ring set: the rounded mean of its rings.
inline uint ring_mean(quint32 rings)
{
    static_assert(GlowTextCache::RINGS == 4);
    const quint32 pairs = (rings & 0x00ff00ff) + ((rings >> 8) & 0x00ff00ff);
    return ((pairs & 0xffff) + (pairs >> 16) + GlowTextCache::RINGS / 2) / GlowTextCache::RINGS;
}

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

#if defined(__SSE2__)
// byte_mul() of four pixels, each by its own coverage (0 to 255 in each 32-bit lane).
inline __m128i byte_mul4(__m128i x, __m128i a)
{
    const __m128i a16 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i channels = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    __m128i lo = _mm_mullo_epi16(_mm_and_si128(x, channels), a16);
    __m128i hi = _mm_mullo_epi16(_mm_srli_epi16(x, 8), a16);
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), half), 8);
    hi = _mm_add_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), half);
    return _mm_or_si128(lo, _mm_andnot_si128(channels, hi));
}

// ring_mean() of four pixels.
inline __m128i ring_mean4(__m128i rings)
{
    const __m128i bytes = _mm_set1_epi32(0x00ff00ff);
    const __m128i pairs = _mm_add_epi32(_mm_and_si128(rings, bytes), _mm_and_si128(_mm_srli_epi32(rings, 8), bytes));
    const __m128i sum = _mm_add_epi32(_mm_and_si128(pairs, _mm_set1_epi32(0xffff)), _mm_srli_epi32(pairs, 16));
    return _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(GlowTextCache::RINGS / 2)), 2);
}
#endif

// One row of the glow: the shadow's coverage `s` in `shadow_color`, and over it each colour's
// rings in its colour. An outline of no coverage leaves what lies below as it is, since a
// product with full coverage gives back the same colour.
void compose_row(const uchar *s, const std::vector<const quint32 *> &rings, uint shadow_color,
                 const std::vector<uint> &colors, quint32 *to, int w)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i shadow = _mm_set1_epi32(int(shadow_color));
    for (; x + 4 <= w; x += 4) {
        int shadow_bytes;
        std::memcpy(&shadow_bytes, s + x, 4);
        __m128i bare = _mm_cvtsi32_si128(shadow_bytes);
        for (const quint32 *row : rings)
            bare = _mm_or_si128(bare, _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x)));
        // Most of the box is bare.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(bare, zero)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + x), zero);
            continue;
        }
        const __m128i coverage =
            _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(shadow_bytes), zero), zero);
        __m128i pixel = byte_mul4(shadow, coverage);
        for (std::size_t g = 0; g < rings.size(); ++g) {
            const __m128i over = byte_mul4(_mm_set1_epi32(int(colors[g])),
                                           ring_mean4(_mm_loadu_si128(reinterpret_cast<const __m128i *>(rings[g] + x))));
            const __m128i rest = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(over, 24));
            pixel = _mm_add_epi32(over, byte_mul4(pixel, rest));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + x), pixel);
    }
#endif
    for (; x < w; ++x) {
        uint pixel = byte_mul(shadow_color, s[x]);
        for (std::size_t g = 0; g < rings.size(); ++g) {
            const uint over = byte_mul(colors[g], ring_mean(rings[g][x]));
            pixel = over + byte_mul(pixel, qAlpha(~over));
        }
        to[x] = pixel;
    }
}

// compose_row() for one colour of outline, whose coverage is `c`, from the glow of each pair of
// shadow and outline coverage in `table` (shadow coverage times 256 plus outline coverage).
void compose_row(const uchar *s, const uchar *c, const std::vector<uint> &table, quint32 *to, int w)
{
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        quint32 shadow_bytes, outline_bytes;
        std::memcpy(&shadow_bytes, s + x, 4);
        std::memcpy(&outline_bytes, c + x, 4);
        // Most of the box is bare.
        if (!(shadow_bytes | outline_bytes)) {
            std::fill_n(to + x, 4, 0u);
            continue;
        }
        for (int i = x; i < x + 4; ++i)
            to[i] = table[std::size_t(s[i]) << 8 | c[i]];
    }
    for (; x < w; ++x)
        to[x] = table[std::size_t(s[x]) << 8 | c[x]];
}

// A premultiplied pixel over another, as the raster engine's source-over lays it.
inline uint over(uint pixel, uint below)
{
    return pixel + byte_mul(below, qAlpha(~pixel));
}

// compose_row() laid straight over the pixels `to`: where the glow is bare they keep what they
// show, and where they show nothing (a picture's fresh pixels, most often) they take the glow.
void compose_over(const uchar *s, const uchar *c, const std::vector<uint> &table, quint32 *to, int w)
{
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        quint32 shadow_bytes, outline_bytes;
        std::memcpy(&shadow_bytes, s + x, 4);
        std::memcpy(&outline_bytes, c + x, 4);
        if (!(shadow_bytes | outline_bytes))
            continue;
        quint32 glow[4];
        for (int i = 0; i < 4; ++i)
            glow[i] = table[std::size_t(s[x + i]) << 8 | c[x + i]];
        quint32 below[4];
        std::memcpy(below, to + x, sizeof below);
        if (!(below[0] | below[1] | below[2] | below[3])) {
            std::memcpy(to + x, glow, sizeof glow);
            continue;
        }
        for (int i = 0; i < 4; ++i)
            to[x + i] = over(glow[i], below[i]);
    }
    for (; x < w; ++x)
        to[x] = over(table[std::size_t(s[x]) << 8 | c[x]], to[x]);
}

// The painter's image when the glow may be laid straight into its pixels, as drawing an image
// there would: premultiplied pixels one to a unit, painted over with no clip, opacity or other
// mode, and held by nothing else.
QImage *blend_target(QPainter &painter)
{
    QPaintDevice *device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    if (image->format() != QImage::Format_ARGB32_Premultiplied || image->devicePixelRatio() != 1.0
        || !image->isDetached())
        return nullptr;
    if (painter.hasClipping() || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->systemClip().isEmpty())
        return nullptr;
    return image;
}

// The glow of every pair of shadow and outline coverage for one pair of colours, made once for
// the colours a thread paints in last: a label keeps its colours from frame to frame.
const std::vector<uint> &glow_table(uint shadow_color, uint color)
{
    struct Table
    {
        uint shadow_color = 0;
        uint color = 0;
        std::vector<uint> glow;
    };
    thread_local Table table;
    if (table.glow.empty() || table.shadow_color != shadow_color || table.color != color) {
        table.shadow_color = shadow_color;
        table.color = color;
        table.glow.resize(256 * 256);
        for (uint s = 0; s < 256; ++s) {
            const uint below = byte_mul(shadow_color, s);
            for (uint c = 0; c < 256; ++c) {
                const uint over = byte_mul(color, c);
                table.glow[s << 8 | c] = over + byte_mul(below, qAlpha(~over));
            }
        }
    }
    return table.glow;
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

// The layers a paint adds its glyphs into and the picture it composes, kept for the next paint
// on the same thread: a score repaints every frame at the same size.
struct Scratch
{
    std::vector<uchar> shadow;
    // A one-colour glow's outline coverage, and its rings' union where two glyphs' rings meet.
    std::vector<uchar> outline;
    std::vector<quint32> meeting;
    // A glow of several colours: each colour's rings.
    std::vector<std::vector<quint32>> rings;
    std::vector<quint32> glow;

    // Past this, a paint lets its buffers go rather than hold them for a label this large.
    static constexpr std::size_t KEPT_BYTES = 4u << 20;

    std::size_t bytes() const
    {
        std::size_t total = shadow.capacity() + outline.capacity() + 4 * meeting.capacity() + 4 * glow.capacity();
        for (const auto &layer : rings)
            total += 4 * layer.capacity();
        return total;
    }
};

// Rows the raster engine blends on the calling thread in one call.
constexpr int BLEND_BAND = 64;

} // namespace

std::optional<QRect> GlowText::paint_glow_inked(QPainter &painter) const
{
    const QString shown = shown_text(_text, _text_format);
    const QList<PlacedGlyph> glyphs =
        laid_out_glyphs(shown, _font, size(), _horizontal_alignment, _vertical_alignment, _wrap_mode, _elide,
                        colored_runs(_text, _text_format));
    if (glyphs.isEmpty())
        return QRect();
    const QTransform transform = painter.transform();
    if (transform.type() > QTransform::TxScale) {
        paint_glow_paths(painter, glyphs);
        return std::nullopt;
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
    // The glyphs that glow in one colour, each with its rings.
    struct Group
    {
        QColor color;
        std::vector<Placed> rings;
    };
    std::vector<Placed> shadows;
    shadows.reserve(std::size_t(glyphs.size()));
    std::vector<Group> groups;
    QRect rect;
    GlowTextCache &cache = GlowTextCache::shared();
    const auto place = [&](std::vector<Placed> &into, GlowTextCache::Mask mask, QPoint pixel) {
        if (mask.coverage.isNull())
            return;
        rect |= QRect(pixel + mask.offset, mask.coverage.size());
        into.push_back({std::move(mask), pixel});
    };
    for (const PlacedGlyph &glyph : glyphs) {
        QPoint pixel, phase;
        if (shadow) {
            split(transform.map(glyph.origin + _shadow_offset), pixel, phase);
            place(shadows, cache.mask(glyph.font, glyph.index, 0, sx, sy, phase), pixel);
        }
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
        split(transform.map(glyph.origin), pixel, phase);
        place(group->rings, cache.rings(glyph.font, glyph.index, _outline_size, sx, sy, phase), pixel);
    }
    if (rect.isEmpty())
        return QRect();

    thread_local Scratch scratch;
    const int w = rect.width();
    const int h = rect.height();
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    const auto take = [&](uchar *layer, int bytes_per_pixel, const Placed &placed) {
        const QImage &coverage = placed.mask.coverage;
        const QPoint origin = placed.at + placed.mask.offset - rect.topLeft();
        const int row = coverage.width() * bytes_per_pixel;
        for (int y = 0; y < coverage.height(); ++y)
            add_saturated(layer + (std::size_t(origin.y() + y) * std::size_t(w) + std::size_t(origin.x())) * bytes_per_pixel,
                          coverage.constScanLine(y), row);
    };
    scratch.shadow.assign(pixels, 0);
    for (const Placed &placed : shadows)
        take(scratch.shadow.data(), 1, placed);
    // Each colour's outline over the shadow over nothing, blended as the raster engine blends a
    // filled path of each colour: colour times coverage, then source over.
    const uint shadow_color = shadow ? qPremultiply(_shadow_color.rgba64()).toArgb32() : 0;
    std::vector<uint> colors(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        colors[g] = qPremultiply(groups[g].color.rgba64()).toArgb32();
    if (groups.size() <= 1) {
        // Where one glyph's rings lie alone the outline is their mean, kept with them; where two
        // glyphs' rings meet it is the mean of the rings' union, made here.
        scratch.outline.assign(pixels, 0);
        const std::vector<Placed> none;
        const std::vector<Placed> &rings = groups.empty() ? none : groups[0].rings;
        const auto area = [&](const Placed &placed) {
            return QRect(placed.at + placed.mask.offset - rect.topLeft(), placed.mask.coverage.size());
        };
        for (const Placed &placed : rings) {
            const QRect at = area(placed);
            for (int y = 0; y < at.height(); ++y)
                add_saturated(scratch.outline.data() + std::size_t(at.y() + y) * std::size_t(w) + std::size_t(at.x()),
                              placed.mask.mean.constScanLine(y), at.width());
        }
        for (std::size_t i = 0; i < rings.size(); ++i) {
            for (std::size_t j = i + 1; j < rings.size(); ++j) {
                const QRect meet = area(rings[i]) & area(rings[j]);
                if (meet.isEmpty())
                    continue;
                const int mw = meet.width();
                scratch.meeting.assign(std::size_t(mw) * std::size_t(meet.height()), 0);
                for (const Placed &placed : rings) {
                    const QRect at = area(placed);
                    const QRect part = at & meet;
                    if (part.isEmpty())
                        continue;
                    for (int y = part.top(); y <= part.bottom(); ++y)
                        add_saturated(reinterpret_cast<uchar *>(scratch.meeting.data() + std::size_t(y - meet.top()) * std::size_t(mw)
                                                                + std::size_t(part.left() - meet.left())),
                                      placed.mask.coverage.constScanLine(y - at.top())
                                          + GlowTextCache::RINGS * (part.left() - at.left()),
                                      GlowTextCache::RINGS * part.width());
                }
                for (int y = 0; y < meet.height(); ++y) {
                    const quint32 *from = scratch.meeting.data() + std::size_t(y) * std::size_t(mw);
                    uchar *to = scratch.outline.data() + std::size_t(meet.top() + y) * std::size_t(w) + std::size_t(meet.left());
                    for (int x = 0; x < mw; ++x)
                        to[x] = uchar(ring_mean(from[x]));
                }
            }
        }
        const std::vector<uint> &table = glow_table(shadow_color, colors.empty() ? 0 : colors[0]);
        if (QImage *target = blend_target(painter)) {
            const QRect onto = rect & target->rect();
            for (int y = onto.top(); y <= onto.bottom(); ++y) {
                const std::size_t start =
                    std::size_t(y - rect.top()) * std::size_t(w) + std::size_t(onto.left() - rect.left());
                compose_over(scratch.shadow.data() + start, scratch.outline.data() + start, table,
                             reinterpret_cast<quint32 *>(target->scanLine(y)) + onto.left(), onto.width());
            }
            if (scratch.bytes() > Scratch::KEPT_BYTES)
                scratch = Scratch();
            return rect;
        }
        scratch.glow.resize(pixels);
        for (int y = 0; y < h; ++y) {
            const std::size_t start = std::size_t(y) * std::size_t(w);
            compose_row(scratch.shadow.data() + start, scratch.outline.data() + start, table,
                        scratch.glow.data() + start, w);
        }
    } else {
        scratch.glow.resize(pixels);
        if (scratch.rings.size() < groups.size())
            scratch.rings.resize(groups.size());
        for (std::size_t g = 0; g < groups.size(); ++g) {
            scratch.rings[g].assign(pixels, 0);
            for (const Placed &placed : groups[g].rings)
                take(reinterpret_cast<uchar *>(scratch.rings[g].data()), GlowTextCache::RINGS, placed);
        }
        std::vector<const quint32 *> rows(groups.size());
        for (int y = 0; y < h; ++y) {
            const std::size_t start = std::size_t(y) * std::size_t(w);
            for (std::size_t g = 0; g < groups.size(); ++g)
                rows[g] = scratch.rings[g].data() + start;
            compose_row(scratch.shadow.data() + start, rows, shadow_color, colors, scratch.glow.data() + start, w);
        }
    }
    const QImage glow(reinterpret_cast<const uchar *>(scratch.glow.data()), w, h, w * 4,
                      QImage::Format_ARGB32_Premultiplied);
    painter.save();
    painter.resetTransform();
    // In bands low enough that the raster engine blends each on this thread: handing a taller
    // image to its pool of threads costs more in waking them than the blend itself.
    for (int y = 0; y < h; y += BLEND_BAND)
        painter.drawImage(rect.topLeft() + QPoint(0, y), glow, QRect(0, y, w, std::min(BLEND_BAND, h - y)));
    painter.restore();
    if (scratch.bytes() > Scratch::KEPT_BYTES)
        scratch = Scratch();
    return rect;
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
