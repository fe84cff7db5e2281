#pragma once

#include "ui/label_style.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QPainter;

namespace zk {

// The square challenge card of a finished round, drawn with QPainter on any canvas so that it
// needs no window and can be drawn off the UI thread.
class ShareCard
{
public:
    static constexpr int SIZE = 1080;
    static constexpr qreal INSET_X = 80;
    static constexpr qreal INSET_Y = 50;
    static constexpr qreal GAP = 20;

    // `badge` is the theme's badge label look, whose pill the classic badge is drawn in.
    explicit ShareCard(LabelStyle badge = {});

    void setup(const QString &game_id, const QVariantMap &result, bool has_store_link = false);

    QString challenge_text() const;
    QString footer_text() const;
    bool is_level() const { return _level > 0; }

    // The texts the card shows, top to bottom.
    QStringList texts() const;
    // Whether the card shows its star row and its badge pill.
    bool shows_stars() const { return is_level(); }
    bool shows_badge() const { return !_badge.isEmpty() && !is_level(); }

    // Draws the whole card over a SIZE x SIZE square.
    void paint(QPainter &painter) const;
    QImage render() const;
    // Where the column's content falls once it has been fitted into the card.
    QRectF content_bounds() const;

private:
    struct Item;
    // The column's items; a column too tall for the square keeps its challenge on one smaller
    // line first, so that only what does not fit is shrunk.
    QList<Item> column_items() const;
    QList<Item> column_items(bool challenge_on_one_line) const;
    Item score_panel() const;

    LabelStyle _badge_style;
    QString _game_id;
    QString _title;
    QColor _accent;
    int _level = 0;
    int _stars = 0;
    QString _value;
    QString _unit;
    QString _detail;
    QString _badge;
    QString _nickname;
    bool _has_store_link = false;
};

} // namespace zk
