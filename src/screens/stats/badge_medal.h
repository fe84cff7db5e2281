#pragma once

#include "ui/drawn_item.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace zk {

// The drawing area of a badge tile: the medal centred in the item, ignoring touches.
class BadgeMedal : public zk::DrawnItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colour READ colour WRITE set_colour NOTIFY colour_changed)
    Q_PROPERTY(bool earned READ earned WRITE set_earned NOTIFY earned_changed)

public:
    explicit BadgeMedal(QQuickItem *parent = nullptr);

    QColor colour() const { return _colour; }
    void set_colour(const QColor &colour);
    bool earned() const { return _earned; }
    void set_earned(bool earned);

    void paint(QPainter *painter) override;

signals:
    void colour_changed();
    void earned_changed();

private:
    QColor _colour;
    bool _earned = false;
};

} // namespace zk
