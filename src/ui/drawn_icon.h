#pragma once

#include "ui/drawn_item.h"
#include "ui/icons.h"

#include <QtQml/qqmlregistration.h>

namespace zk {

// One icon of `Icons` drawn at the item's centre; an unknown kind draws nothing.
class DrawnIcon : public zk::DrawnItem
{
    Q_OBJECT
    QML_ELEMENT
    // "star", "crown", "trophy", "medal", "chevron", "home", "bars" or "person".
    Q_PROPERTY(QString kind READ kind WRITE set_kind NOTIFY kind_changed)
    // The icon's size; 0 (the default) fits it to the item's smaller side.
    Q_PROPERTY(double icon_size READ icon_size WRITE set_icon_size NOTIFY icon_size_changed)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY color_changed)
    // Line width of the chevron.
    Q_PROPERTY(double line_width READ line_width WRITE set_line_width NOTIFY line_width_changed)
    // Moves the icon from the item's centre, e.g. the card's chevron sits 2 right of its disc's centre.
    Q_PROPERTY(QPointF offset READ offset WRITE set_offset NOTIFY offset_changed)

public:
    explicit DrawnIcon(QQuickItem *parent = nullptr);

    QString kind() const { return _kind; }
    void set_kind(const QString &kind);
    double icon_size() const { return _icon_size; }
    void set_icon_size(double size);
    QColor color() const { return _color; }
    void set_color(const QColor &color);
    double line_width() const { return _line_width; }
    void set_line_width(double width);
    QPointF offset() const { return _offset; }
    void set_offset(QPointF offset);

    void paint(QPainter *painter) override;

signals:
    void kind_changed();
    void icon_size_changed();
    void color_changed();
    void line_width_changed();
    void offset_changed();

private:
    QString _kind;
    std::optional<Icons::Kind> _parsed;
    double _icon_size = 0;
    QColor _color;
    double _line_width = Icons::CHEVRON_LINE_WIDTH;
    QPointF _offset;
};

} // namespace zk
