#pragma once

#include <QQuickPaintedItem>

#include <functional>

namespace zk {

// A painted child that reaches `bleed` past its owner on every side, so glows and outlines are
// not cut at the owner's edge. Its texture follows the on-screen scale of the item, so it is
// neither blurred when the layout is scaled up nor oversized when it is scaled down.
class OverflowPainter : public QQuickPaintedItem
{
    Q_OBJECT

public:
    // `paint_owner` draws in the owner's coordinates (the owner's box is at 0,0).
    using PaintFunction = std::function<void(QPainter &)>;

    OverflowPainter(QQuickItem *owner, PaintFunction paint_owner);

    void set_bleed(qreal bleed);
    qreal bleed() const { return _bleed; }
    // Follows the owner's size and the on-screen scale; call after either may have changed.
    void relayout();

    void paint(QPainter *painter) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;

private:
    QSize wanted_texture_size() const;

    PaintFunction _paint_owner;
    qreal _bleed = 0;
};

} // namespace zk
