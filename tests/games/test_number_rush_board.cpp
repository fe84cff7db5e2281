/*
 * Plays Number Rush boards by script, press, key and frame, and checks what a player would notice:
 * tile places, labels, sounds, the reported result and the pixels drawn. The Board fixture holds a
 * seeded board and the test's own clock in microseconds. A tap names a number; the fixture looks
 * up its slot in the round's current layout, maps that cell to the scene and hands the point to
 * the board with a time. Presses count once the round has started, so tests start the board before
 * they tap. Image tests grab the window, or call the tile painters directly and compare the
 * pictures.
 */
#include "games/games_modules.h"
#include "games/number_rush/number_rush_board.h"
#include "games/number_rush/number_tile.h"
#include "games/number_rush/number_tile_paint.h"
#include "games/number_rush/tile_grid.h"
#include "ui/ui_tokens.h"

#include "../support/board_fixture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using zk::NumberRushBoard;
using zk::NumberRushRound;
using zk::NumberTile;
using zk::TileGrid;

namespace {

const QUrl BOARD{QStringLiteral("qrc:/ZorpKix/Games/number_rush/NumberRush.qml")};

// The first seed whose shuffle puts `right` in the cell just right of `left`, in one row.
quint64 seed_with_neighbours(const QVariantMap &config, int left, int right)
{
    // The search runs on a bare round, with no board or window. The seed it returns is useful
    // because a Board built with the same config and seed ends up with the same layout.
    NumberRushRound round(config);
    const int columns = NumberRushBoard::columns_for(round.tile_count());
    // There is no upper bound: the loop ends when a seed fits, so both numbers must be in the
    // layout and differ.
    for (quint64 seed = 1;; ++seed) {
        // Reseeding on each try ties the random draws to this one seed and not to the tries before
        // it.
        round.rng.seed(seed);
        round.shuffle_layout();
        const qsizetype slot = round.layout().indexOf(left);
        // A slot in the last column is refused, since slot + 1 is then the first cell of the next
        // row: with 4 columns, slot 3 gives 3 % 4 = 3. Past the end of the layout value() returns
        // 0, which is no tile number, so the final slot needs no bounds check.
        if (slot % columns != columns - 1 && round.layout().value(slot + 1) == right)
            return seed;
    }
}

// A Number Rush board with its tile grid, on a clock the test moves.
struct Board : BoardFixture<NumberRushBoard>
{
    // The fixed default seed gives the same layout on each run; the test that needs certain
    // neighbours passes its own.
    explicit Board(const QVariantMap &config, quint64 seed = 7)
        : BoardFixture(BOARD, config, seed, QRectF(0, 0, 1080, 1500), 5'000'000)
    {
        // The grid is set only when there is a board. cell_of, scene and tap go through these
        // pointers, so they need a board that loaded.
        if (board)
            grid = board->grid();
    }

    // Reads the layout at the time of the call, so it follows a reshuffle. A number that is not in
    // the layout gives -1.
    int slot_of(int number) const { return int(board->round().layout().indexOf(number)); }
    // The rectangle is in the grid's own coordinates; scene() turns its points into those that
    // presses and window shots use.
    QRectF cell_of(int number) const { return grid->cell_rect(slot_of(number)); }
    QPointF scene(QPointF in_grid) const { return grid->mapToScene(in_grid); }

    // Calls the board's handler directly, without Qt's event delivery, so the test chooses the
    // time stamp of the press.
    void press_at(QPointF scene_pos, qint64 at) { board->touch_pressed(0, scene_pos, at); }
    void tap(int number) { press_at(scene(cell_of(number).center()), now); }

    // One step of a script: "start", "pause", "resume", "finish", "frames S", "wait S" (time
    // passes, no frame), "tap N", "tap next", "late N S" (a press on N stamped S seconds ago).
    void run(const QString &step)
    {
        const QStringList word = step.split(' ');
        // The shared runner gets the step first, and a true return means it took it. A word that
        // matches none of the branches below does nothing.
        if (run_board_step(*this, word))
            return;
        // Only "late" stamps a press with a time other than now: "late 4 0.7" presses 4 at now -
        // 700000 microseconds. llround avoids losing a microsecond when the product falls just
        // below a whole number.
        if (word[0] == "finish")
            board->finish();
        else if (word[0] == "tap")
            tap(word[1] == "next" ? board->round().next_number() : word[1].toInt());
        else if (word[0] == "late")
            press_at(scene(cell_of(word[1].toInt()).center()), now - std::llround(word[2].toDouble() * 1e6));
    }

    // The window as drawn now, and one tile's cell of it.
    QImage shot()
    {
        // The window is shown on the first shot, so tests that look at no pixels need none. A
        // failed show only warns, and the grab still goes ahead.
        if (!quick.window.isVisible() && !quick.show())
            qWarning("window not exposed");
        return quick.window.grabWindow();
    }
    // The cut is the cell without the gap around it, so x = 0 in the result is the left edge of
    // the box. Scene units are used as pixels of the grab, so the two must have the same scale.
    QImage cell_shot(int number)
    {
        return shot().copy(QRectF(scene(cell_of(number).topLeft()), cell_of(number).size()).toRect());
    }

    TileGrid *grid = nullptr;
};

// Each channel may differ by less than the tolerance, so 8 lets a difference of 7 pass. Alpha is
// not compared.
bool near(QColor a, QColor e, int tolerance = 8)
{
    return std::abs(a.red() - e.red()) < tolerance && std::abs(a.green() - e.green()) < tolerance
        && std::abs(a.blue() - e.blue()) < tolerance;
}

// QColor's own comparison also looks at the colour spec and 16-bit channels. The name is the 8-bit
// #rrggbb text, which also reads well in a failure message.
QString name_of(QColor c)
{
    return c.name();
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data to
// fill its table. Tests that need a board build their own, so no round state carries over to the
// next row.
class TestNumberRushBoard : public QObject
{
    Q_OBJECT

private slots:
    // Grid shapes by tile count, tiles in slot order in their cells, colours by slot.
    void grid_data()
    {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");

        // The count of 2 is not taken as it is: two rows of three columns mean that the round
        // holds more than three tiles.
        QTest::newRow("too few tiles: 4 in 3 columns") << 2 << 3 << 2;
        QTest::newRow("12 tiles: 3 x 4") << 12 << 3 << 4;
        QTest::newRow("16 tiles: 4 x 4") << 16 << 4 << 4;
        QTest::newRow("classic 20 tiles: 4 x 5") << 20 << 4 << 5;
        QTest::newRow("25 tiles: 5 x 5") << 25 << 5 << 5;
        QTest::newRow("30 tiles: 5 x 6") << 30 << 5 << 6;
        QTest::newRow("36 tiles: 6 x 6") << 36 << 6 << 6;
    }

    void grid()
    {
        QFETCH(int, tiles);
        QFETCH(int, columns);
        QFETCH(int, rows);
        // 20 is the default count, so that row passes an empty config and checks the default
        // itself.
        Board b(tiles == 20 ? QVariantMap{} : QVariantMap{{"tiles", tiles}});
        QVERIFY(b.board);
        QCOMPARE(b.grid->objectName(), QStringLiteral("Grid"));
        QCOMPARE(b.grid->columns(), columns);
        QCOMPARE(b.grid->rows(), rows);
        // The grid takes the space below the values.
        QVERIFY(b.grid->y() > 0);
        QCOMPARE(b.grid->y() + b.grid->height(), b.board->height());

        const QList<int> layout = b.board->round().layout();
        // The order of childItems() decides which of two overlapping siblings is drawn on top when
        // their z is equal. Comparing it by slot pins the drawing order, and the size check shows
        // that the grid has no other children.
        const QList<QQuickItem *> cells = b.grid->childItems();
        QCOMPARE(cells.size(), layout.size());
        const auto &colors = NumberRushBoard::TILE_COLORS();
        for (int slot = 0; slot < layout.size(); ++slot) {
            NumberTile *tile = b.board->tile_for(layout[slot]);
            QVERIFY(tile);
            QCOMPARE(cells[slot], tile);
            // The box fills its cell, and the gap holds the shadow around it.
            QCOMPARE(tile->mapRectToItem(b.grid, tile->box()), b.grid->cell_rect(slot));
            // The colours repeat every six slots: slot 7 takes colors[1], the same as slot 1.
            QCOMPARE(name_of(tile->color()), name_of(colors[std::size_t(slot % 6)]));
            QCOMPARE(tile->label(), QString::number(layout[slot]));
        }
        QVERIFY(b.grid->spacing() >= zk::NUMBER_TILE_SHADOW_ROOM);
        QCOMPARE(name_of(colors[0]), name_of(zk::UiTokens::CYAN));
        QCOMPARE(name_of(colors[1]), name_of(zk::UiTokens::PINK));
        // Numbers run from 1 to the tile count, and tile_for gives null just outside either end.
        QVERIFY(!b.board->tile_for(0));
        QVERIFY(!b.board->tile_for(layout.size() + 1));
    }

    // Scripts of presses through the layout with the clock stepped; the labels, sounds and
    // reports they leave.
    void presses_data()
    {
        QTest::addColumn<QVariantMap>("config");
        QTest::addColumn<QStringList>("script");
        // next, misses and time are the texts on the board after the last step, sounds is the full
        // list in playing order, and shown stands for a grid opacity of 1 or 0.
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("misses");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("detail"); // the reported detail line, empty: no report

        const QStringList none;
        const QString c = "correct";
        const QString w = "wrong";
        // Without a "start" step three seconds of frames change nothing, and the time stays at
        // 0.0.
        QTest::newRow("the count-in shows no tile and takes no press")
            << QVariantMap{} << QStringList{"frames 3", "tap 1", "tap 2"} << "1" << "0" << "0.0" << none << false << "";
        QTest::newRow("a pause hides the tiles and takes no press")
            << QVariantMap{} << QStringList{"start", "frames 1", "pause", "tap 1", "frames 3"}
            << "1" << "0" << "1.0" << none << false << "";
        // The 5 seconds waited in the pause do not count: 1 before it and 0.5 after the resume
        // give 1.5.
        QTest::newRow("after the resume the round goes on where it stopped")
            << QVariantMap{} << QStringList{"start", "frames 1", "pause", "wait 5", "resume", "tap 1", "frames 0.5"}
            << "2" << "0" << "1.5" << QStringList{c} << true << "";
        QTest::newRow("a done tile pressed again: no sound, no mistake")
            << QVariantMap{} << QStringList{"start", "tap 1", "tap 1", "tap 1"} << "2" << "0" << "0.0" << QStringList{c}
            << true << "";
        // 5 is wrong while 1 is next and again while 2 is next, so there are two misses and next
        // stops at 2.
        QTest::newRow("a wrong tile counts a miss")
            << QVariantMap{} << QStringList{"start", "tap 5", "tap 1", "tap 5"} << "2" << "2" << "0.0"
            << QStringList{w, c, w} << true << "";
        // The round starts at 2 here. Two taps on 1 miss, 2 is right and 3 misses, which leaves 4
        // as next and three misses. Tile 1 is never done, so pressing it again is not forgiven as
        // in the row for done tiles.
        QTest::newRow("only even: every press on an odd tile is a miss")
            << QVariantMap{{"only_even", true}} << QStringList{"start", "tap 1", "tap 1", "tap 2", "tap 3"}
            << "4" << "3" << "0.0" << QStringList{w, w, c, w} << true << "";
        // Steps still name tiles by number; only the label is a letter, so the tap on tile 1,
        // labelled A, makes B the next one.
        QTest::newRow("letters: the next label starts at A")
            << QVariantMap{{"letters", true}, {"tiles", 16}} << QStringList{"start", "tap 1"} << "B" << "0" << "0.0"
            << QStringList{c} << true << "";
        // T is the 20th letter, and the config leaves the tile count at its default of 20. With no
        // steps at all, the label must be right before the start.
        QTest::newRow("letters counting down from 20 start at T")
            << QVariantMap{{"letters", true}, {"countdown", true}} << QStringList{} << "T" << "0" << "0.0" << none
            << false << "";
        // No frame runs in the last 0.5 seconds, so the tap itself has to bring the time up to
        // date: 1 + 0.5 = 1.50.
        QTest::newRow("the last tap ends the round at once with a dash")
            << QVariantMap{{"tiles", 4}} << QStringList{"start", "frames 1", "tap 1", "tap 2", "tap 3", "wait 0.5", "tap 4"}
            << "\u2014" << "0" << "1.5" << QStringList{c, c, c, c} << true << "1.50 s \u00B7 0 misses";
        QTest::newRow("the time stops at the last tap and stays")
            << QVariantMap{{"tiles", 4}} << QStringList{"start", "tap 1", "tap 2", "tap 3", "frames 2", "tap 4", "frames 2"}
            << "\u2014" << "0" << "2.0" << QStringList{c, c, c, c} << true << "2.00 s \u00B7 0 misses";
        // The press arrives 2 seconds after the start but carries a stamp 0.7 seconds older, so
        // the round ends at 2 - 0.7 = 1.30.
        QTest::newRow("a press is timed at its own moment, not when it arrives")
            << QVariantMap{{"tiles", 4}} << QStringList{"start", "tap 1", "tap 2", "tap 3", "wait 2", "late 4 0.7"}
            << "\u2014" << "0" << "1.3" << QStringList{c, c, c, c} << true << "1.30 s \u00B7 0 misses";
        // Counting down, 1 is wrong as the first tap and right as the last: one miss, then 4, 3,
        // 2, 1 end the round.
        QTest::newRow("one miss reads in the singular")
            << QVariantMap{{"tiles", 4}, {"countdown", true}} << QStringList{"start", "tap 1", "tap 4", "tap 3", "tap 2", "tap 1"}
            << "\u2014" << "1" << "0.0" << QStringList{w, c, c, c, c} << true << "0.00 s \u00B7 1 miss";
        // The tap after the finish leaves no sound, and the second finish must not send a second
        // report, as the test expects exactly one.
        QTest::newRow("finish ends the round without a tap")
            << QVariantMap{} << QStringList{"start", "frames 0.5", "finish", "tap 1", "finish"}
            << "\u2014" << "0" << "0.5" << none << true << "0.50 s \u00B7 0 misses";
    }

    void presses()
    {
        QFETCH(QVariantMap, config);
        QFETCH(QStringList, script);
        QFETCH(QString, next);
        QFETCH(QString, misses);
        QFETCH(QString, time);
        QFETCH(QStringList, sounds);
        QFETCH(bool, shown);
        QFETCH(QString, detail);
        Board b(config);
        QVERIFY(b.board);
        // A spy records only signals sent after it is made, so it has to exist before the script,
        // where the last tap or a finish sends this one.
        QSignalSpy finished(b.board, &zk::GameBoard::finished);

        for (const QString &step : script)
            b.run(step);

        QCOMPARE(b.text("NextValue"), next);
        QCOMPARE(b.text("MissesValue"), misses);
        QCOMPARE(b.text("TimeValue"), time);
        QCOMPARE(b.sounds.log.events, sounds);
        QCOMPARE(b.grid->opacity(), shown ? 1.0 : 0.0);
        QCOMPARE(finished.count(), detail.isEmpty() ? 0 : 1);
        if (!detail.isEmpty()) {
            // The report is the signal's first argument, and get_result() must give the same map
            // afterwards.
            const QVariantMap result = finished.first().first().toMap();
            QCOMPARE(result.value("detail_text").toString(), detail);
            QCOMPARE(result.value("mistakes").toInt(), misses.toInt());
            QCOMPARE(result.value("end_message").toString(), QStringLiteral("Done!"));
            QCOMPARE(b.board->get_result(), result);
        }
        // Odd tiles of an even level never dim, however often they are pressed.
        if (config.value("only_even").toBool())
            QVERIFY(!b.board->tile_for(1)->is_done());
    }

    void arrow_keys_move_the_ring_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("slot");

        QTest::newRow("the first arrow picks the first cell") << QList<int>{Qt::Key_Left} << 0;
        // Sixteen tiles make four columns, so a slot is row * 4 + column. The first Right only
        // places the ring on slot 0, two more reach 2, and Down adds 4: slot 6.
        QTest::newRow("right twice then down") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << 6;
        // The first Down places the ring on 0 and the second moves it to 4. Left must then stay
        // there and not go back to 3, the end of the row above.
        QTest::newRow("no wrap past the left edge") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Left} << 4;
        // Up places the ring on 0, three Rights reach slot 3 and the last two do nothing.
        QTest::newRow("no wrap past the right edge")
            << QList<int>{Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 3;
        // Six Downs: one to place the ring, three to reach 4, 8 and 12, and two without effect.
        QTest::newRow("stops at the last row")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 12;
    }

    void arrow_keys_move_the_ring()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, slot);

        Board b({{"tiles", 16}});
        QCOMPARE(b.board->columns(), 4);
        QVERIFY(b.quick.show());
        b.run("start");
        // Key events go to the window's active focus item, so the board needs the focus before the
        // clicks.
        b.board->forceActiveFocus();
        for (int key : keys)
            QTest::keyClick(&b.quick.window, Qt::Key(key));
        QCOMPARE(b.board->key_slot(), slot);
        auto *ring = b.board->findChild<QQuickItem *>("KeyRing");
        QVERIFY(ring && ring->isVisible());
        // Both rectangles are brought into the board's coordinates before they are compared. The
        // ring may be larger than the cell, but has to cover it.
        const QRectF cell = b.grid->mapRectToItem(b.board, b.grid->cell_rect(slot));
        QVERIFY(ring->mapRectToItem(b.board, ring->boundingRect()).contains(cell));
    }

    void space_and_enter_tap_the_ringed_tile_data()
    {
        QTest::addColumn<int>("key");

        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void space_and_enter_tap_the_ringed_tile()
    {
        QFETCH(int, key);

        Board b({{"tiles", 16}});
        QVERIFY(b.quick.show());
        b.run("start");
        b.board->forceActiveFocus();
        // Without a ring the key taps nothing.
        QTest::keyClick(&b.quick.window, Qt::Key(key));
        QCOMPARE(b.board->round().next_number(), 1);

        // The ring to the cell of 1, right then down, and the key taps it.
        const int slot = b.slot_of(1);
        // This first arrow only places the ring on slot 0, and the loops count from there: slot 6
        // needs 6 % 4 = 2 more Rights and 6 / 4 = 1 Down.
        QTest::keyClick(&b.quick.window, Qt::Key_Right);
        for (int i = 0; i < slot % 4; ++i)
            QTest::keyClick(&b.quick.window, Qt::Key_Right);
        for (int i = 0; i < slot / 4; ++i)
            QTest::keyClick(&b.quick.window, Qt::Key_Down);
        QCOMPARE(b.board->key_slot(), slot);
        QTest::keyClick(&b.quick.window, Qt::Key(key));
        QCOMPARE(b.board->round().next_number(), 2);
        QVERIFY(b.board->tile_for(1)->is_done());
        // One sound for the whole test also shows that the key pressed without a ring was silent.
        QCOMPARE(b.sounds.log.take(), QStringList{"correct"});
    }

    void letters_label_the_tiles()
    {
        Board b({{"letters", true}, {"tiles", 16}});
        QStringList labels;
        // The tiles are read by number and not by slot, so the shuffled layout plays no part.
        for (int n = 1; n <= 16; ++n)
            labels.append(b.board->tile_for(n)->label());
        QCOMPARE(labels.join(""), QStringLiteral("ABCDEFGHIJKLMNOP"));
        QCOMPARE(b.text("NextValue"), QStringLiteral("A"));
    }

    // A press is judged by the cell it lands in: a neighbour popped to 1.12 or turned by its
    // shake reaches over the edge on screen, but the press belongs to the cell it is in. The
    // animated tile lies on either side, above or below the pressed one in drawing order.
    void press_beside_an_animated_tile_data()
    {
        QTest::addColumn<QString>("animation");
        QTest::addColumn<bool>("animated_on_the_left");
        QTest::newRow("beside a popping tile on its left") << "pop" << true;
        QTest::newRow("beside a popping tile on its right") << "pop" << false;
        QTest::newRow("beside a shaking tile on its left") << "shake" << true;
        QTest::newRow("beside a shaking tile on its right") << "shake" << false;
    }

    void press_beside_an_animated_tile()
    {
        QFETCH(QString, animation);
        QFETCH(bool, animated_on_the_left);
        // Pop: 1 tapped right, then 2 pressed. Shake: 3 tapped wrong, then 1 pressed.
        const bool pop = animation == "pop";
        // In a new round 1 is next, so it pops, while 3 is wrong and shakes. The pressed number is
        // the one due after that: 2 once 1 is done, still 1 after the miss.
        const int animated = pop ? 1 : 3;
        const int pressed = pop ? 2 : 1;
        // The helper takes the left number first, so the arguments swap with the side.
        const quint64 seed = animated_on_the_left ? seed_with_neighbours({}, animated, pressed)
                                                  : seed_with_neighbours({}, pressed, animated);
        Board b({}, seed);
        b.board->start();
        b.tap(animated);
        // The pop stands at 1.12 as soon as it starts, so a frame of no time is enough. The shake
        // needs one full step to reach its first turn of 4 degrees.
        b.frames(pop ? 0.0 : NumberTile::SHAKE_STEP_SECONDS);
        NumberTile *neighbour = b.board->tile_for(animated);
        // Checks the setup: the limits lie just under the peaks of 1.12 and 4 degrees, so the tile
        // really is enlarged or turned when the press comes.
        QVERIFY(neighbour->scale() > 1.1 || std::abs(neighbour->rotation()) > 3.9);
        // One unit inside the pressed cell, by the edge it shares with the animated tile, where
        // that tile reaches over on screen.
        const QRectF cell = b.cell_of(pressed);
        const double x = animated_on_the_left ? cell.left() + 1 : cell.right() - 1;
        QPointF at;
        // Walks down the shared edge one unit at a time, since a turned tile reaches over only
        // part of it. mapFromScene takes the tile's scale and turn into account. If no point is
        // found, `at` stays null and the check below stops the test.
        for (double y = cell.top(); y < cell.bottom() && at.isNull(); y += 1.0) {
            const QPointF p = b.scene(QPointF(x, y));
            if (neighbour->contains(neighbour->mapFromScene(p)))
                at = p;
        }
        QVERIFY(!at.isNull());
        // Drops the sound of the first tap, so the list holds what the second press alone leaves.
        b.sounds.log.events.clear();

        b.press_at(at, b.now);
        // After the pop, 1 and 2 are done: next is 3 with no miss. After the shake, the one miss
        // comes from the tap on 3, and 1 is done. A press credited to the animated tile would
        // leave next one lower.
        QCOMPARE(b.board->round().next_number(), pop ? 3 : 2);
        QCOMPARE(b.board->round().mistakes(), pop ? 0 : 1);
        QCOMPARE(b.sounds.log.events, QStringList{"correct"});
    }

    void a_press_between_cells_is_no_tile()
    {
        Board b({});
        b.board->start();
        const QRectF first = b.grid->cell_rect(0);
        // The first press lands midway in the gap after slot 0, the second one unit left of the
        // grid. A press taken for a wrong tile would add a miss and a sound.
        b.press_at(b.scene(QPointF(first.right() + b.grid->spacing() / 2, first.center().y())), b.now);
        b.press_at(b.scene(QPointF(-1, first.center().y())), b.now);
        QCOMPARE(b.board->round().mistakes(), 0);
        QVERIFY(b.sounds.log.events.isEmpty());
    }

    void reshuffle_moves_tiles_with_their_colours_data()
    {
        QTest::addColumn<QVariantMap>("config");
        QTest::addColumn<int>("taps");
        QTest::addColumn<bool>("moves");
        QTest::newRow("a shuffle level moves every tile") << QVariantMap{{"shuffle", true}} << 3 << true;
        QTest::newRow("a plain level keeps the places") << QVariantMap{} << 3 << false;
        QTest::newRow("the last tap does not reshuffle") << QVariantMap{{"shuffle", true}, {"tiles", 4}} << 4 << false;
    }

    void reshuffle_moves_tiles_with_their_colours()
    {
        QFETCH(QVariantMap, config);
        QFETCH(int, taps);
        QFETCH(bool, moves);
        Board b(config);
        b.board->start();
        // Colours are kept by number, because the rule of colour by slot holds only for the first
        // layout; after a reshuffle each tile takes its colour along.
        QHash<int, QString> colour;
        for (const int n : b.board->round().layout())
            colour.insert(n, name_of(b.board->tile_for(n)->color()));
        // Overwritten before each tap, so it ends as the layout just before the last one, and
        // `moves` is judged for that tap alone.
        QList<int> before;
        for (int i = 0; i < taps; ++i) {
            before = b.board->round().layout();
            b.tap(b.board->round().next_number());
        }
        const QList<int> after = b.board->round().layout();
        // The lists differ as soon as any tile has changed its slot; this does not ask that all of
        // them did.
        QCOMPARE(after != before, moves);
        const QList<QQuickItem *> cells = b.grid->childItems();
        for (int slot = 0; slot < after.size(); ++slot) {
            NumberTile *tile = b.board->tile_for(after[slot]);
            QCOMPARE(cells[slot], tile);
            const double room = zk::NUMBER_TILE_SHADOW_ROOM;
            // The tile item is larger than its box by the shadow room, so its position lies that
            // far left of and above the cell.
            QCOMPARE(tile->position() + QPointF(room, room), b.grid->cell_rect(slot).topLeft());
            QCOMPARE(name_of(tile->color()), colour.value(after[slot]));
        }
        // The next press still finds its tile in the new places.
        if (!b.board->round().is_finished()) {
            b.tap(b.board->round().next_number());
            QCOMPARE(b.board->round().mistakes(), 0);
        }
    }

    // Pop and shake as the frames move them; the flash fades with them.
    void tile_animations_data()
    {
        QTest::addColumn<bool>("wrong");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<double>("flash");

        QTest::newRow("pop starts at 1.12") << false << 0.0 << 1.12 << 0.0 << 0.0;
        QTest::newRow("pop is back at 1.0 after 0.15 s") << false << 0.15 << 1.0 << 0.0 << 0.0;
        // The flash falls evenly to 0 over 0.4 seconds: at 0.05 it is 1 - 0.05 / 0.4 = 0.875.
        QTest::newRow("shake first turns to -4") << true << 0.05 << 1.0 << -4.0 << 0.875;
        QTest::newRow("shake then to 4") << true << 0.1 << 1.0 << 4.0 << 0.75;
        QTest::newRow("shake then to -2.4") << true << 0.15 << 1.0 << -2.4 << 0.625;
        // The last turn goes from -2.4 to 0 between 0.15 and 0.2 seconds, so its middle at 0.175
        // gives -1.2, with a flash of 1 - 0.175 / 0.4 = 0.5625.
        QTest::newRow("shake halfway back") << true << 0.175 << 1.0 << -1.2 << 0.5625;
        QTest::newRow("shake ends level") << true << 0.2 << 1.0 << 0.0 << 0.5;
        QTest::newRow("flash gone after 0.4 s") << true << 0.4 << 1.0 << 0.0 << 0.0;
    }

    void tile_animations()
    {
        QFETCH(bool, wrong);
        QFETCH(double, seconds);
        QFETCH(double, scale);
        QFETCH(double, rotation);
        QFETCH(double, flash);
        Board b({});
        b.board->start();
        const int number = wrong ? 5 : 1;
        b.tap(number);
        // One frame per 1/200 s, so the samples fall on frame boundaries.
        b.frames(seconds, 200.0);
        const NumberTile *tile = b.board->tile_for(number);
        // The small tolerance takes up the rounding from adding many short frame times.
        QVERIFY2(std::abs(tile->scale() - scale) < 1e-6, qPrintable(QString::number(tile->scale())));
        QVERIFY2(std::abs(tile->rotation() - rotation) < 1e-6, qPrintable(QString::number(tile->rotation())));
        QVERIFY2(std::abs(tile->wrong_flash() - flash) < 1e-6, qPrintable(QString::number(tile->wrong_flash())));
    }

    void pop_overshoots_below_one()
    {
        Board b({});
        b.board->start();
        b.tap(1);
        double lowest = 2.0;
        // Thirty steps of 0.005 seconds cover the 0.15 seconds of the pop. The end values alone
        // would not show the dip below 1 on the way.
        for (int i = 0; i < 30; ++i) {
            b.frames(0.005, 200.0);
            lowest = std::min(lowest, b.board->tile_for(1)->scale());
        }
        QVERIFY2(lowest < 0.995, qPrintable(QString::number(lowest)));
    }

    // What reaches the screen: the done tile dims unless the level keeps it lit, in which case
    // it looks exactly like the fresh tile it was.
    void done_tile_look_data()
    {
        QTest::addColumn<bool>("keep_done");
        QTest::newRow("done tiles dim") << false;
        QTest::newRow("keep_done: a done tile looks fresh") << true;
    }

    void done_tile_look()
    {
        QFETCH(bool, keep_done);
        Board b({{"keep_done", keep_done}});
        b.board->start();
        const QImage fresh = b.cell_shot(1);
        b.tap(1);
        // 0.3 seconds is past the end of the pop, so what still differs between the pictures is
        // the look of a done tile and not its scale.
        b.frames(0.3);
        const QImage done = b.cell_shot(1);
        QCOMPARE(done == fresh, keep_done);
        const QPoint inside(fresh.width() / 2, int(zk::NUMBER_TILE_SHADOW_ROOM + 14));
        QVERIFY(near(fresh.pixelColor(inside), b.board->tile_for(1)->color()));
        // With the wide tolerance, at least one channel has to be 40 or more away from the tile's
        // colour, a dimming that can be seen.
        if (!keep_done)
            QVERIFY(!near(done.pixelColor(inside), b.board->tile_for(1)->color(), 40));
        // Pressed again it stays as it is.
        b.tap(1);
        b.frames(0.3);
        QCOMPARE(b.cell_shot(1), done);
    }

    void the_tiles_are_invisible_before_the_start()
    {
        Board b({});
        const QImage before = b.cell_shot(1);
        const QPoint inside(before.width() / 2, int(zk::NUMBER_TILE_SHADOW_ROOM + 14));
        QVERIFY(!near(before.pixelColor(inside), b.board->tile_for(1)->color(), 40));
        // No frame is run between the start and the shot, so the start alone has to show the
        // tiles.
        b.board->start();
        QVERIFY(near(b.cell_shot(1).pixelColor(inside), b.board->tile_for(1)->color()));
        b.board->pause();
        // An exact match: the pause has to hide the tile completely, back to the picture from
        // before the start.
        QCOMPARE(b.cell_shot(1), before);
    }

    // A wrong tap must show on every tile colour: the flashed fill stands well apart from it.
    void wrong_flash_stands_out_on_every_colour()
    {
        for (const QColor &colour : NumberRushBoard::TILE_COLORS()) {
            const QColor flashed = zk::number_tile_fill(colour, 1.0);
            const double dr = flashed.red() - colour.red(), dg = flashed.green() - colour.green(),
                         db = flashed.blue() - colour.blue();
            // The distance is a straight line in RGB, where black to white is about 441, so 160 is
            // a little over a third of the whole range.
            QVERIFY2(std::sqrt(dr * dr + dg * dg + db * db) >= 160, qPrintable(colour.name()));
        }
    }

    void wrong_flash_mixes_toward_coral_with_a_border()
    {
        Board b({});
        b.board->start();
        // No frame runs between this tap and the first shot, so the flash is at full strength and
        // the tile is not turned yet.
        b.tap(5);
        const NumberTile *tile = b.board->tile_for(5);
        const QColor colour = tile->color();
        // Sampled on the box's vertical middle: just inside the border, and on the border.
        QImage shot = b.cell_shot(5);
        const int mid = shot.height() / 2;
        const int box_left = 0; // the box fills the cell
        QVERIFY(near(shot.pixelColor(box_left + 12, mid), zk::number_tile_wrong_color(colour)));
        QVERIFY(near(shot.pixelColor(box_left + 3, mid), zk::UiTokens::TEXT));
        // Half of the 0.4 seconds leaves 1 - 0.2 / 0.4 = 0.5, the strength passed to
        // number_tile_fill below.
        b.frames(0.2, 200.0);
        b.frames(0.0);
        // Half way: half coral; the shake is over by now, so the box is level again.
        QCOMPARE(tile->rotation(), 0.0);
        shot = b.cell_shot(5);
        QVERIFY(near(shot.pixelColor(box_left + 12, mid), zk::number_tile_fill(colour, 0.5)));
        // 0.2 + 0.25 = 0.45 seconds is past the fade, so the fill and the place of the border both
        // show the plain tile colour.
        b.frames(0.25);
        shot = b.cell_shot(5);
        QVERIFY(near(shot.pixelColor(box_left + 12, mid), colour));
        QVERIFY(near(shot.pixelColor(box_left + 3, mid), colour));
    }

    // On screen the flash is two layers faded over the tile without its flash; at every
    // strength they must give the picture the tile's painter draws for that strength, the
    // border and the label included.
    void flash_layers_give_the_painted_flash_data()
    {
        QTest::addColumn<double>("flash");
        QTest::newRow("full flash") << 1.0;
        QTest::newRow("half way") << 0.5;
        QTest::newRow("nearly gone") << 0.15;
    }

    void flash_layers_give_the_painted_flash()
    {
        QFETCH(double, flash);
        const QFont font = QGuiApplication::font();
        zk::NumberTileLook look;
        look.label = QStringLiteral("5");
        look.color = zk::UiTokens::GREEN;
        const QRectF box(10, 10, 240, 200);
        auto image = [] {
            QImage i(260, 230, QImage::Format_ARGB32_Premultiplied);
            i.fill(zk::UiTokens::BG);
            return i;
        };
        QImage layered = image();
        {
            QPainter painter(&layered);
            // look.flash is still at its default here and gets its value only for the second
            // picture, so the layered one has to be drawn first.
            zk::paint_number_tile(painter, box, look, font);
            for (int i = 0; i < 2; ++i) {
                // Each layer is drawn at full strength on a transparent image of its own and then
                // faded as a whole, the way it is shown on screen.
                QImage layer(layered.size(), QImage::Format_ARGB32_Premultiplied);
                layer.fill(Qt::transparent);
                QPainter on_layer(&layer);
                if (i == 0)
                    zk::paint_number_tile_flash_box(on_layer, box, look, font);
                else
                    zk::paint_number_tile_flash_border(on_layer, box);
                // The layer's painter has to finish before the layer is used as the source of
                // another drawing.
                on_layer.end();
                painter.setOpacity(flash);
                painter.drawImage(0, 0, layer);
            }
        }
        QImage painted = image();
        {
            QPainter painter(&painted);
            look.flash = flash;
            zk::paint_number_tile(painter, box, look, font);
        }
        // The box's own outline is left out: two faded layers cover its antialiased edge a
        // little more than one painted box does.
        const QRect inside = box.toRect().adjusted(2, 2, -2, -2);
        int off = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                // Squares of 24 pixels in the four corners are left out as well; the straight runs
                // of the border between them are still compared.
                const bool corner = (x < inside.left() + 24 || x > inside.right() - 24)
                    && (y < inside.top() + 24 || y > inside.bottom() - 24);
                if (!corner)
                    off += !near(layered.pixelColor(x, y), painted.pixelColor(x, y), 4);
            }
        }
        // Not a single compared pixel may be off by 4 or more in any channel.
        QCOMPARE(off, 0);
    }

    // The mirrored tile is the plain one with its label flipped: the box, symmetric, is not.
    void mirror_flips_the_label_only()
    {
        const QFont font = QGuiApplication::font();
        zk::NumberTileLook look;
        look.label = QStringLiteral("27");
        look.color = zk::UiTokens::YELLOW;
        // The box spans x = 10 to 250 in an image 260 wide, so it lies in the middle and a flip of
        // the whole image puts it back onto itself.
        const QRectF box(10, 10, 240, 200);
        auto paint = [&](bool mirror) {
            QImage image(260, 220, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            look.mirror = mirror;
            zk::paint_number_tile(painter, box, look, font);
            return image;
        };
        const QImage plain = paint(false);
        const QImage mirrored = paint(true);
        // Without this, a mirror flag that did nothing would show up only in the comparison below;
        // 27 does not read the same when flipped.
        QVERIFY(plain != mirrored);
        const QImage flipped = plain.mirrored(true, false);
        int off = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                off += !near(flipped.pixelColor(x, y), mirrored.pixelColor(x, y), 40);
        // Antialiased text edges may round differently; the glyphs themselves must match.
        QVERIFY2(off < 40, qPrintable(QString::number(off)));
    }
};

// The macro's main creates the application object that windows and fonts need. The .moc include is
// required because the Q_OBJECT class is declared in a .cpp file, and Qt Test finds the slots
// through its meta-object.
QTEST_MAIN(TestNumberRushBoard)
#include "test_number_rush_board.moc"
