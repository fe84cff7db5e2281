#pragma once

#include <functional>

class QQuickWindow;

namespace zk {

struct AppOptions;

// Starts the services and the window the way the game does, then runs the event loop until the
// app quits; a QGuiApplication must exist. `before_show` sees the window just before it shows,
// so the start-up probe times the very same start. Answers the process's exit code.
int run_game(const AppOptions &options, const std::function<void(QQuickWindow &)> &before_show = {});

} // namespace zk
