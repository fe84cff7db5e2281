#pragma once

#include <QObject>
#include <QString>

// What a screen reader hears for an item: the name its layout gives the Accessible attached
// object (read without turning the platform's accessibility on).
inline QString accessible_name(const QObject &item)
{
    for (const QObject *child : item.children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child->property("name").toString();
    }
    return {};
}
