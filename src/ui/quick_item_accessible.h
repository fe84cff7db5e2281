#pragma once

#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace zk {

// What the accessibility bus reads of an item, as Qt Quick gives it, with two corrections. Qt
// reports an item's own size in its own units, so under the root's scale a card drawn 500 pixels
// wide was reported 1000 wide: here the whole rectangle is mapped through every transform above
// it. And Qt makes every text a focus stop: here only what takes the keyboard focus is one.
class QuickItemAccessible : public QAccessibleQuickItem
{
public:
    explicit QuickItemAccessible(QQuickItem *item);

    QRect rect() const override;
    QAccessible::State state() const override;

    // Puts this interface in front of Qt Quick's for every item that Qt would make one for; safe
    // to call more than once.
    static void install();
};

} // namespace zk
