#pragma once

#include "ui/box_style.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zk {

class OverflowPainter;

// Draws one box style over its own geometry; the glow spreads past it without being cut.
class StyledBox : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zk::BoxStyle style READ style WRITE set_style NOTIFY style_changed)

public:
    explicit StyledBox(QQuickItem *parent = nullptr);

    BoxStyle style() const { return _style; }
    void set_style(const BoxStyle &style);
    // What the box's picture is kept under in the picture cache.
    QString picture_key() const;

signals:
    void style_changed();

private:
    BoxStyle _style;
    OverflowPainter *_painter = nullptr;
};

} // namespace zk
