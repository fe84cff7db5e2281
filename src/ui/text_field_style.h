/*
 * Gathers what a text field is drawn with into one value that QML can read and C++ can compare.
 */
#pragma once

#include "ui/box_style.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zk {

// The look of a one-line text field, with its box while it holds focus.
struct TextFieldStyle
{
    Q_GADGET
    QML_VALUE_TYPE(textFieldStyle)
    Q_PROPERTY(zk::BoxStyle normal MEMBER normal)
    Q_PROPERTY(zk::BoxStyle focus MEMBER focus)
    Q_PROPERTY(QColor font_color MEMBER font_color)
    Q_PROPERTY(QColor placeholder_color MEMBER placeholder_color)
    Q_PROPERTY(QColor caret_color MEMBER caret_color)
    Q_PROPERTY(int font_size MEMBER font_size)

public:
    BoxStyle normal;
    BoxStyle focus;
    QColor font_color;
    QColor placeholder_color;
    QColor caret_color;
    int font_size = 0;

    // The focus box replaces the normal one and isn't laid over it, so it has to be a complete
    // style of its own.
    Q_INVOKABLE zk::BoxStyle box_for(bool focused) const { return focused ? focus : normal; }

    // Compares member by member, so a field added later is included by itself.
    bool operator==(const TextFieldStyle &) const = default;
};

} // namespace zk
