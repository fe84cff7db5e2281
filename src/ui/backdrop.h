#pragma once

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
    QImage take_ready_picture(QSize pixels) override;

private:
    struct Ahead;
    std::shared_ptr<Ahead> _ahead;
};

} // namespace zk
