/*
 * Checks the catalogue as callers see it, in the form of variant maps looked up by id. Known games
 * must return their title, accent and scene, and unknown ids must give an empty map with harmless
 * defaults.
 */
#include "core/game_registry.h"

#include <QTest>

using zk::GameRegistry;

class TestGameRegistry : public QObject
{
    Q_OBJECT

private slots:
    void lists_games_in_catalogue_order()
    {
        QStringList ids;
        for (const QVariant &game : GameRegistry::all())
            ids << game.toMap().value("id").toString();
        // The whole list is compared, so registering another game means extending it here.
        QCOMPARE(ids, (QStringList{"fast_tap", "reaction_test", "number_rush"}));
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("accent");
        // The board layout its registration line names; a known game is playable.
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("counts_in");
        QTest::newRow("fast tap") << "fast_tap" << "Fast Tap" << "#00E5FF" << "qrc:/ZorpKix/Games/fast_tap/FastTap.qml"
                                  << true;
        QTest::newRow("reaction test has no count-in") << "reaction_test" << "Reaction Test" << "#39FF14"
                                                       << "qrc:/ZorpKix/Games/reaction_test/ReactionTest.qml" << false;
        QTest::newRow("number rush") << "number_rush" << "Number Rush" << "#FF7A00"
                                     << "qrc:/ZorpKix/Games/number_rush/NumberRush.qml" << true;
        // An unknown id has no title, accent or scene and is not playable, yet counts_in() answers
        // true: the count-in is the default, and a game has to opt out of it.
        QTest::newRow("empty id") << "" << "" << "" << "" << true;
        QTest::newRow("leaderboard name is no game") << "stars" << "" << "" << "" << true;
    }

    void lookup()
    {
        QFETCH(QString, id);
        QFETCH(QString, title);
        QFETCH(QString, accent);
        QFETCH(QString, scene);
        QFETCH(bool, counts_in);
        const QVariantMap game = GameRegistry::get_game(id);
        QCOMPARE(game.value("title").toString(), title);
        QCOMPARE(game.value("accent").toString(), accent);
        // The scene column also decides this check: a row with an empty scene expects a game that
        // cannot be played.
        QCOMPARE(GameRegistry::is_playable(id), !scene.isEmpty());
        QCOMPARE(game.value("scene").toString(), scene);
        QCOMPARE(GameRegistry::counts_in(id), counts_in);
        // An empty title stands for an unknown id, for which the map must have no entries at all.
        QCOMPARE(game.isEmpty(), title.isEmpty());
    }

    void only_reaction_test_carries_a_countdown_key()
    {
        QVERIFY(!GameRegistry::get_game("fast_tap").contains("countdown"));
        QVERIFY(!GameRegistry::get_game("number_rush").contains("countdown"));
        // Compared as a QVariant on purpose: toBool() would give false for a missing key too,
        // while this comparison needs the key to be there and hold false.
        QCOMPARE(GameRegistry::get_game("reaction_test").value("countdown"), QVariant(false));
    }
};

QTEST_GUILESS_MAIN(TestGameRegistry)
#include "test_game_registry.moc"
