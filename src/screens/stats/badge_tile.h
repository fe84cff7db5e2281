#pragma once

#include "ui/box_style.h"

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zk {

// The card of one profile badge, earned or locked: its medal colour follows the badge's place in
// the catalogue, and everything it shows is text of the badge record.
class BadgeTile : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A record of the badge catalogue: "id", "name", "how".
    Q_PROPERTY(QVariantMap badge READ badge WRITE set_badge NOTIFY tile_changed)
    Q_PROPERTY(bool earned READ earned WRITE set_earned NOTIFY tile_changed)
    // The badge's position in the catalogue.
    Q_PROPERTY(int order READ order WRITE set_order NOTIFY tile_changed)
    Q_PROPERTY(QColor colour READ colour NOTIFY tile_changed)
    Q_PROPERTY(QString name READ name NOTIFY tile_changed)
    Q_PROPERTY(QString how READ how NOTIFY tile_changed)
    Q_PROPERTY(QColor name_colour READ name_colour NOTIFY tile_changed)
    Q_PROPERTY(double how_opacity READ how_opacity NOTIFY tile_changed)
    Q_PROPERTY(QString accessible_name READ accessible_name NOTIFY tile_changed)

public:
    static constexpr int MEDAL_COLOR_COUNT = 6;
    // YELLOW, CYAN, PINK, GREEN, ORANGE, PURPLE, repeating.
    static QColor medal_colour(int order);
    // The card panel's box as a tile wears it: narrower margins, and darker while locked.
    static BoxStyle tile_box(const BoxStyle &card, bool earned);

    explicit BadgeTile(QQuickItem *parent = nullptr);

    Q_INVOKABLE void setup(const QVariantMap &badge, bool earned, int order);
    Q_INVOKABLE zk::BoxStyle box_for(const zk::BoxStyle &card) const { return tile_box(card, _earned); }

    QVariantMap badge() const { return _badge; }
    void set_badge(const QVariantMap &badge);
    bool earned() const { return _earned; }
    void set_earned(bool earned);
    int order() const { return _order; }
    void set_order(int order);

    QColor colour() const { return medal_colour(_order); }
    QString name() const;
    QString how() const;
    QColor name_colour() const;
    double how_opacity() const { return _earned ? 0.85 : 0.6; }
    QString accessible_name() const;

signals:
    void tile_changed();

private:
    QVariantMap _badge;
    bool _earned = false;
    int _order = 0;
};

} // namespace zk
