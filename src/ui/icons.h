#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace zk {

// The vector icons. Each fills about a square of `size` around `centre`; a size that is not a
// positive finite number draws nothing.
class Icons
{
public:
    Icons() = delete;

    enum class Kind { STAR, CROWN, TROPHY, MEDAL, CHEVRON, HOME, BARS, PERSON };

    static constexpr double CHEVRON_LINE_WIDTH = 4.0;

    // "star", "crown", "trophy", "medal", "chevron", "home", "bars" or "person".
    static std::optional<Kind> kind_named(const QString &name);
    static QString name_of(Kind kind);

    static void star(QPainter &painter, QPointF centre, double size, const QColor &color);
    static void crown(QPainter &painter, QPointF centre, double size, const QColor &color);
    static void trophy(QPainter &painter, QPointF centre, double size, const QColor &color);
    static void medal(QPainter &painter, QPointF centre, double size, const QColor &color);
    static void chevron(QPainter &painter, QPointF centre, double size, const QColor &color,
                        double line_width = CHEVRON_LINE_WIDTH);
    static void home(QPainter &painter, QPointF centre, double size, const QColor &color);
    static void bars(QPainter &painter, QPointF centre, double size, const QColor &color);
    static void person(QPainter &painter, QPointF centre, double size, const QColor &color);

    // Any icon by kind; `line_width` is used by the chevron only.
    static void draw(QPainter &painter, Kind kind, QPointF centre, double size, const QColor &color,
                     double line_width = CHEVRON_LINE_WIDTH);
};

// An icon centred in `rect`, at `size` (or, when `size` is 0, at the smaller side of `rect`).
void paint_icon(QPainter &painter, Icons::Kind kind, const QRectF &rect, const QColor &color, double size = 0,
                double line_width = Icons::CHEVRON_LINE_WIDTH);

} // namespace zk
