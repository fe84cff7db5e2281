#include "ui/backdrop.h"

#include "ui/drawing.h"
#include "ui/ui_tokens.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGImageNode>
#include <QSGTexture>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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
    image.fill(Qt::transparent);
    QRadialGradient gradient(QPointF(side / 2.0, side / 2.0), side / 2.0);
    gradient.setColorAt(0, UiTokens::with_alpha(glow.color, glow.strength));
    gradient.setColorAt(1, UiTokens::with_alpha(glow.color, 0));
    QPainter painter(&image);
    painter.fillRect(image.rect(), gradient);
    return image;
}

bool drawable_rect(const QRectF &rect)
{
    return drawable(rect.width()) && drawable(rect.height());
}

} // namespace

const std::array<QImage, 3> &backdrop_glow_images()
{
    static const std::array<QImage, 3> images = {glow_image(Backdrop::GLOWS[0]), glow_image(Backdrop::GLOWS[1]),
                                                 glow_image(Backdrop::GLOWS[2])};
    return images;
}

void paint_backdrop(QPainter &painter, const QRectF &rect)
{
    paint_backdrop_gradient(painter, rect);
    paint_backdrop_glows(painter, rect);
    paint_backdrop_vertical_lines(painter, rect);
    paint_backdrop_horizontal_lines(painter, rect);
}

void paint_backdrop_gradient(QPainter &painter, const QRectF &rect)
{
    if (!drawable_rect(rect))
        return;
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, UiTokens::BG_TOP);
    gradient.setColorAt(1, UiTokens::BG);
    painter.fillRect(rect, gradient);
}

QRectF backdrop_glow_rect(std::size_t index, const QRectF &rect)
{
    const BackdropGlow &glow = Backdrop::GLOWS[index];
    const double side = 2 * glow.radius * rect.width();
    const QPointF centre = rect.topLeft() + QPointF(glow.centre.x() * rect.width(), glow.centre.y() * rect.height());
    return QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side));
}

void paint_backdrop_glows(QPainter &painter, const QRectF &rect)
{
    if (!drawable_rect(rect))
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const auto &images = backdrop_glow_images();
    for (size_t i = 0; i < Backdrop::GLOWS.size(); ++i)
        painter.drawImage(backdrop_glow_rect(i, rect), images[i]);
    painter.restore();
}

void paint_backdrop_vertical_lines(QPainter &painter, const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    if (!drawable_rect(rect))
        return;
    // Lines 1 wide; the one on the far edge (x = w) sits on the last column so it is seen at all.
    // The lines are one row image stretched down the height: as one-pixel rectangles they cost
    // the raster engine a span per line and row.
    const int columns = int(std::ceil(w));
    QImage row(columns, 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    const QColor vertical = UiTokens::with_alpha(UiTokens::CYAN, 0.045);
    for (int x = 0; x <= w; x += Backdrop::GRID_STEP)
        row.setPixelColor(std::min(x, columns - 1), 0, vertical);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(rect.left(), rect.top(), columns, h), row);
    painter.restore();
}

void paint_backdrop_horizontal_lines(QPainter &painter, const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    if (!drawable_rect(rect))
        return;
    // The line on the far edge (y = h) sits on the last row.
    for (int y = 0; y <= h; y += Backdrop::GRID_STEP) {
        const QColor line = UiTokens::with_alpha(UiTokens::PINK, 0.02 + 0.07 * y / h);
        painter.fillRect(QRectF(rect.left(), rect.top() + std::min<double>(y, h - 1), w, 1), line);
    }
}

namespace {

// The backdrop's nodes and the textures they share, all made for one size in pixels.
class BackdropNode : public QSGNode
{
public:
    QSize box;
    QSize pixels;
    std::vector<std::unique_ptr<QSGTexture>> textures;

    QSGTexture *add_texture(QQuickWindow &view, const QImage &image, bool opaque)
    {
        textures.emplace_back(
            view.createTextureFromImage(image, opaque ? QQuickWindow::TextureIsOpaque : QQuickWindow::CreateTextureOptions()));
        return textures.back().get();
    }

    void add_image(QQuickWindow &view, QSGTexture *texture, const QRectF &rect, const QRectF &source, bool smooth)
    {
        QSGImageNode *node = view.createImageNode();
        node->setOwnsTexture(false);
        node->setTexture(texture);
        node->setRect(rect);
        node->setSourceRect(source);
        node->setFiltering(smooth ? QSGTexture::Linear : QSGTexture::Nearest);
        appendChildNode(node);
    }
};

// A thin layer painted by `paint` over `area` into `image` (one pixel across the direction it
// does not vary in), as it comes out when the whole backdrop is painted at `pixels`.
void paint_thin(QImage &image, QSize pixels, const QRectF &area, void (*paint)(QPainter &, const QRectF &))
{
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(qreal(image.width() == 1 ? 1 : pixels.width()) / area.width(),
                  qreal(image.height() == 1 ? 1 : pixels.height()) / area.height());
    paint(painter, area);
}

// The runs of pixels that `image` (one row or one column) holds something in: [first, last).
std::vector<std::pair<int, int>> runs_of(const QImage &image)
{
    const bool row = image.height() == 1;
    const int length = row ? image.width() : image.height();
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < length; ++i) {
        if (qAlpha(image.pixel(row ? i : 0, row ? 0 : i)) == 0)
            continue;
        if (!runs.empty() && runs.back().second == i)
            ++runs.back().second;
        else
            runs.emplace_back(i, i + 1);
    }
    return runs;
}

} // namespace

Backdrop::Backdrop(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The spot images are made once, beside the building of the screen; the first frame waits
    // for them if it comes first.
    QThreadPool::globalInstance()->start([] { backdrop_glow_images(); });
    setFlag(ItemHasContents);
}

QSize Backdrop::pixels() const
{
    const QPointF origin = mapToScene(QPointF(0, 0));
    const qreal sx = QLineF(origin, mapToScene(QPointF(1, 0))).length();
    const qreal sy = QLineF(origin, mapToScene(QPointF(0, 1))).length();
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // A scale a rounding step off a whole number of pixels must not add a pixel.
    constexpr qreal SLACK = 1e-6;
    const auto side = [](qreal units, qreal scale) {
        return std::max(1, int(std::ceil(qreal(qRound(units)) * scale - SLACK)));
    };
    return QSize(side(width(), sx), side(height(), sy)) * ratio;
}

void Backdrop::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    if (change != ItemSceneChange || value.window == _window)
        return;
    disconnect(_width_changed);
    disconnect(_height_changed);
    _window = value.window;
    if (!_window)
        return;
    // The root rescales its view to a new window size: the pixels behind the box change.
    _width_changed = connect(_window, &QWindow::widthChanged, this, &QQuickItem::update);
    _height_changed = connect(_window, &QWindow::heightChanged, this, &QQuickItem::update);
}

void Backdrop::geometryChange(const QRectF &new_geometry, const QRectF &old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size())
        update();
}

QSGNode *Backdrop::updatePaintNode(QSGNode *old_node, UpdatePaintNodeData *)
{
    auto *node = static_cast<BackdropNode *>(old_node);
    QQuickWindow *view = window();
    const QSize box(qRound(width()), qRound(height()));
    if (box.width() <= 0 || box.height() <= 0 || !view) {
        delete node;
        return nullptr;
    }
    const QSize device = pixels();
    if (node && node->box == box && node->pixels == device)
        return node;
    delete node;
    node = new BackdropNode;
    node->box = box;
    node->pixels = device;
    const QRectF area(QPointF(0, 0), QSizeF(box));
    const qreal sx = qreal(device.width()) / box.width();
    const qreal sy = qreal(device.height()) / box.height();

    QImage gradient(1, device.height(), QImage::Format_RGB32);
    gradient.fill(Qt::black);
    paint_thin(gradient, device, area, &paint_backdrop_gradient);
    node->add_image(*view, node->add_texture(*view, gradient, true), area, QRectF(0, 0, 1, device.height()), false);

    // Each spot cut to the box, so nothing shows beside it when the view leaves room around it.
    const auto &images = backdrop_glow_images();
    for (std::size_t i = 0; i < GLOWS.size(); ++i) {
        const QRectF whole = backdrop_glow_rect(i, area);
        const QRectF shown = whole.intersected(area);
        if (shown.isEmpty())
            continue;
        const qreal per_unit = images[i].width() / whole.width();
        const QRectF source((shown.topLeft() - whole.topLeft()) * per_unit, shown.size() * per_unit);
        node->add_image(*view, node->add_texture(*view, images[i], false), shown, source, true);
    }

    QImage vertical(device.width(), 1, QImage::Format_ARGB32_Premultiplied);
    vertical.fill(Qt::transparent);
    paint_thin(vertical, device, area, &paint_backdrop_vertical_lines);
    QSGTexture *columns = node->add_texture(*view, vertical, false);
    for (const auto &[first, last] : runs_of(vertical))
        node->add_image(*view, columns, QRectF(first / sx, 0, (last - first) / sx, box.height()),
                        QRectF(first, 0, last - first, 1), false);

    QImage horizontal(1, device.height(), QImage::Format_ARGB32_Premultiplied);
    horizontal.fill(Qt::transparent);
    paint_thin(horizontal, device, area, &paint_backdrop_horizontal_lines);
    QSGTexture *rows = node->add_texture(*view, horizontal, false);
    for (const auto &[first, last] : runs_of(horizontal))
        node->add_image(*view, rows, QRectF(0, first / sy, box.width(), (last - first) / sy),
                        QRectF(0, first, 1, last - first), false);
    return node;
}

} // namespace zk
