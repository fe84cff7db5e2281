#pragma once

#include <QSize>

class QQuickWindow;
class QSGNode;

namespace zk {

class BackdropRows;

// The node that shows `rows` over a box of `rounded` units in `view`. With a graphics API, one
// image node per run, all sampling one texture of the runs' rows, which the renderer batches into
// one draw. With the software renderer, one node that copies each run's row down the run straight
// into the window's pixels, as fast as the copy of a whole-window picture it replaces; the
// picture drawn run by run on one node each would cost that renderer several times as much.
QSGNode *make_backdrop_node(QQuickWindow &view, const BackdropRows &rows, QSize rounded);

} // namespace zk
