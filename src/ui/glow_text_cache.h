#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QString>


namespace zk {

// Coverage masks of single glyphs, filled or stroked, as the raster engine draws them at one
// device scale and sub-pixel phase. A glowing label's glow is the union of its glyphs' masks,
// so a label whose text changes reuses the masks of the glyphs it showed before and strokes no
// outline again. Shared by every glowing label, which may paint on the render thread.
class GlowTextCache
{
public:
    // Sub-pixel phases are kept in steps of 1/PHASE_STEPS of a device pixel.
    static constexpr int PHASE_STEPS = 256;
    // Past this many masks the cache starts again, so text that never repeats stays bounded. A
    // glyph's set of rings counts as RINGS masks.
    static constexpr int CAPACITY = 1024;
    // An outline fades out in this many rings, each one byte of a ring set's pixel.
    static constexpr int RINGS = 4;

    struct Mask
    {
        // Format_Alpha8 coverage, or for a ring set RINGS bytes a pixel, ring by ring from the
        // innermost; null for a glyph without ink.
        QImage coverage;
        // Where the mask's top-left lies from the device pixel the glyph origin fell into.
        QPoint offset;
        // For a ring set, the rounded mean of its rings at each pixel (Format_Alpha8): the
        // outline where no other glyph's rings reach.
        QImage mean;
    };

    static GlowTextCache &shared();

    // The glyph's outline filled (stroke_width 0) or stroked that wide with round joins and
    // caps, scaled by sx and sy, its origin `phase` (0..PHASE_STEPS-1 each way) steps into the
    // pixel.
    Mask mask(const QRawFont &font, quint32 glyph, qreal stroke_width, qreal sx, qreal sy, QPoint phase);
    // The glyph's masks stroked 2 * outline_size * (ring + 1) / RINGS wide, ring 0 to RINGS - 1,
    // in one picture over the widest one's pixels: a label lays all of them at the same place.
    Mask rings(const QRawFont &font, quint32 glyph, qreal outline_size, qreal sx, qreal sy, QPoint phase);

    int size() const;
    void clear();

private:
    // The font by its face and size rather than as a raw font, whose engine belongs to the thread
    // that made it; a label may be painted on the render thread and the cache outlives both.
    struct Key
    {
        QString family;
        QString style_name;
        qint64 pixel_size = 0;
        int weight = 0;
        int style = 0;
        quint32 glyph = 0;
        qint64 stroke = 0;
        bool rings = false;
        qint64 sx = 0;
        qint64 sy = 0;
        QPoint phase;

        bool operator==(const Key &other) const
        {
            return glyph == other.glyph && stroke == other.stroke && rings == other.rings && sx == other.sx && sy == other.sy &&
                   phase == other.phase && pixel_size == other.pixel_size && weight == other.weight &&
                   style == other.style && family == other.family && style_name == other.style_name;
        }
    };
    friend size_t qHash(const Key &key, size_t seed);

    static Mask render(const QRawFont &font, quint32 glyph, qreal stroke_width, qreal sx, qreal sy, QPoint phase);
    static Mask render_rings(const QRawFont &font, quint32 glyph, qreal outline_size, qreal sx, qreal sy,
                             QPoint phase);
    // A template, so a hit (the common case at every paint) allocates nothing.
    template <typename Make>
    Mask find_or_make(Key key, int weight, Make &&make);

    mutable QMutex _mutex;
    QHash<Key, Mask> _masks;
    // Masks held, a ring set counting as RINGS.
    int _weight = 0;
};

} // namespace zk
