#pragma once

#include "ui/overflow_painter.h"

namespace zk {

// The painted layer of a glowing label. Under the software renderer, shown one texture pixel to a
// window pixel, its picture goes to the window in bands of at most BAND rows: the raster engine
// hands a taller image to its pool of threads, and waking them costs a frame more than the blend
// of a label's glow itself.
class GlowTextLayer : public OverflowPainter
{
    Q_OBJECT

public:
    using OverflowPainter::OverflowPainter;

    static constexpr int BAND = 64;

protected:
    QSGNode *updatePaintNode(QSGNode *old_node, UpdatePaintNodeData *data) override;

private:
    // The picture is shown unscaled, which the raster engine does at whole window pixels, so
    // bands meet without a seam.
    bool shown_one_to_one(QSize pixels) const;
};

} // namespace zk
