#pragma once

#include "ui/box_style.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zk {

// The look of a progress bar: its track, its fill and the text drawn on it.
struct ProgressBarStyle
{
    Q_GADGET
    QML_VALUE_TYPE(progressBarStyle)
    Q_PROPERTY(zk::BoxStyle track MEMBER track)
    Q_PROPERTY(zk::BoxStyle fill MEMBER fill)
    Q_PROPERTY(QColor font_color MEMBER font_color)
    Q_PROPERTY(int font_size MEMBER font_size)

public:
    BoxStyle track;
    BoxStyle fill;
    QColor font_color;
    int font_size = 0;

    bool operator==(const ProgressBarStyle &) const = default;
};

} // namespace zk
