#pragma once

#include <QQuickItem>
#include <QString>

// A named item anywhere in the visual tree below `root`, of type T; a match of another type is
// passed over. Items that a Repeater builds have no QObject parent, so findChild does not see
// them; their parent items do.
template<typename T = QQuickItem>
T *find_item(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name) {
            if (auto *typed = qobject_cast<T *>(child))
                return typed;
        }
        if (T *found = find_item<T>(child, name))
            return found;
    }
    return nullptr;
}
