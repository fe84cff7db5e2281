#pragma once

#include <QQuickItem>
#include <QString>

// A named item anywhere in the visual tree below `root`. Items that a Repeater builds have no
// QObject parent, so findChild does not see them; their parent items do.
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
