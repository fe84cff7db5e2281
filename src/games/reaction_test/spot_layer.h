#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zk {

class ReactionSpot;

// The layer over the Reaction Test panel, with the panel's origin and size, on which the go spot
// of a spot level is drawn at `center` (layer coordinates).
class SpotLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF center READ center WRITE set_center NOTIFY center_changed)
    Q_PROPERTY(double radius READ radius WRITE set_radius NOTIFY look_changed)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY look_changed)

public:
    explicit SpotLayer(QQuickItem *parent = nullptr);

    QPointF center() const { return _center; }
    void set_center(QPointF center);
    double radius() const;
    void set_radius(double radius);
    QColor color() const;
    void set_color(const QColor &color);

    const ReactionSpot *disc() const { return _disc; }

signals:
    void center_changed();
    void look_changed();

private:
    void place_disc();

    QPointF _center;
    ReactionSpot *_disc = nullptr;
};

} // namespace zk
