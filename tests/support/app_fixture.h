#pragma once

#include "app/composition_root.h"
#include "core/ini_document.h"
#include "screens/main/main_screen.h"
#include "services/app_state.h"
#include "services/save_manager.h"

#include "step_driver.h"

#include <QFile>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The whole app as main builds it — the composition root with every service over a temporary save
// directory, the root screen, a window of a phone's shape — with the animation clock held by the
// test. The whole-app tests build their own players on top of it.
struct AppFixture
{
    explicit AppFixture(QSize size = {540, 960}, bool simulate_services = false)
    {
        options.data_dir = dir.path();
        options.simulate_services = simulate_services;
        services = std::make_unique<zk::CompositionRoot>(options);
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(size);
        root = zk::MainScreen::create(engine, window, services->screen_services(), services->device());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
    }

    // The screens go before the services they hold.
    ~AppFixture() { delete root; }

    AppFixture(const AppFixture &) = delete;
    AppFixture &operator=(const AppFixture &) = delete;

    // A finger's press and release at a window point, as the touchscreen delivers them.
    void touch(QPoint at, int finger = 0)
    {
        QTest::touchEvent(&window, touchscreen.get()).press(finger, at, &window).commit();
        QTest::touchEvent(&window, touchscreen.get()).release(finger, at, &window).commit();
    }

    // A value of the save file as it lies on disk.
    QVariant saved(const QString &key) const
    {
        QFile file(dir.filePath(QStringLiteral("save.cfg")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto document = zk::IniDocument::parse(file.readAll());
        return document ? document->value(zk::SaveManager::SECTION, key) : QVariant();
    }

    StepDriver driver;
    QTemporaryDir dir;
    zk::AppOptions options;
    std::unique_ptr<zk::CompositionRoot> services;
    QQmlEngine engine;
    QQuickWindow window;
    zk::MainScreen *root = nullptr;
    std::unique_ptr<QPointingDevice> touchscreen{QTest::createTouchDevice()};
};
