#pragma once

#include <QColor>
#include <QString>
#include <QVariantMap>

namespace zk {

// The colour of the go signal, its name in the panel's texts, the colour of a fake flash and that
// of the panel while the player waits. A pink level swaps them around so that green itself
// becomes the trap, and waits on orange: coral is too near pink to say "not yet".
struct GoColours
{
    QColor go;
    QString name;
    QColor fake;
    QColor wait;

    // Green and yellow unless "go_color" is "pink".
    static GoColours from_config(const QVariantMap &config);

    bool operator==(const GoColours &) const = default;
};

} // namespace zk
