#pragma once

#include "ui/drawn_item.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace zk {

// The disc beside a leaderboard row: gold, silver and bronze for the first three ranks with dark
// digits, a plain disc with light digits for every other rank, smaller digits from rank 100.
void paint_rank_medal(QPainter &painter, const QRectF &rect, int rank);

class RankMedal : public zk::DrawnItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rank READ rank WRITE set_rank NOTIFY rank_changed)

public:
    static constexpr double RADIUS = 26.0;
    static constexpr int FONT_SIZE = 24;
    static constexpr int SMALL_FONT_SIZE = 18;

    explicit RankMedal(QQuickItem *parent = nullptr);

    // The disc colour of a rank.
    static QColor color_for(int rank);
    static QColor digit_color_for(int rank);

    int rank() const { return _rank; }
    void set_rank(int rank);

    void paint(QPainter *painter) override;

signals:
    void rank_changed();

private:
    int _rank = 0;
};

} // namespace zk
