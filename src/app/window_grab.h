#pragma once

#include <QString>

#include <functional>

class QQuickWindow;

namespace zk {

class MainScreen;

// Waits until the root's latest screen has faded in, the other screens' layouts have loaded,
// `busy` (when given) answers false and the window has drawn a frame, saves the window as a PNG
// and reports 0, or 1 after logging why nothing could be saved; any layout that fails before
// then reports 1 without a picture.
void grab_when_settled(QQuickWindow &window, MainScreen &root, const QString &file,
                       std::function<void(int exit_code)> done, std::function<bool()> busy = {});

} // namespace zk
