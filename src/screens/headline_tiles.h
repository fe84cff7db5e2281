#pragma once

#include <QVariantList>

namespace zk {

class ProgressRecorder;

// The three headline numbers that the home screen's stats row and the stats screen's tiles both
// show (total stars, levels cleared, rounds played), so the two screens always agree. Each tile is
// a record of "icon", "icon_size", "value", "caption" and "color"; the screens differ only in how
// large they draw the icons.
QVariantList headline_tiles(const ProgressRecorder &progress, int star_icon_size, int icon_size);

} // namespace zk
