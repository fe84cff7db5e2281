/*
 * Draws anti-aliased coverage masks of single glyphs and keeps them in one process-wide hash, so a
 * glyph already drawn with the same face, size, stroke, scale and phase costs only a lookup. Both
 * public requests build a key and hand find_or_make() a closure that draws on a miss. A ring set
 * is assembled from several plain stroked masks, which are packed into one picture. One mutex
 * guards the hash and its running weight, but drawing happens outside it.
 */
#include "ui/glow_text_cache.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

namespace zk {

namespace {

// Scales and stroke widths are compared in fixed point, fine enough that a scale which differs
// less does not move any edge by a visible fraction of a pixel.
qint64 fixed(qreal value)
{
    // Steps of 1/4096: a stroke width of 1.5 becomes 6144. Rounding lets values that differ only
    // by floating-point noise compare and hash as equal integers.
    return qint64(std::llround(value * 4096.0));
}

} // namespace

// Style name, weight and style stay out of the hash, so faces of one family may collide here; the
// key's operator== tells them apart.
size_t qHash(const GlowTextCache::Key &key, size_t seed)
{
    return qHashMulti(seed, key.glyph, key.stroke, key.rings, key.sx, key.sy, key.phase.x(), key.phase.y(), key.pixel_size,
                      key.family);
}

GlowTextCache &GlowTextCache::shared()
{
    static GlowTextCache cache;
    return cache;
}

template <typename Make>
GlowTextCache::Mask GlowTextCache::find_or_make(Key key, int weight, Make &&make)
{
    {
        QMutexLocker lock(&_mutex);
        const auto found = _masks.constFind(key);
        if (found != _masks.constEnd())
            return *found;
    }
    // Drawn outside the lock: two painters that miss the same glyph at once draw it twice,
    // which is cheaper than making every other painter wait.
    Mask made = make();
    QMutexLocker lock(&_mutex);
    // Eviction drops everything at once: at weight 1022 a ring set of 4 would reach 1026, over
    // 1024, so the hash is emptied and restarts at 4. Masks already handed out stay valid, because
    // QImage shares its pixels by reference count.
    if (_weight + weight > CAPACITY) {
        _masks.clear();
        _weight = 0;
    }
    // Another painter may have stored the same key while this one drew, and insert() then replaces
    // that entry, so its weight must not be counted twice.
    if (!_masks.contains(key))
        _weight += weight;
    _masks.insert(std::move(key), made);
    return made;
}

GlowTextCache::Mask GlowTextCache::mask(const QRawFont &font, quint32 glyph, qreal stroke_width, qreal sx, qreal sy,
                                        QPoint phase)
{
    Key key{font.familyName(), font.styleName(), fixed(font.pixelSize()), font.weight(), int(font.style()),
            glyph,             fixed(stroke_width), false,               fixed(sx),     fixed(sy),
            phase};
    return find_or_make(std::move(key), 1, [&] { return render(font, glyph, stroke_width, sx, sy, phase); });
}

GlowTextCache::Mask GlowTextCache::rings(const QRawFont &font, quint32 glyph, qreal outline_size, qreal sx, qreal sy,
                                         QPoint phase)
{
    // The stroke field holds the outline size here; the true flag keeps a ring set of size 3 apart
    // from a single mask stroked 3 wide.
    Key key{font.familyName(), font.styleName(), fixed(font.pixelSize()), font.weight(), int(font.style()),
            glyph,             fixed(outline_size), true,                fixed(sx),     fixed(sy),
            phase};
    return find_or_make(std::move(key), RINGS,
                        [&] { return render_rings(font, glyph, outline_size, sx, sy, phase); });
}


GlowTextCache::Mask GlowTextCache::render(const QRawFont &font, quint32 glyph, qreal stroke_width, qreal sx, qreal sy,
                                          QPoint phase)
{
    QPainterPath path = font.pathForGlyph(glyph);
    // The stroke is made before scaling, so its width is in the font's units and grows with sx and
    // sy. It replaces the filled shape and straddles the glyph's edge, half of the width reaching
    // outwards.
    if (stroke_width > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(stroke_width);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        path = stroker.createStroke(path);
    }
    const QPointF at(qreal(phase.x()) / PHASE_STEPS, qreal(phase.y()) / PHASE_STEPS);
    path = QTransform(sx, 0, 0, sy, at.x(), at.y()).map(path);
    const QRectF bounds = path.boundingRect();
    if (path.isEmpty() || bounds.isEmpty())
        return {};
    // One spare pixel each way for the anti-aliased edge.
    const QPoint top_left(int(std::floor(bounds.left())) - 1, int(std::floor(bounds.top())) - 1);
    // Bounds from 0.3 to 7.6 across give left -1 and right 9, a mask 10 pixels wide.
    const QPoint bottom_right(int(std::ceil(bounds.right())) + 1, int(std::ceil(bounds.bottom())) + 1);
    Mask mask;
    mask.offset = top_left;
    mask.coverage = QImage(bottom_right.x() - top_left.x(), bottom_right.y() - top_left.y(), QImage::Format_Alpha8);
    // A new QImage holds uninitialised pixels, and the painter only blends onto them.
    mask.coverage.fill(0);
    QPainter painter(&mask.coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-top_left);
    painter.fillPath(path, Qt::white);
    return mask;
}

GlowTextCache::Mask GlowTextCache::render_rings(const QRawFont &font, quint32 glyph, qreal outline_size, qreal sx,
                                                qreal sy, QPoint phase)
{
    Mask each[RINGS];
    QRect bounds;
    for (int ring = 0; ring < RINGS; ++ring) {
        // For an outline size of 6 the strokes are 3, 6, 9 and 12 wide, reaching 1.5, 3, 4.5 and 6
        // outwards.
        each[ring] = render(font, glyph, 2.0 * outline_size * (ring + 1) / RINGS, sx, sy, phase);
        if (!each[ring].coverage.isNull())
            bounds |= QRect(each[ring].offset, each[ring].coverage.size());
    }
    if (bounds.isEmpty())
        return {};
    static_assert(RINGS == 4, "a ring set keeps one ring in each byte of a 32-bit pixel");
    Mask set;
    set.offset = bounds.topLeft();
    // The 32-bit format serves only as four bytes a pixel; they are written and read one by one,
    // never as a colour.
    set.coverage = QImage(bounds.size(), QImage::Format_ARGB32);
    set.coverage.fill(0);
    for (int ring = 0; ring < RINGS; ++ring) {
        const QImage &coverage = each[ring].coverage;
        if (coverage.isNull())
            continue;
        const QPoint at = each[ring].offset - bounds.topLeft();
        for (int y = 0; y < coverage.height(); ++y) {
            const uchar *from = coverage.constScanLine(y);
            // Ring 2 of a mask lying 3 pixels in starts at byte 4 * 3 + 2 = 14 and goes on at 18,
            // 22 and so on.
            uchar *to = set.coverage.scanLine(at.y() + y) + RINGS * at.x() + ring;
            for (int x = 0; x < coverage.width(); ++x)
                to[RINGS * x] = from[x];
        }
    }
    set.mean = QImage(bounds.size(), QImage::Format_Alpha8);
    for (int y = 0; y < bounds.height(); ++y) {
        const uchar *from = set.coverage.constScanLine(y);
        uchar *to = set.mean.scanLine(y);
        for (int x = 0; x < bounds.width(); ++x) {
            // Starting at half the divisor rounds to nearest: rings 0, 0, 100 and 255 give 357 / 4
            // = 89. Four full rings give 1022 / 4 = 255, which still fits a byte.
            int sum = RINGS / 2;
            for (int ring = 0; ring < RINGS; ++ring)
                sum += from[RINGS * x + ring];
            to[x] = uchar(sum / RINGS);
        }
    }
    return set;
}

// Returns the weight, not the number of entries: one ring set alone reports 4.
int GlowTextCache::size() const
{
    QMutexLocker lock(&_mutex);
    return _weight;
}

void GlowTextCache::clear()
{
    QMutexLocker lock(&_mutex);
    _masks.clear();
    _weight = 0;
}

} // namespace zk
