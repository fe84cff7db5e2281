/*
 * Tests the screen shown before a round: what it says for a given save, where its buttons and the
 * back gesture lead, and when Start is held back. Each case builds an `Intro`, which starts the
 * app on a save text, opens the intro for one game and level and waits for it to settle. The cases
 * then look parts up by name and read their QML properties, or click them and watch the screen
 * requests of the app state. Level 0 stands for classic free play throughout.
 */
#include "app/app_modules.h"
#include "core/game_registry.h"
#include "games/reaction_test/reaction_test_board.h"
#include "screens/play/play_screen.h"
#include "screens/intro/game_intro_screen.h"
#include "screens/levels/level_map_screen.h"
#include "ui/ui_tokens.h"

#include "../support/color_text.h"
#include "../support/item_search.h"
#include "../support/screen_fixture.h"

#include <QSignalSpy>
#include <QTest>

using zk::UiTokens;

namespace {

// The intro of one round over a save file holding `lines` in its section.
struct Intro
{
    // `lines` must hold complete `key = value` lines, since they are put directly after the
    // section header. The intro is opened and settled here, so a case can look up parts straight
    // away.
    Intro(const QByteArray &lines, const QString &game, int level)
        : app({.save_text = "[save]\n" + lines})
    {
        app.app_state->open_intro(game, level);
        app.settle();
    }

    QQuickItem *part(const QString &name) const { return find_item(app.screen(), name); }
    // Reads through the pointer without a null check, so the name must be that of a part that
    // exists on the screen.
    QString text(const QString &name) const { return part(name)->property("text").toString(); }
    // A hidden line reads as empty.
    QString shown(const QString &name) const { return part(name)->isVisible() ? text(name) : QString(); }

    ScreenFixture app;
};

} // namespace

class TestGameIntro : public QObject
{
    Q_OBJECT

private slots:
    // `targets`: one entry per row shown, "<filled stars> <text> earned|open".
    void introduces_the_round_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("level_text");
        QTest::addColumn<QString>("twist");
        QTest::addColumn<QString>("best");
        QTest::addColumn<QStringList>("targets");

        QTest::newRow("classic without a best")
            << QByteArray() << "fast_tap" << 0 << "Classic free play" << "" << "No best score yet. Set one!"
            << QStringList();
        // Classic free play shows a best score and no targets; the level rows below show targets
        // and no best.
        QTest::newRow("classic with a best") << QByteArray("fast_tap_best = 42\n") << "fast_tap" << 0
                                             << "Classic free play" << "" << "Your best: 42 taps" << QStringList();
        // The stars string holds one digit per level, first level first. Level 2 reads the second
        // digit of "32", so two stars: the targets of 40 and 54 taps are earned and the one of 68
        // is open.
        QTest::newRow("level 2 with two stars")
            << QByteArray("fast_tap_stars = \"32\"\nfast_tap_unlocked = 3\n") << "fast_tap" << 2 << "Level 2 of 20" << ""
            << "" << QStringList{"1 40 taps earned", "2 54 taps earned", "3 68 taps open"};
        // "1111" covers levels 1 to 4 only. Level 5 has no digit and counts as having no stars, so
        // its three targets are open.
        QTest::newRow("level with a twist")
            << QByteArray("fast_tap_stars = \"1111\"\nfast_tap_unlocked = 5\n") << "fast_tap" << 5 << "Level 5 of 20"
            << "NEW: the target moves! Follow it." << ""
            << QStringList{"1 36 taps open", "2 48 taps open", "3 60 taps open"};
        // Here a better result is a smaller number, so the targets fall from 400 to 230 ms as the
        // stars rise.
        QTest::newRow("times are targets at most")
            << QByteArray("reaction_test_stars = \"3\"\n") << "reaction_test" << 1 << "Level 1 of 20" << "" << ""
            << QStringList{"1 400 ms or faster earned", "2 300 ms or faster earned", "3 230 ms or faster earned"};
    }

    void introduces_the_round()
    {
        QFETCH(QByteArray, save);
        QFETCH(QString, game);
        QFETCH(int, level);
        QFETCH(QString, level_text);
        QFETCH(QString, twist);
        QFETCH(QString, best);
        QFETCH(QStringList, targets);

        Intro intro(save, game, level);
        QVERIFY(intro.app.screen_as<zk::GameIntroScreen>());
        // Title, accent and instruction are expected as the registry gives them, so rewording a
        // game there does not break this case.
        const QVariantMap record = zk::GameRegistry::get_game(game);
        QCOMPARE(intro.text("Title"), record.value("title").toString());
        QCOMPARE(intro.part("Title")->property("color").value<QColor>(), QColor(record.value("accent").toString()));
        QCOMPARE(intro.text("Instruction"), record.value("instruction").toString());
        QCOMPARE(intro.text("LevelLabel"), level_text);
        QCOMPARE(intro.shown("Twist"), twist);
        QCOMPARE(intro.shown("Best"), best);
        QCOMPARE(intro.part("Targets")->isVisible(), !targets.isEmpty());

        QStringList rows;
        for (int i = 0; i < 3; ++i) {
            QQuickItem *row = intro.part(QStringLiteral("Target%1").arg(i));
            // Rows are numbered from 0 without gaps, so the first missing one ends the list.
            // Classic free play may have none, which leaves `rows` empty like its expected
            // `targets`.
            if (!row)
                break;
            auto *stars = row->findChild<QQuickItem *>(QStringLiteral("TargetStars"));
            auto *label = row->findChild<QQuickItem *>(QStringLiteral("TargetText"));
            // The state is read back from the label's colour. The next two checks make sure that
            // an open row is muted and that the stars agree with the label; whether it is the
            // right state is settled by comparing `rows` at the end.
            const bool earned = hex(label->property("color").value<QColor>()) == hex(UiTokens::TEXT);
            QCOMPARE(hex(label->property("color").value<QColor>()), hex(earned ? UiTokens::TEXT : UiTokens::TEXT_MUTED));
            QCOMPARE(hex(stars->property("fill_color").value<QColor>()),
                     hex(earned ? UiTokens::YELLOW : UiTokens::with_alpha(UiTokens::YELLOW, 0.75)));
            QCOMPARE(stars->property("total").toInt(), 3);
            // A row squeezed too small to see would still carry the right text, so its size is
            // checked too.
            QVERIFY(stars->width() >= 140 && stars->height() >= 34);
            QVERIFY(label->width() >= 240);
            rows << QStringLiteral("%1 %2 %3")
                        .arg(stars->property("filled").toInt())
                        .arg(label->property("text").toString(), earned ? "earned" : "open");
        }
        QCOMPARE(rows, targets);
        // A game whose board is not built yet cannot start.
        QCOMPARE(intro.part("StartButton")->isEnabled(), zk::GameRegistry::is_playable(game));
        QCOMPARE(intro.part("StartNote")->isVisible(), !zk::GameRegistry::is_playable(game));
    }

    // Where each way out leads; Start goes through the play request and its guards.
    void ways_out_data()
    {
        // An empty `part` means the back gesture instead of a click.
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("screen");
        QTest::newRow("start a level") << 2 << "StartButton" << "play";
        QTest::newRow("start classic free play") << 0 << "StartButton" << "play";
        QTest::newRow("back to the level map") << 2 << "BackButton" << "levels";
        QTest::newRow("back gesture from a level") << 2 << "" << "levels";
        QTest::newRow("back gesture from classic free play") << 0 << "" << "levels";
        QTest::newRow("home") << 2 << "HomeButton" << "home";
    }

    void ways_out()
    {
        QFETCH(int, level);
        QFETCH(QString, part);
        QFETCH(QString, screen);

        // Level 2 has to be unlocked in the save, because Start is subject to the guards on play
        // requests.
        Intro intro("fast_tap_stars = \"1\"\nfast_tap_unlocked = 2\n", "fast_tap", level);
        // Attached after the constructor has opened the intro, so only the request made by the way
        // out is counted.
        QSignalSpy requests(intro.app.app_state, &zk::AppState::screen_requested);
        if (part.isEmpty())
            intro.app.back();
        else
            QVERIFY(intro.app.click(part));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().at(0).toString(), screen);
        const QVariantMap params = requests.first().at(1).toMap();
        if (screen != "home")
            QCOMPARE(params.value("game_id").toString(), QStringLiteral("fast_tap"));
        if (screen == "play")
            QCOMPARE(params.value("level").toInt(), level);
    }

    // The second click of a double click on Start lands on the round it opened: the round must not
    // take it as a press (for Reaction Test, an instant false start).
    void a_double_click_on_start_opens_the_round_and_nothing_more()
    {
        Intro intro("", "reaction_test", 0);
        QQuickItem *start = intro.part("StartButton");
        QVERIFY(start);
        // Worked out before the first click, since that click replaces the screen the button
        // belongs to.
        const QPoint at = intro.app.centre_of(*start);
        intro.app.click_at(at);
        QCOMPARE(intro.app.app_state->current_screen(), QStringLiteral("play"));
        // Sent without settling in between, so it arrives right after the switch, as in a real
        // double click.
        intro.app.click_at(at);
        intro.app.settle();

        auto *play = intro.app.screen_as<zk::PlayScreen>();
        QVERIFY(play);
        auto *board = qobject_cast<zk::ReactionTestBoard *>(play->get_game());
        QVERIFY(board);
        // A press that got through would show up here as a false start or as a state other than
        // WAITING.
        QCOMPARE(board->round().false_starts(), 0);
        QCOMPARE(board->round().state(), zk::ReactionRound::State::WAITING);
    }

    void a_game_without_a_board_cannot_start()
    {
        Intro intro("", "fast_tap", 1);
        auto *screen = intro.app.screen_as<zk::GameIntroScreen>();
        QVERIFY(screen);
        // Stands in for the registry's answer, so the case does not depend on some game really
        // being without a board. The note and the button must follow at once, without reopening
        // the screen.
        screen->set_playable_check([](const QString &) { return false; });
        QVERIFY(intro.part("StartNote")->isVisible());
        QCOMPARE(intro.text("StartNote"), QStringLiteral("This game arrives in a coming build."));
        QVERIFY(!intro.part("StartButton")->isEnabled());
        QSignalSpy requests(intro.app.app_state, &zk::AppState::screen_requested);
        // The click has to reach the button's place for the check to mean something; the disabled
        // button must then ask for nothing.
        QVERIFY(intro.app.click("StartButton"));
        QCOMPARE(requests.size(), 0);
        QCOMPARE(intro.app.app_state->current_screen(), QStringLiteral("intro"));
    }
};

QTEST_MAIN(TestGameIntro)
#include "test_game_intro.moc"
