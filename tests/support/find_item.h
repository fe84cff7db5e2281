#pragma once

#include <QQuickItem>
#include <QString>

// The first item named `name` in the visual tree under `root`, depth first. Unlike findChild it
// also finds the items a Repeater made, which have no QObject parent.
inline QQuickItem *find_item(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = find_item(child, name))
            return found;
    }
    return nullptr;
}
