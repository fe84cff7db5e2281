/*
 * Stores styles by variation name and looks them up for controls. Labels, buttons and panels each
 * have a table and an order list, which put() keeps in step and find() reads with a fallback to
 * the plain name.
 */
#include "ui/theme.h"

#include <QGuiApplication>

namespace zk {

namespace {

template<typename Style>
void put(QHash<QString, Style> &table, QStringList &order, const QString &name, const Style &style)
{
    // This check must precede the insert, after which the name is always present. Setting a name
    // again replaces its style but keeps its place in the list.
    if (!table.contains(name))
        order << name;
    table.insert(name, style);
}

template<typename Style>
Style find(const QHash<QString, Style> &table, const QString &name, const QString &plain)
{
    const auto it = table.constFind(name);
    if (it != table.constEnd())
        return *it;
    // Without a plain entry either, this gives a default-constructed style.
    return table.value(plain);
}

} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
{
}

QFont Theme::font() const
{
    return QGuiApplication::font();
}

LabelStyle Theme::label(const QString &variation) const
{
    return find(_labels, variation, PLAIN_LABEL);
}

ButtonStyle Theme::button(const QString &variation) const
{
    return find(_buttons, variation, PLAIN_BUTTON);
}

BoxStyle Theme::panel(const QString &variation) const
{
    return find(_panels, variation, PLAIN_PANEL);
}

void Theme::set_label(const QString &variation, const LabelStyle &style)
{
    put(_labels, _label_order, variation, style);
}

void Theme::set_button(const QString &variation, const ButtonStyle &style)
{
    put(_buttons, _button_order, variation, style);
}

void Theme::set_panel(const QString &variation, const BoxStyle &style)
{
    put(_panels, _panel_order, variation, style);
}

} // namespace zk
