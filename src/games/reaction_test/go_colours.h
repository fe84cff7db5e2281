#pragma once

#include <QColor>
#include <QString>
#include <QVariantMap>

namespace zk {

// The colour of the go signal, its name in the panel's texts, and the colour of a fake flash.
// A pink level swaps them around so that green itself becomes the trap.
struct GoColours
{
    QColor go;
    QString name;
    QColor fake;

    // Green and yellow unless "go_color" is "pink".
    static GoColours from_config(const QVariantMap &config);

    bool operator==(const GoColours &) const = default;
};

} // namespace zk
