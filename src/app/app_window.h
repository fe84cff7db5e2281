#pragma once

#include "app/app_options.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>
#include <vector>

class QQmlComponent;

namespace zk {

class CompositionRoot;
class MainScreen;

// The app's one window: the QML engine, the window and the root screen over the running services.
// Back on home quits the application; --open and --grab are carried out once it is shown.
class AppWindow
{
public:
    // Starts loading the root's layout and the first screen's in the background, so that they
    // load while the services start; start() then builds the root over them.
    explicit AppWindow(const AppOptions &options);
    AppWindow(CompositionRoot &services, const AppOptions &options);
    ~AppWindow();

    AppWindow(const AppWindow &) = delete;
    AppWindow &operator=(const AppWindow &) = delete;

    // Builds the root screen over the running services; false when its layout could not be
    // loaded (its errors are logged).
    bool start(CompositionRoot &services);
    // Null before start() or when the root layout could not be loaded.
    MainScreen *root() const;
    // Made by start().
    QQuickWindow &window();

    void show();

private:
    CompositionRoot *_services = nullptr;
    AppOptions _options;
    QQmlEngine _engine;
    // Held until the root is built, so the type loader keeps what it loaded for it.
    std::vector<std::unique_ptr<QQmlComponent>> _preloads;
    // After the engine: the window and the screens in it go first.
    std::unique_ptr<QQuickWindow> _window;
    MainScreen *_root = nullptr;
};

} // namespace zk
