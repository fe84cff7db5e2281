#include "ui/backdrop_node.h"

#include "ui/backdrop_rows.h"

#include <QMatrix4x4>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace zk {

namespace {

// The rows' texture shared by one image node per run.
class TexturedRowsNode : public QSGNode
{
public:
    TexturedRowsNode(QQuickWindow &view, const BackdropRows &rows, QSize rounded)
        : _texture(view.createTextureFromImage(rows.rows(), QQuickWindow::TextureIsOpaque))
    {
        const double unit = double(rounded.height()) / rows.size().height();
        for (int run = 0; run < rows.run_count(); ++run) {
            QSGImageNode *node = view.createImageNode();
            node->setTexture(_texture.get());
            // A run samples its one row only; smoothing would blend in the next run's row.
            node->setFiltering(QSGTexture::Nearest);
            node->setSourceRect(QRectF(0, run, rows.size().width(), 1));
            node->setRect(QRectF(0, rows.run_start(run) * unit, rounded.width(),
                                 (rows.run_end(run) - rows.run_start(run)) * unit));
            appendChildNode(node);
        }
    }

    ~TexturedRowsNode() override
    {
        // The runs go before the texture they draw from.
        while (QSGNode *run = firstChild()) {
            removeChildNode(run);
            delete run;
        }
    }

    TexturedRowsNode(const TexturedRowsNode &) = delete;
    TexturedRowsNode &operator=(const TexturedRowsNode &) = delete;

private:
    std::unique_ptr<QSGTexture> _texture;
};

// Where a picture of `count` pixels lands along one axis of the window: from `origin` over
// `extent` window pixels. A window pixel shows the picture's pixel under its centre.
struct Axis
{
    Axis(double origin, double extent, int count)
        : origin(origin)
        , step(extent / count)
        , count(count)
        , first(int(std::ceil(origin - 0.5)))
        , last(int(std::ceil(origin + extent - 0.5)) - 1)
    {
    }

    int source(int pixel) const { return std::clamp(int(std::floor((pixel + 0.5 - origin) / step)), 0, count - 1); }
    // Each window pixel shows the picture's pixel at the same distance from the start.
    bool is_one_to_one() const { return step == 1.0 && origin == std::round(origin); }

    double origin;
    double step;
    int count;
    int first;
    int last;
};

// The software renderer's node: it hands over a painter on the window's pixels and the region
// to paint again, which is usually a few items' worth, or the whole window while a screen fades.
class PaintedRowsNode : public QSGRenderNode
{
public:
    PaintedRowsNode(QQuickWindow &view, const BackdropRows &rows, QSize rounded)
        : _view(&view)
        , _rows(rows)
        , _rounded(rounded)
    {
        _run_of_row.reserve(rows.size().height());
        for (int run = 0; run < rows.run_count(); ++run)
            _run_of_row.insert(_run_of_row.end(), size_t(rows.run_end(run) - rows.run_start(run)), run);
    }

    void render(const RenderState *state) override
    {
        auto *painter = static_cast<QPainter *>(
            _view->rendererInterface()->getResource(_view, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        const QTransform transform = matrix() ? matrix()->toTransform() : QTransform();
        const QRect bounds = transform.mapRect(rect()).toAlignedRect();
        const QRegion *given = state->clipRegion();
        const QRegion clip = given && !given->isEmpty() ? *given & bounds : QRegion(bounds);
        if (!copy_into(*painter, transform, clip))
            draw_runs(*painter, transform, clip);
    }

    RenderingFlags flags() const override
    {
        RenderingFlags flags = BoundedRectRendering;
        if (inheritedOpacity() >= 1.0)
            flags |= OpaqueRendering;
        return flags;
    }

    QRectF rect() const override { return QRectF(QPointF(0, 0), QSizeF(_rounded)); }

private:
    // Copies the rows straight into the window's pixels, where they land one to one on a format
    // that keeps an opaque pixel as it is; false leaves it to draw_runs().
    bool copy_into(QPainter &painter, const QTransform &transform, const QRegion &clip) const
    {
        QPaintDevice *device = painter.device();
        if (!device || device->devType() != QInternal::Image || transform.type() > QTransform::TxScale
            || transform.m11() <= 0 || transform.m22() <= 0 || inheritedOpacity() < 1.0)
            return false;
        auto *image = static_cast<QImage *>(device);
        // A shared image would change under its other holders too (a grab, a copy being flushed).
        if (!image->isDetached())
            return false;
        const QImage::Format format = image->format();
        if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
            && format != QImage::Format_ARGB32_Premultiplied)
            return false;
        // The clip comes in whole units, which a whole pixel ratio maps onto whole pixels.
        const double ratio = image->devicePixelRatio();
        const int scale = int(std::lround(ratio));
        if (ratio != scale || scale < 1)
            return false;
        const Axis across(transform.dx() * scale, transform.m11() * scale * _rounded.width(), _rows.size().width());
        const Axis down(transform.dy() * scale, transform.m22() * scale * _rounded.height(), _rows.size().height());
        const QRect area = QRect(QPoint(across.first, down.first), QPoint(across.last, down.last)) & image->rect();
        const QImage &rows = _rows.rows();
        std::vector<int> columns;
        // The painter writes as it goes, so nothing it holds is overwritten; its own bits() would
        // detach the window's image under it, so the rows go through constScanLine.
        for (const QRect &part : clip) {
            const QRect target = QRect(part.topLeft() * scale, part.size() * scale) & area;
            if (target.isEmpty())
                continue;
            const bool one_to_one = across.is_one_to_one();
            if (!one_to_one) {
                columns.resize(size_t(target.width()));
                for (int x = target.left(); x <= target.right(); ++x)
                    columns[size_t(x - target.left())] = across.source(x);
            }
            for (int y = target.top(); y <= target.bottom(); ++y) {
                const auto *from = reinterpret_cast<const QRgb *>(rows.constScanLine(_run_of_row[size_t(down.source(y))]));
                auto *to = reinterpret_cast<QRgb *>(const_cast<uchar *>(image->constScanLine(y))) + target.left();
                if (one_to_one) {
                    std::memcpy(to, from + across.source(target.left()), size_t(target.width()) * 4);
                } else {
                    for (size_t x = 0; x < columns.size(); ++x)
                        to[x] = from[columns[x]];
                }
            }
        }
        return true;
    }

    void draw_runs(QPainter &painter, const QTransform &transform, const QRegion &clip) const
    {
        painter.setClipRegion(clip);
        painter.setTransform(transform);
        painter.setOpacity(inheritedOpacity());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const double unit = double(_rounded.height()) / _rows.size().height();
        for (int run = 0; run < _rows.run_count(); ++run) {
            const QRectF target(0, _rows.run_start(run) * unit, _rounded.width(),
                                (_rows.run_end(run) - _rows.run_start(run)) * unit);
            painter.drawImage(target, _rows.rows(), QRectF(0, run, _rows.size().width(), 1));
        }
    }

    QQuickWindow *_view;
    BackdropRows _rows;
    QSize _rounded;
    // The run that shows each row of the picture.
    std::vector<int> _run_of_row;
};

} // namespace

QSGNode *make_backdrop_node(QQuickWindow &view, const BackdropRows &rows, QSize rounded)
{
    if (view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return new PaintedRowsNode(view, rows, rounded);
    return new TexturedRowsNode(view, rows, rounded);
}

} // namespace zk
