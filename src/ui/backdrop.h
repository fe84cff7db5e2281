#pragma once

#include "ui/backdrop_rows.h"
#include "ui/drawn_item.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>

class QPainter;

namespace zk {

// The app's backdrop: a vertical gradient, three soft colour spots and a faint grid.
struct BackdropGlow
{
    QPointF centre; // fractions of the width and height
    double radius;  // fraction of the width
    QColor color;
    double strength; // opacity at the spot's centre
};

// The three spot images, built once for the whole run and shared by every backdrop.
const std::array<QImage, 3> &backdrop_glow_images();

// Draws the backdrop over `rect`; also used on an image, e.g. for a share card.
void paint_backdrop(QPainter &painter, const QRectF &rect);

// The backdrop as a display-only item; the root lays one behind every screen.
class Backdrop : public zk::DrawnItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int GRID_STEP = 64;
    static constexpr int GLOW_IMAGE_SIZE = 256;
    static const std::array<BackdropGlow, 3> GLOWS;

    explicit Backdrop(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

protected:
    // A new size starts the picture on a worker, beside the building of the screens: the first
    // frame then only waits for what is left of it.
    void geometryChange(const QRectF &new_geometry, const QRectF &old_geometry) override;
    // The picture is kept as its runs of equal rows, each shown as its one row stretched down the
    // run: a whole-window picture would cost as much memory as the window itself.
    QSGNode *updatePaintNode(QSGNode *old_node, UpdatePaintNodeData *data) override;

private:
    // The runs of the picture of `pixels` that paint() draws over a box of `rounded` units.
    static BackdropRows paint_rows(QSize pixels, QSize rounded, const QRectF &area, bool antialiased);
    // The runs painted ahead for `pixels`, waiting for them if they are on their way; none when
    // they were painted for another size.
    BackdropRows take_ready_rows(QSize pixels);

    struct Ahead;
    std::shared_ptr<Ahead> _ahead;
};

} // namespace zk
