#pragma once

#include "ui/theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// An offscreen window and an engine that finds the app's QML modules, with the theme set up
// the way the composition root does it.
struct QuickFixture
{
    QuickFixture(QSize size)
    {
        if (!zk::ThemeQml::instance) {
            static std::unique_ptr<zk::Theme> theme = zk::build_theme();
            zk::ThemeQml::instance = theme.get();
        }
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(size);
        window.contentItem()->setSize(size);
    }

    // Shows the window and waits until it can draw; false when it never could.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Builds the component at `url`; `before_complete` runs between beginCreate and completeCreate.
    template<typename T, typename F>
    T *create(const QUrl &url, F before_complete)
    {
        QQmlComponent component(&engine, url, QQmlComponent::PreferSynchronous);
        QObject *object = component.beginCreate(engine.rootContext());
        if (!object) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        auto *typed = qobject_cast<T *>(object);
        if (!typed) {
            delete object;
            return nullptr;
        }
        before_complete(*typed);
        component.completeCreate();
        return typed;
    }

    QQmlEngine engine;
    QQuickWindow window;
};
