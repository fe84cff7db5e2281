#pragma once

#include "app/app_options.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace zk {

class CompositionRoot;
class MainScreen;

// The app's one window: the QML engine, the window and the root screen over the running services.
// Back on home quits the application; --open and --grab are carried out once it is shown.
class AppWindow
{
public:
    AppWindow(CompositionRoot &services, const AppOptions &options);

    AppWindow(const AppWindow &) = delete;
    AppWindow &operator=(const AppWindow &) = delete;

    // Null when the root layout could not be loaded (its errors are logged).
    MainScreen *root() const;
    QQuickWindow &window();

    void show();

private:
    CompositionRoot &_services;
    AppOptions _options;
    QQmlEngine _engine;
    // After the engine: the window and the screens in it go first.
    QQuickWindow _window;
    MainScreen *_root = nullptr;
};

} // namespace zk
