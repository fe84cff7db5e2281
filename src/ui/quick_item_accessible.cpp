/*
 * Answers accessibility queries about Qt Quick items through a factory that install() registers
 * with Qt. The factory wraps an item in a QuickItemAccessible, which corrects Qt's rectangle,
 * focus state and child list and leaves other answers to the base class. The three child overrides
 * share one role test, so they agree on which items have no children.
 */
#include "ui/quick_item_accessible.h"

#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>

namespace zk {

namespace {

// Qt asks the factory installed last first; a null answer lets it try the earlier ones.
QAccessibleInterface *make_interface(const QString &, QObject *object)
{
    if (!object || !object->isQuickItemType())
        return nullptr;
    auto *item = static_cast<QQuickItem *>(object);
    // The same items Qt Quick's own factory answers for: those that take part in accessibility.
    if (!QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new QuickItemAccessible(item);
}

} // namespace

QuickItemAccessible::QuickItemAccessible(QQuickItem *item)
    : QAccessibleQuickItem(item)
{
}

QRect QuickItemAccessible::rect() const
{
    QQuickItem *quick = item();
    QQuickWindow *window = quick->window();
    if (!window || !quick->isVisible() || qFuzzyIsNull(quick->opacity()))
        return {};
    // An item without a size of its own falls back as Qt's does: its implicit size, then its parent's.
    QSizeF size(quick->width(), quick->height());
    // isEmpty() holds when either side is zero or less, so a 100 by 0 item takes both implicit
    // sides and loses its 100.
    if (size.isEmpty())
        size = QSizeF(quick->implicitWidth(), quick->implicitHeight());
    if (size.isEmpty() && quick->parentItem())
        size = quick->parentItem()->size();
    // This is the upright box around the mapped item: 100 by 50 turned by 90 degrees gives 50 by
    // 100.
    const QRectF in_scene = quick->mapRectToScene(QRectF(QPointF(0, 0), size));
    const QPoint top_left = window->mapToGlobal(in_scene.topLeft().toPoint());
    return QRect(top_left, in_scene.size().toSize());
}

QAccessible::State QuickItemAccessible::state() const
{
    QAccessible::State state = QAccessibleQuickItem::state();
    if (role() == QAccessible::StaticText)
        state.focusable = item()->activeFocusOnTab();
    return state;
}

namespace {

bool is_whole_control(QAccessible::Role role)
{
    return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton
        || role == QAccessible::PageTab;
}

} // namespace

QAccessibleInterface *QuickItemAccessible::child(int index) const
{
    return is_whole_control(role()) ? nullptr : QAccessibleQuickItem::child(index);
}

int QuickItemAccessible::childCount() const
{
    return is_whole_control(role()) ? 0 : QAccessibleQuickItem::childCount();
}

int QuickItemAccessible::indexOfChild(const QAccessibleInterface *iface) const
{
    return is_whole_control(role()) ? -1 : QAccessibleQuickItem::indexOfChild(iface);
}

void QuickItemAccessible::install()
{
    // The initialiser of a local static runs once, so later calls register nothing.
    static const bool installed = [] {
        QAccessible::installFactory(make_interface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zk
