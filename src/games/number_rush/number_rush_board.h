#pragma once

#include "games/game_board.h"
#include "games/number_rush/number_rush_round.h"
#include "games/number_rush/tile_grid.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace zk {

class NumberTile;

// The Number Rush board: a grid of coloured number tiles in shuffled places and the next
// number, the time and the misses above it. A press is judged by the cell it lands in, never by
// a tile's popped or turned picture, at the press's own moment and only while the round runs.
class NumberRushBoard : public zk::GameBoard
{
    Q_OBJECT
    QML_ELEMENT
    // The layout's grid; the board fills it with the tiles when it enters the tree.
    Q_PROPERTY(zk::TileGrid *grid READ grid WRITE set_grid NOTIFY grid_changed)
    Q_PROPERTY(int columns READ columns NOTIFY columns_changed)
    // The tiles show only while the round runs and after it: never in the count-in or a pause.
    Q_PROPERTY(bool tiles_shown READ tiles_shown NOTIFY tiles_shown_changed)
    Q_PROPERTY(QString next_text READ next_text NOTIFY labels_changed)
    Q_PROPERTY(QString time_text READ time_text NOTIFY labels_changed)
    Q_PROPERTY(QString misses_text READ misses_text NOTIFY labels_changed)
    // The cell the arrow keys have chosen (-1 before the first arrow) and its place in the
    // board's coordinates, where the focus ring is drawn.
    Q_PROPERTY(int key_slot READ key_slot NOTIFY key_slot_changed)
    Q_PROPERTY(QRectF key_ring READ key_ring NOTIFY key_slot_changed)

public:
    // Tile colours by slot at creation, repeating every six slots.
    static const std::array<QColor, 6> &TILE_COLORS();
    static int columns_for(int tile_count);

    explicit NumberRushBoard(QQuickItem *parent = nullptr);

    TileGrid *grid() const { return _grid; }
    void set_grid(TileGrid *grid);
    int columns() const { return _columns; }
    bool tiles_shown() const { return _tiles_shown; }
    QString next_text() const { return _next_text; }
    QString time_text() const { return _time_text; }
    QString misses_text() const { return _misses_text; }
    int key_slot() const { return _key_slot; }
    QRectF key_ring() const;

    QVariantMap get_result() const override;

    // Moves the popping and shaking tiles on and reports a round that is over.
    void process(double delta) override;
    // Judged by the cell the press lands in, never by a tile's picture.
    void touch_pressed(int finger, QPointF scene_pos, qint64 at_usec) override;
    // Space taps the chosen cell; the arrows move the choice, row by row, with no wrap.
    std::optional<QPointF> key_tap_point() const override;
    bool key_move(int dx, int dy) override;

    // The tile of a number, or none for a number without a tile.
    NumberTile *tile_for(int number) const;
    // The tile whose cell holds a scene position, or none.
    NumberTile *tile_at(QPointF scene_pos) const;
    const NumberRushRound &round() const { return _round; }
    bool letters() const { return _letters; }

signals:
    void grid_changed();
    void columns_changed();
    void tiles_shown_changed();
    void labels_changed();
    void key_slot_changed();
    // A correct tap moved the round on, before its sound, animation and labels follow.
    void next_number_changed(int next);

protected:
    void set_up() override;
    // A round begun again deals fresh tiles in the places the round keeps; a pause hides the
    // tiles and a resume shows them, each only from the state it leaves.
    void apply(Command command) override;

private:
    void build_tiles();
    void clear_tiles();
    void reshuffle();
    void animate(NumberTile *tile);
    void set_tiles_shown(bool shown);
    void refresh_labels();

    NumberRushRound _round;
    QPointer<TileGrid> _grid;
    QHash<int, NumberTile *> _tiles;
    // Tiles with an animation under way; the frames move only these.
    QList<NumberTile *> _animating;
    bool _letters = false;
    bool _mirror = false;
    bool _keep_done = false;
    int _columns = 4;
    bool _tiles_shown = false;
    QString _next_text;
    QString _time_text;
    QString _misses_text;
    int _key_slot = -1;
};

} // namespace zk
