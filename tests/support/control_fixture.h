#pragma once

#include "platform/simulated_device.h"
#include "services/feedback.h"
#include "ui/theme.h"

#include "recording_output.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Our controls in an offscreen window with what they reach as QML singletons: a theme built for
// the test and a Feedback service (sounds on or off) whose output records every clip and play.
struct ControlFixture
{
    explicit ControlFixture(QSize size, bool sound_on = true)
        : feedback([sound_on](const QString &) { return sound_on; }, device, output)
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(size);
    }

    ControlFixture(const ControlFixture &) = delete;
    ControlFixture &operator=(const ControlFixture &) = delete;

    // Builds `qml` (a whole document) into the window, owned by it; `before_complete` runs on the
    // root item between beginCreate and completeCreate.
    template<typename F>
    QQuickItem *create(const QByteArray &qml, const QUrl &url, F before_complete)
    {
        QQmlComponent component(&engine);
        component.setData(qml, url);
        QObject *object = component.beginCreate(engine.rootContext());
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item) {
            qWarning() << component.errors();
            delete object;
            return nullptr;
        }
        before_complete(*item);
        component.completeCreate();
        item->setParent(window.contentItem());
        item->setParentItem(window.contentItem());
        return item;
    }
    QQuickItem *create(const QByteArray &qml, const QUrl &url = {})
    {
        return create(qml, url, [](QQuickItem &) {});
    }

    // Shows the window and waits until it can draw; false when it never could.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Registered as the QML singletons for as long as the engine and its items live.
    struct Singletons
    {
        Singletons(zk::Theme *theme, zk::Feedback *feedback)
        {
            zk::ThemeQml::instance = theme;
            zk::FeedbackQml::instance = feedback;
        }
        ~Singletons()
        {
            zk::FeedbackQml::instance = nullptr;
            zk::ThemeQml::instance = nullptr;
        }
    };

    std::unique_ptr<zk::Theme> theme = zk::build_theme();
    zk::SimulatedDevice device{QRect(), false};
    RecordingOutput output;
    zk::Feedback feedback;
    Singletons singletons{theme.get(), &feedback};
    QQmlEngine engine;
    QQuickWindow window;
};
