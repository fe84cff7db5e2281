/*
 * Ties the round's rules to the tiles on screen. The round holds the layout (slot to number), the
 * hash finds a tile by its number, and the grid places tiles in the order of its children, so
 * these three have to agree after each build or reshuffle. A press goes from scene position to
 * cell, to number, to the round's verdict, and then to animation, sound and labels. Frames move
 * the running animations, refresh the time and report a finished round. The grid may be handed
 * over before or after set-up, and the tiles are built once both are there.
 */
#include "games/number_rush/number_rush_board.h"

#include "core/level_config_record.h"
#include "core/record.h"
#include "games/number_rush/number_tile.h"
#include "games/number_rush/tile_grid.h"
#include "ui/ui_tokens.h"

#include <algorithm>

namespace zk {

const std::array<QColor, 6> &NumberRushBoard::TILE_COLORS()
{
    static const std::array<QColor, 6> colors{UiTokens::CYAN,   UiTokens::PINK,   UiTokens::YELLOW,
                                              UiTokens::GREEN,  UiTokens::ORANGE, UiTokens::PURPLE};
    return colors;
}

// Keeps the grid a little taller than wide or square at the usual sizes: 12 tiles give 3 by 4, 20
// give 4 by 5, 25 give 5 by 5 and 36 give 6 by 6.
int NumberRushBoard::columns_for(int tile_count)
{
    if (tile_count <= 12)
        return 3;
    if (tile_count <= 20)
        return 4;
    if (tile_count <= 30)
        return 5;
    return 6;
}

NumberRushBoard::NumberRushBoard(QQuickItem *parent)
    : GameBoard(parent)
{
    // Asks the board at each reading instead of copying its source, so a source set after
    // construction still reaches the round's clock.
    _round.clock.time_source = [this] { return now_usec(); };
    refresh_labels();
}

void NumberRushBoard::set_grid(TileGrid *grid)
{
    if (_grid == grid)
        return;
    // The tiles hang in the old grid, so they go before the pointer changes.
    clear_tiles();
    _grid = grid;
    if (_grid) {
        // Each tile's box fills its cell; its shadow reaches into the gap, which is as wide as
        // the shadow's room, so no shadow falls on a neighbour's box.
        _grid->set_bleed(NUMBER_TILE_SHADOW_ROOM);
        _grid->set_spacing(NUMBER_TILE_SHADOW_ROOM);
    }
    // Before set-up there is no layout to show yet; set_up() builds the tiles itself when the grid
    // came first.
    if (is_set_up())
        build_tiles();
    emit grid_changed();
}

void NumberRushBoard::set_up()
{
    const QVariantMap &level = config();
    // The round takes the config first, because the tile count that decides the columns comes from
    // it.
    _round.configure(level);
    _letters = record::get_bool(level, config_key::LETTERS);
    _mirror = record::get_bool(level, config_key::MIRROR);
    _keep_done = record::get_bool(level, config_key::KEEP_DONE);
    const int columns = columns_for(_round.tile_count());
    if (columns != _columns) {
        _columns = columns;
        emit columns_changed();
    }
    // The seed has to be in place before the shuffle that draws the layout, and the layout before
    // the tiles built from it.
    _round.rng.seed(take_seed());
    _round.shuffle_layout();
    build_tiles();
    set_tiles_shown(false);
    refresh_labels();
}

void NumberRushBoard::build_tiles()
{
    clear_tiles();
    if (!_grid)
        return;
    _grid->set_columns(_columns);
    const QList<int> &layout = _round.layout();
    const auto &colors = TILE_COLORS();
    for (int slot = 0; slot < layout.size(); ++slot) {
        const int number = layout[slot];
        auto *tile = new NumberTile;
        tile->set_number(number);
        tile->set_label(NumberRushRound::label_for(number, _letters));
        tile->set_mirror(_mirror);
        tile->set_keep_lit(_keep_done);
        // Colours follow the slot, not the number: slot 7 takes colour 7 % 6 = 1, pink, whatever
        // number lies there.
        tile->set_color(colors[std::size_t(slot) % colors.size()]);
        // Owned by the grid; added last, so grid order is slot order.
        tile->setParent(_grid);
        tile->setParentItem(_grid);
        _tiles.insert(number, tile);
    }
    _grid->lay_out();
}

void NumberRushBoard::clear_tiles()
{
    // This list points at the same tiles without owning them, so it is emptied before they are
    // deleted; otherwise the next frame would advance a dead tile.
    _animating.clear();
    for (NumberTile *tile : std::as_const(_tiles)) {
        tile->setParentItem(nullptr);
        delete tile;
    }
    _tiles.clear();
}

void NumberRushBoard::apply(Command command)
{
    using State = NumberRushRound::State;
    // A command that doesn't fit the state must stop here, since the code below changes the tiles'
    // visibility without asking: a resume during the count-in would reveal them early.
    if ((command == Command::PAUSE && _round.state() != State::RUNNING)
        || (command == Command::RESUME && _round.state() != State::PAUSED))
        return;
    if (command == Command::START) {
        // A round begun again is a new round: fresh tiles in the places the round keeps.
        const bool touched = std::any_of(_tiles.cbegin(), _tiles.cend(),
                                         [](const NumberTile *tile) { return tile->is_done() || tile->is_animating(); });
        // On a first start no tile is done or moving, so the ones from set-up are kept.
        if (touched)
            build_tiles();
    }
    pass_on(_round, command);
    // A finish leaves the visibility as it was, so a round ended during a pause keeps its tiles
    // hidden.
    if (command != Command::FINISH)
        set_tiles_shown(command != Command::PAUSE);
    refresh_labels();
}

QVariantMap NumberRushBoard::get_result() const
{
    return _round.result();
}

void NumberRushBoard::process(double delta)
{
    // Runs backwards because removeAt shifts the later entries down; going forwards would skip the
    // tile after a removed one.
    for (qsizetype i = _animating.size() - 1; i >= 0; --i) {
        if (!_animating[i]->advance(delta))
            _animating.removeAt(i);
    }
    if (_round.state() == NumberRushRound::State::RUNNING)
        refresh_labels();
    // Asked in every frame, even after the end; the base's reported flag keeps this to one report.
    if (_round.is_finished())
        report();
}

NumberTile *NumberRushBoard::tile_for(int number) const
{
    return _tiles.value(number, nullptr);
}

QRectF NumberRushBoard::key_ring() const
{
    if (!_grid || _key_slot < 0)
        return {};
    return _grid->mapRectToItem(this, _grid->cell_rect(_key_slot));
}

std::optional<QPointF> NumberRushBoard::key_tap_point() const
{
    if (!_grid || _key_slot < 0)
        return std::nullopt;
    // Given in scene coordinates, since the key press goes through touch_pressed like a finger and
    // is mapped back to this same cell.
    return _grid->mapToScene(_grid->cell_rect(_key_slot).center());
}

bool NumberRushBoard::key_move(int dx, int dy)
{
    const int count = int(_round.layout().size());
    if (count == 0 || _columns <= 0)
        return false;
    int slot = _key_slot;
    // The first arrow, whichever way it points, only brings the choice up at slot 0.
    if (slot < 0) {
        slot = 0;
    } else {
        // With 14 tiles in 4 columns, slot 10 is column 2, row 2. Right gives slot 11; Down would
        // give 3 * 4 + 2 = 14, which is past the last tile, so the choice stays.
        const int column = slot % _columns + dx;
        const int row = slot / _columns + dy;
        if (column >= 0 && column < _columns && row >= 0 && row * _columns + column < count)
            slot = row * _columns + column;
    }
    if (slot != _key_slot) {
        _key_slot = slot;
        emit key_slot_changed();
    }
    // True even when an edge stopped the move, so the arrow key counts as used and isn't passed
    // on.
    return true;
}

NumberTile *NumberRushBoard::tile_at(QPointF scene_pos) const
{
    if (!_grid)
        return nullptr;
    // The grid itself is never transformed, only the tiles in it: its cells are where the
    // tiles rest, whatever a pop or a shake shows.
    const int slot = _grid->cell_at(_grid->mapFromScene(scene_pos));
    const QList<int> &layout = _round.layout();
    return slot >= 0 && slot < layout.size() ? tile_for(layout[slot]) : nullptr;
}

void NumberRushBoard::touch_pressed(int, QPointF scene_pos, qint64 at_usec)
{
    if (!_round.accepts_presses())
        return;
    NumberTile *tile = tile_at(scene_pos);
    if (!tile)
        return;
    const NumberRushRound::Press press = _round.tap_number(tile->number(), at_usec);
    switch (press.answer) {
    case NumberRushRound::Tap::CORRECT:
        emit next_number_changed(_round.next_number());
        tile->mark_done();
        animate(tile);
        play_sound(QStringLiteral("correct"));
        // The last tap ends the round where it stands.
        if (_round.shuffle_on_correct() && _round.state() == NumberRushRound::State::RUNNING)
            reshuffle();
        break;
    case NumberRushRound::Tap::WRONG:
        tile->flash_wrong();
        animate(tile);
        play_sound(QStringLiteral("wrong"));
        break;
    case NumberRushRound::Tap::IGNORED:
        // An ignored tap changes nothing, so labels and report are skipped.
        return;
    }
    refresh_labels();
    // Reported after the labels are refreshed, so a listener to finished finds the final texts.
    if (press.ended)
        report();
}

void NumberRushBoard::reshuffle()
{
    _round.shuffle_layout();
    if (!_grid)
        return;
    // Restack the tiles in the new slot order; each keeps its colour, so colours go with numbers.
    const QList<int> &layout = _round.layout();
    // Going from tile order 1, 2, 3 to layout 3, 1, 2, tile 3 is put before the first child, then
    // 1 after 3 and 2 after 1. The grid lays out by child order, so lay_out() has to follow.
    NumberTile *previous = nullptr;
    for (const int number : layout) {
        NumberTile *tile = tile_for(number);
        if (!tile)
            continue;
        if (previous)
            tile->stackAfter(previous);
        else if (!_grid->childItems().isEmpty() && _grid->childItems().first() != tile)
            tile->stackBefore(_grid->childItems().first());
        previous = tile;
    }
    _grid->lay_out();
}

void NumberRushBoard::animate(NumberTile *tile)
{
    // A tile listed twice would advance twice a frame and play at double speed, as after two quick
    // wrong taps on it.
    if (!_animating.contains(tile))
        _animating.append(tile);
}

void NumberRushBoard::set_tiles_shown(bool shown)
{
    if (_tiles_shown == shown)
        return;
    _tiles_shown = shown;
    emit tiles_shown_changed();
}

void NumberRushBoard::refresh_labels()
{
    const QString next = _round.is_finished() ? QStringLiteral("\u2014")
                                              : NumberRushRound::label_for(_round.next_number(), _letters);
    const QString time = QString::asprintf("%.1f", double(_round.elapsed_usec()) / 1e6);
    const QString misses = QString::number(_round.mistakes());
    // Compares the finished texts, not the raw time: 12.31 s and 12.34 s both read "12.3", so most
    // frames of a running round emit nothing.
    if (next == _next_text && time == _time_text && misses == _misses_text)
        return;
    _next_text = next;
    _time_text = time;
    _misses_text = misses;
    emit labels_changed();
}

} // namespace zk
