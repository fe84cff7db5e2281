/*
 * Holds one button look as a plain value that QML can read member by member or through two methods
 * that choose by state. Copying a look copies its boxes too, so a variation can be changed without
 * touching its source.
 */
#pragma once

#include "ui/box_style.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zk {

// The look of one button variation: a box per state, the focus frame and the text colours.
struct ButtonStyle
{
    Q_GADGET
    QML_VALUE_TYPE(buttonStyle)
    Q_PROPERTY(zk::BoxStyle normal MEMBER normal)
    Q_PROPERTY(zk::BoxStyle hover MEMBER hover)
    Q_PROPERTY(zk::BoxStyle pressed MEMBER pressed)
    Q_PROPERTY(zk::BoxStyle disabled MEMBER disabled)
    Q_PROPERTY(zk::BoxStyle focus MEMBER focus)
    Q_PROPERTY(QColor font_color MEMBER font_color)
    Q_PROPERTY(QColor font_hover_color MEMBER font_hover_color)
    Q_PROPERTY(QColor font_pressed_color MEMBER font_pressed_color)
    Q_PROPERTY(QColor font_hover_pressed_color MEMBER font_hover_pressed_color)
    Q_PROPERTY(QColor font_focus_color MEMBER font_focus_color)
    Q_PROPERTY(QColor font_disabled_color MEMBER font_disabled_color)
    Q_PROPERTY(QColor icon_color MEMBER icon_color)
    Q_PROPERTY(int font_size MEMBER font_size)

public:
    BoxStyle normal;
    BoxStyle hover;
    BoxStyle pressed;
    BoxStyle disabled;
    // box_for does not return this one; it is a frame separate from the state box.
    BoxStyle focus;
    QColor font_color;
    QColor font_hover_color;
    QColor font_pressed_color;
    // Applies while pressed and hovered together; font_pressed_color covers a press without hover.
    QColor font_hover_pressed_color;
    QColor font_focus_color;
    QColor font_disabled_color;
    QColor icon_color;
    int font_size = 0;

    // The state box: disabled wins over pressed, pressed over hover.
    Q_INVOKABLE zk::BoxStyle box_for(bool enabled, bool pressed, bool hovered) const;
    // Follows the order of box_for and puts focus last.
    Q_INVOKABLE QColor text_color_for(bool enabled, bool pressed, bool hovered, bool focused) const;

    // Compares each member, which lets a setter skip its change signal for an equal look.
    bool operator==(const ButtonStyle &) const = default;
};

} // namespace zk
