#pragma once

#include "ui/scaled_painted_item.h"

#include <functional>

namespace zk {

// A painted child that reaches `bleed` past its owner on every side, so glows and outlines are
// not cut at the owner's edge. Its texture follows its on-screen scale.
class OverflowPainter : public ScaledPaintedItem
{
    Q_OBJECT

public:
    // `paint_owner` draws in the owner's coordinates (the owner's box is at 0,0).
    using PaintFunction = std::function<void(QPainter &)>;
    // Names everything the owner's picture shows, for the picture cache; empty: always drawn.
    using KeyFunction = std::function<QString()>;

    OverflowPainter(QQuickItem *owner, PaintFunction paint_owner, KeyFunction picture_key = {});

    void set_bleed(qreal bleed);
    qreal bleed() const { return _bleed; }
    // Follows the owner's size and the on-screen scale; call after either may have changed.
    void relayout();

    void paint(QPainter *painter) override;

private:
    PaintFunction _paint_owner;
    KeyFunction _picture_key;
    bool _painted = false;
    qreal _bleed = 0;
};

} // namespace zk
