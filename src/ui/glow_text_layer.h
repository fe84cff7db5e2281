#pragma once

#include "ui/overflow_painter.h"

#include <QRect>

#include <optional>

namespace zk {

// The painted layer of a glowing label. Under the software renderer, shown one texture pixel to a
// window pixel, only the part of its picture that the glow inked goes to the window, in bands of
// at most BAND rows: the raster engine hands a taller image to its pool of threads, and waking
// them costs a frame more than the blend of a label's glow itself.
class GlowTextLayer : public OverflowPainter
{
    Q_OBJECT

public:
    using OverflowPainter::OverflowPainter;

    static constexpr int BAND = 64;

    // Called by the owner's paint with the picture's pixels it inked (unknown: maybe all).
    void set_inked(const std::optional<QRect> &inked) { _inked = inked; }

protected:
    QSGNode *updatePaintNode(QSGNode *old_node, UpdatePaintNodeData *data) override;

private:
    // The picture is shown unscaled, which the raster engine does at whole window pixels, so
    // bands meet without a seam.
    bool shown_one_to_one(QSize pixels) const;

    std::optional<QRect> _inked;
};

} // namespace zk
