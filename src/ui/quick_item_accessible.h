#pragma once

#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace zk {

// What the accessibility bus reads of an item, as Qt Quick gives it, with two corrections. Qt
// reports an item's own size in its own units, so under the root's scale a card drawn 500 pixels
// wide was reported 1000 wide: here the whole rectangle is mapped through every transform above
// it. Qt makes every text a focus stop: here only what takes the keyboard focus is one. And Qt
// lists the labels inside a button as items of their own: here a control's name speaks for them.
class QuickItemAccessible : public QAccessibleQuickItem
{
public:
    explicit QuickItemAccessible(QQuickItem *item);

    QRect rect() const override;
    QAccessible::State state() const override;
    // A control is one item: what it draws inside is said by its name, so it has no children.
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *iface) const override;

    // Puts this interface in front of Qt Quick's for every item that Qt would make one for; safe
    // to call more than once.
    static void install();
};

} // namespace zk
