#include "ui/backdrop_rows.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <memory>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#define ZK_RELEASABLE_PAGES 1
#endif

namespace zk {

namespace {

// The whole picture's pixels, in memory that only becomes resident where it is written and that
// gives back what is no longer needed, so painting band by band never holds the whole picture.
class BandBuffer
{
public:
    explicit BandBuffer(qsizetype bytes)
        : _bytes(bytes)
    {
#ifdef ZK_RELEASABLE_PAGES
        void *pages = mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages != MAP_FAILED) {
            _data = static_cast<uchar *>(pages);
            _page = qsizetype(sysconf(_SC_PAGESIZE));
            return;
        }
#endif
        _fallback = std::make_unique_for_overwrite<uchar[]>(size_t(bytes));
        _data = _fallback.get();
    }

    ~BandBuffer()
    {
#ifdef ZK_RELEASABLE_PAGES
        if (!_fallback)
            munmap(_data, size_t(_bytes));
#endif
    }

    BandBuffer(const BandBuffer &) = delete;
    BandBuffer &operator=(const BandBuffer &) = delete;

    uchar *data() { return _data; }

    // Gives back the whole pages within bytes [from, to); they read as anything afterwards and
    // become resident again only when written.
    void release(qsizetype from, qsizetype to)
    {
#ifdef ZK_RELEASABLE_PAGES
        if (_fallback || _page <= 0)
            return;
        const qsizetype first = (from + _page - 1) / _page * _page;
        const qsizetype last = to / _page * _page;
        if (last > first)
            madvise(_data + first, size_t(last - first), MADV_DONTNEED);
#else
        Q_UNUSED(from);
        Q_UNUSED(to);
#endif
    }

private:
    qsizetype _bytes;
    uchar *_data = nullptr;
    std::unique_ptr<uchar[]> _fallback;
    qsizetype _page = 0;
};

} // namespace

BackdropRows BackdropRows::paint(QSize pixels, const std::function<void(QPainter &)> &draw)
{
    BackdropRows out;
    if (pixels.isEmpty())
        return out;
    const int width = pixels.width();
    const int height = pixels.height();
    const qsizetype row_bytes = qsizetype(width) * 4;
    BandBuffer buffer(row_bytes * height);
    QImage whole(buffer.data(), width, height, row_bytes, QImage::Format_RGB32);
    // The runs' rows are gathered at the top of the buffer itself: run k's row goes to row k,
    // which is never below the row it comes from, so no row is overwritten before it is read.
    int runs = 0;
    QList<int> starts;
    for (int top = 0; top < height; top += BAND_ROWS) {
        const int bottom = std::min(height, top + BAND_ROWS);
        for (int y = top; y < bottom; ++y) {
            auto *row = reinterpret_cast<QRgb *>(buffer.data() + y * row_bytes);
            std::fill(row, row + width, qRgb(0, 0, 0));
        }
        {
            QPainter painter(&whole);
            painter.setClipRect(QRect(0, top, width, bottom - top));
            draw(painter);
        }
        for (int y = top; y < bottom; ++y) {
            const uchar *row = buffer.data() + y * row_bytes;
            if (runs > 0 && std::memcmp(row, buffer.data() + (runs - 1) * row_bytes, size_t(row_bytes)) == 0)
                continue;
            if (y != runs)
                std::memcpy(buffer.data() + runs * row_bytes, row, size_t(row_bytes));
            starts.append(y);
            ++runs;
        }
        buffer.release(qsizetype(runs) * row_bytes, qsizetype(bottom) * row_bytes);
    }
    out._size = pixels;
    out._starts = std::move(starts);
    out._rows = QImage(width, runs, QImage::Format_RGB32);
    for (int y = 0; y < runs; ++y)
        std::memcpy(out._rows.scanLine(y), buffer.data() + y * row_bytes, size_t(row_bytes));
    return out;
}

int BackdropRows::run_end(int index) const
{
    return index + 1 < _starts.size() ? _starts[index + 1] : _size.height();
}

QImage BackdropRows::expanded() const
{
    QImage whole(_size, QImage::Format_RGB32);
    for (int run = 0; run < run_count(); ++run) {
        for (int y = run_start(run); y < run_end(run); ++y)
            std::memcpy(whole.scanLine(y), _rows.constScanLine(run), size_t(_rows.bytesPerLine()));
    }
    return whole;
}

} // namespace zk
