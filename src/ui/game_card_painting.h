#pragma once

#include "ui/drawn_item.h"

#include <QColor>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace zk {

// The game card's body: its rounded box filled left to right from the accent with every channel
// times 0.22 to the accent with every channel times 0.55.
void paint_game_card_body(QPainter &painter, const QRectF &rect, const QColor &accent, double corner = 30.0);

// The ring around a game card's icon: a soft halo fading outward and a ring of radius R, where R is
// half the smaller side of `holder` minus 4; the halo reaches 17 past R, outside `holder`.
void paint_icon_ring(QPainter &painter, const QRectF &holder, const QColor &accent);

// The card's chevron: a dark disc of the width's radius with a white chevron 2 right of its centre.
void paint_card_chevron(QPainter &painter, const QRectF &rect);

// One of the game card's drawn parts, chosen by `kind`: "body", "icon_ring" or "chevron". The
// drawing is laid out for the item's box shrunk by `bleed` on every side, so a halo can reach out.
class GameCardPainting : public zk::DrawnItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE set_kind NOTIFY kind_changed)
    Q_PROPERTY(QColor accent READ accent WRITE set_accent NOTIFY accent_changed)
    Q_PROPERTY(double bleed READ bleed WRITE set_bleed NOTIFY bleed_changed)

public:
    static constexpr double CORNER = 30.0;

    explicit GameCardPainting(QQuickItem *parent = nullptr);

    QString kind() const { return _kind; }
    void set_kind(const QString &kind);
    QColor accent() const { return _accent; }
    void set_accent(const QColor &accent);
    double bleed() const { return _bleed; }
    void set_bleed(double bleed);

    void paint(QPainter *painter) override;

signals:
    void kind_changed();
    void accent_changed();
    void bleed_changed();

private:
    void draw(QPainter &painter);

    QString _kind;
    QColor _accent;
    double _bleed = 0;
};

} // namespace zk
