#pragma once

#include <QColor>
#include <QString>

// A colour as "#AARRGGBB", so that a failed comparison names both colours with their alpha.
inline QString hex(const QColor &color)
{
    return color.name(QColor::HexArgb).toUpper();
}
