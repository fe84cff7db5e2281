#pragma once

#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <array>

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

// Draws the backdrop over `rect`: its layers in turn, bottom first.
void paint_backdrop(QPainter &painter, const QRectF &rect);
void paint_backdrop_gradient(QPainter &painter, const QRectF &rect);
// Where spot `index` lies for a backdrop over `rect`.
QRectF backdrop_glow_rect(std::size_t index, const QRectF &rect);
void paint_backdrop_glows(QPainter &painter, const QRectF &rect);
void paint_backdrop_vertical_lines(QPainter &painter, const QRectF &rect);
void paint_backdrop_horizontal_lines(QPainter &painter, const QRectF &rect);

// The backdrop as a display-only item; the root lays one behind every screen. Its layers are
// scene-graph images: the gradient and the horizontal lines vary only down the height and the
// vertical lines only across it, so each is painted one pixel thin and stretched, and the spots
// are their small images scaled. A start then paints a few thousand pixels, not the whole
// window, and the spots' images are made once per run; the frame shows what painting the
// backdrop whole at the item's pixels shows.
class Backdrop : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int GRID_STEP = 64;
    static constexpr int GLOW_IMAGE_SIZE = 256;
    static const std::array<BackdropGlow, 3> GLOWS;

    explicit Backdrop(QQuickItem *parent = nullptr);

    // Device pixels the backdrop covers now: its size at its scale in the scene.
    QSize pixels() const;

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &new_geometry, const QRectF &old_geometry) override;
    QSGNode *updatePaintNode(QSGNode *old_node, UpdatePaintNodeData *data) override;

private:
    QPointer<QQuickWindow> _window;
    QMetaObject::Connection _width_changed;
    QMetaObject::Connection _height_changed;
};

} // namespace zk
