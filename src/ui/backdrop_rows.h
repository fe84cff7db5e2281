#pragma once

#include <QImage>
#include <QList>
#include <QSize>

#include <functional>

class QPainter;

namespace zk {

// An opaque picture kept as its runs of equal rows: one row of pixels per run and where each run
// starts. The backdrop's shading changes slowly down the window, so most of its rows repeat the
// row above: its runs hold a fraction of the whole picture, and each run drawn as its row
// stretched down the run's height shows the picture exactly.
class BackdropRows
{
public:
    // Rows painted per band: the most of the whole picture that is ever in memory while painting.
    static constexpr int BAND_ROWS = 64;

    BackdropRows() = default;

    // Paints an opaque picture of `pixels` with `draw`, which gets a painter on the whole picture
    // (starting on black pixels), band by band: each band is the same painting clipped to the
    // band, so each pixel is what painting the picture whole gives it. Only the runs are kept.
    static BackdropRows paint(QSize pixels, const std::function<void(QPainter &)> &draw);

    // The whole picture's size in pixels; empty when nothing was painted.
    QSize size() const { return _size; }
    // One row per run, top to bottom.
    const QImage &rows() const { return _rows; }
    int run_count() const { return int(_starts.size()); }
    // The picture's rows [run_start, run_end) repeat row `index` of rows().
    int run_start(int index) const { return _starts[index]; }
    int run_end(int index) const;
    // The whole picture again.
    QImage expanded() const;

private:
    QSize _size;
    QImage _rows;
    QList<int> _starts;
};

} // namespace zk
