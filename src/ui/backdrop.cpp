/*
 * Paints the gradient, colour spots and grid, and shows them through a scene node built from runs
 * of equal rows. A size change starts the painting on a pool thread and leaves a shared record in
 * _ahead. updatePaintNode takes that record and waits for it, or paints the rows itself when there
 * is none for the pixel size it needs. Both routes use the same static function, and the worker
 * gets copies of its inputs, so it reads nothing from the item.
 */
#include "ui/backdrop.h"

#include "ui/backdrop_node.h"
#include "ui/drawing.h"
#include "ui/ui_tokens.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <cmath>
#include <memory>
#include <mutex>

namespace zk {

const std::array<BackdropGlow, 3> Backdrop::GLOWS = {{
    {{0.95, 0.0}, 0.8, UiTokens::PINK, 0.28},
    {{0.0, 0.5}, 0.7, UiTokens::CYAN, 0.18},
    {{0.9, 1.0}, 0.75, UiTokens::PURPLE, 0.3},
}};

namespace {

QImage glow_image(const BackdropGlow &glow)
{
    const int side = Backdrop::GLOW_IMAGE_SIZE;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the translucent gradient is blended over what is
    // there.
    image.fill(Qt::transparent);
    QRadialGradient gradient(QPointF(side / 2.0, side / 2.0), side / 2.0);
    gradient.setColorAt(0, UiTokens::with_alpha(glow.color, glow.strength));
    gradient.setColorAt(1, UiTokens::with_alpha(glow.color, 0));
    QPainter painter(&image);
    painter.fillRect(image.rect(), gradient);
    return image;
}

} // namespace

const std::array<QImage, 3> &backdrop_glow_images()
{
    // Initialising a local static is thread-safe in C++: if a worker and a paint arrive together,
    // one builds the images and the other waits.
    static const std::array<QImage, 3> images = {glow_image(Backdrop::GLOWS[0]), glow_image(Backdrop::GLOWS[1]),
                                                 glow_image(Backdrop::GLOWS[2])};
    return images;
}

void paint_backdrop(QPainter &painter, const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    if (!drawable(w) || !drawable(h))
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, UiTokens::BG_TOP);
    gradient.setColorAt(1, UiTokens::BG);
    painter.fillRect(rect, gradient);

    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const auto &images = backdrop_glow_images();
    for (size_t i = 0; i < Backdrop::GLOWS.size(); ++i) {
        const BackdropGlow &glow = Backdrop::GLOWS[i];
        // The width scales both axes, so a spot stays round in a box of any proportion: radius 0.8
        // at width 1000 gives a square of 1600.
        const double side = 2 * glow.radius * w;
        const QPointF centre = rect.topLeft() + QPointF(glow.centre.x() * w, glow.centre.y() * h);
        painter.drawImage(QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side)), images[i]);
    }

    // Lines 1 wide; the ones on the far edges (x = w, y = h) sit on the last column and row so
    // they are seen at all. The vertical lines are one row image stretched down the height: as
    // one-pixel rectangles they cost the raster engine a span per line and row, several times
    // the rest of the backdrop.
    const int columns = int(std::ceil(w));
    QImage row(columns, 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    const QColor vertical = UiTokens::with_alpha(UiTokens::CYAN, 0.045);
    // At w = 640 the last line falls on x = 640, one past the row's final pixel, and is moved to
    // 639.
    for (int x = 0; x <= w; x += Backdrop::GRID_STEP)
        row.setPixelColor(std::min(x, columns - 1), 0, vertical);
    // Smoothing was wanted for enlarging the spots; the grid row must keep its one-pixel lines
    // sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(rect.left(), rect.top(), columns, h), row);
    for (int y = 0; y <= h; y += Backdrop::GRID_STEP) {
        // The lines grow stronger downward, from an opacity of 0.02 at the top to 0.09 at y = h.
        const QColor line = UiTokens::with_alpha(UiTokens::PINK, 0.02 + 0.07 * y / h);
        painter.fillRect(QRectF(rect.left(), rect.top() + std::min<double>(y, h - 1), w, 1), line);
    }
    painter.restore();
}

Backdrop::Backdrop(QQuickItem *parent)
    : DrawnItem(parent)
{
    // The spot images are made once, beside the building of the screen; the first paint waits
    // for them if it comes first.
    QThreadPool::globalInstance()->start([] { backdrop_glow_images(); });
    setOpaquePainting(true);
}

// Shared by the item and one worker, whichever lets go last frees it. `pixels` is set before the
// worker starts and not changed after, so it is read without the lock; `rows` and `done` are
// touched only under the mutex.
struct Backdrop::Ahead
{
    QSize pixels;
    std::mutex mutex;
    std::condition_variable done_changed;
    bool done = false;
    BackdropRows rows;
};

void Backdrop::paint(QPainter *painter)
{
    paint_backdrop(*painter, box());
}

BackdropRows Backdrop::paint_rows(QSize pixels, QSize rounded, const QRectF &area, bool antialiased)
{
    return BackdropRows::paint(pixels, [&](QPainter &painter) {
        prepare_painter(painter, pixels, rounded, antialiased);
        paint_backdrop(painter, area);
    });
}

void Backdrop::geometryChange(const QRectF &new_geometry, const QRectF &old_geometry)
{
    DrawnItem::geometryChange(new_geometry, old_geometry);
    const QSize rounded(qRound(width()), qRound(height()));
    // A move without a change of size keeps the picture, so nothing is started.
    if (rounded.width() <= 0 || rounded.height() <= 0 || new_geometry.size() == old_geometry.size())
        return;
    auto ahead = std::make_shared<Ahead>();
    ahead->pixels = device_pixels(wanted_texture_size());
    // Replacing the record abandons an earlier run without stopping it: that worker holds its own
    // reference and finishes into a record nobody reads.
    _ahead = ahead;
    QThreadPool::globalInstance()->start([ahead, area = box(), rounded, antialiased = antialiasing()] {
        BackdropRows rows = paint_rows(ahead->pixels, rounded, area, antialiased);
        // The lock is taken after the painting, so it covers just the handover.
        std::lock_guard lock(ahead->mutex);
        ahead->rows = std::move(rows);
        ahead->done = true;
        ahead->done_changed.notify_all();
    });
}

BackdropRows Backdrop::take_ready_rows(QSize pixels)
{
    // Moving the pointer out makes each record good for one use; a later repaint at the same size
    // finds none and paints anew. A record for another size is dropped without waiting for its
    // worker.
    const std::shared_ptr<Ahead> ahead = std::move(_ahead);
    if (!ahead || ahead->pixels != pixels)
        return {};
    std::unique_lock lock(ahead->mutex);
    // The predicate covers a worker that finished before this wait began, whose notification would
    // otherwise be missed.
    ahead->done_changed.wait(lock, [&] { return ahead->done; });
    return std::move(ahead->rows);
}

// Qt Quick calls this while the GUI thread is blocked, so taking _ahead cannot collide with
// geometryChange.
QSGNode *Backdrop::updatePaintNode(QSGNode *old_node, UpdatePaintNodeData *)
{
    // The node is rebuilt on each call, so the old one goes first, also on the paths that return
    // no node.
    delete old_node;
    const QSize rounded(qRound(width()), qRound(height()));
    QQuickWindow *view = window();
    if (rounded.width() <= 0 || rounded.height() <= 0 || !view)
        return nullptr;
    const QSize pixels = device_pixels(textureSize().isEmpty() ? rounded : textureSize());
    if (pixels.isEmpty())
        return nullptr;
    BackdropRows rows = take_ready_rows(pixels);
    // The fallback paints on this thread and holds up the frame, but guarantees rows of exactly
    // `pixels`.
    if (rows.size() != pixels)
        rows = paint_rows(pixels, rounded, box(), antialiasing());
    return make_backdrop_node(*view, rows, rounded);
}

} // namespace zk
