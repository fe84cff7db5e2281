#pragma once

#include <QJSEngine>
#include <QQmlEngine>

// Registers a service that the composition root created as a QML singleton of the same name.
// Put it in the service's header after the class, inside namespace zk (the foreign name is
// qualified so qmllint finds the class); the root sets `instance` before QML loads.
#define ZK_QML_SINGLETON_INSTANCE(Class)                                          \
    struct Class##Qml                                                             \
    {                                                                             \
        Q_GADGET                                                                  \
        QML_FOREIGN(zk::Class)                                                    \
        QML_SINGLETON                                                             \
        QML_NAMED_ELEMENT(Class)                                                  \
    public:                                                                       \
        inline static Class *instance = nullptr;                                  \
        static Class *create(QQmlEngine *, QJSEngine *)                           \
        {                                                                         \
            Q_ASSERT_X(instance, #Class, "the composition root did not create it"); \
            QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);     \
            return instance;                                                      \
        }                                                                         \
    };
