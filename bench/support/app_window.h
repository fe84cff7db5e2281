#pragma once

// The whole app as main builds it, in an offscreen window, for the benchmarks that measure it.
// Include it once per benchmark program: it pulls in the app's QML modules.
#include "app/app_modules.h"
#include "app/composition_root.h"
#include "screens/main/main_screen.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace zk::bench {

// The app's services on a store of their own in a fresh folder, and a window of `size`; show()
// builds the root screen, so a bench can set the store or hook the window before it.
struct AppWindow
{
    explicit AppWindow(QSize size)
    {
        options.data_dir = dir.path();
        services = std::make_unique<CompositionRoot>(options);
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(size);
    }

    ~AppWindow() { delete root; }

    // False when no root screen could be built.
    bool show(const MainScreen::ScreenTable &screens = MainScreen::SCREENS)
    {
        root = MainScreen::create(engine, window, services->screen_services(), services->device(), screens);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
        return root != nullptr;
    }

    QTemporaryDir dir;
    AppOptions options;
    std::unique_ptr<CompositionRoot> services;
    QQmlEngine engine;
    QQuickWindow window;
    MainScreen *root = nullptr;
};

} // namespace zk::bench
