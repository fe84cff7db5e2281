#pragma once

#include <QStringList>

#include <thread>

namespace zk {

// Loads the libraries of the QML plugins the first screen imports on a worker, beside the
// engine's own start: the QML loader thread, the longest path to the first frame, then finds them
// mapped and relocated instead of loading them itself. Nothing waits for it; a plugin that is not
// found costs only its own try, and the loader loads it as before.
class PluginPreload
{
public:
    // Plugin files relative to Qt's QML import folder.
    static const QStringList PLUGINS;

    PluginPreload();
    // Waits for the worker, which is done long before the app quits.
    ~PluginPreload();

    PluginPreload(const PluginPreload &) = delete;
    PluginPreload &operator=(const PluginPreload &) = delete;

private:
    std::thread _worker;
};

} // namespace zk
