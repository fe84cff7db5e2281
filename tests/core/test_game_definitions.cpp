/*
 * Checks the registered game definitions against the rules the rest of the app relies on: complete
 * texts, a usable score field, targets that get harder and unique names. Most tests run once per
 * game, and they share the rows made by definition_is_complete_data(), so a newly registered game
 * is covered without a change here.
 */
#include "core/game_definition.h"
#include "core/game_registry.h"
#include "core/levels.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using zk::BestField;
using zk::GameDefinition;

// Lets a QTest column carry a pointer to a definition.
Q_DECLARE_METATYPE(const GameDefinition *)

// Every registered definition must hold together, so a new game's folder that leaves a part out
// or contradicts itself fails here rather than on a screen.
class TestGameDefinitions : public QObject
{
    Q_OBJECT

private slots:
    void registered_in_catalogue_order()
    {
        QStringList ids;
        for (const GameDefinition &game : zk::game_definitions())
            ids << game.id;
        // Only the first three places are fixed, so further games may follow them.
        QCOMPARE(ids.mid(0, 3), (QStringList{"fast_tap", "reaction_test", "number_rush"}));
        QCOMPARE(zk::GameRegistry::ids(), ids);
        QVERIFY(!zk::game_definition(QString()));
        QVERIFY(!zk::game_definition("stars"));
    }

    void definition_is_complete_data()
    {
        QTest::addColumn<const GameDefinition *>("game");
        // The row keeps a pointer to the definition, so game_definitions() has to return storage
        // that outlives this function.
        for (const GameDefinition &game : zk::game_definitions())
            QTest::newRow(qPrintable(game.id)) << &game;
    }

    void definition_is_complete()
    {
        QFETCH(const GameDefinition *, game);
        QVERIFY(!game->title.isEmpty() && !game->tagline.isEmpty() && !game->instruction.isEmpty());
        QVERIFY(!game->unit.isEmpty());
        // Capital hex digits only: "#00E5FF" passes, "#00e5ff" does not.
        QVERIFY(QRegularExpression("^#[0-9A-F]{6}$").match(game->accent).hasMatch());
        QVERIFY(game->best_text && game->share_line);
        QVERIFY(game->scene.startsWith("qrc:/ZorpKix/Games/" + game->id + "/"));
        // Exactly one placeholder is allowed here, while the hints below need at least one each.
        QCOMPARE(game->target_format.count("%1"), 1);
        QVERIFY(game->hint.one.contains("%1") && game->hint.many.contains("%1"));
        // Only a lower-is-better game can end a round without a valid score to count from.
        QCOMPARE(!game->hint.no_score.isEmpty(), game->lower_is_better());
    }

    void best_fields_rank_the_score_first_data() { definition_is_complete_data(); }

    void best_fields_rank_the_score_first()
    {
        QFETCH(const GameDefinition *, game);
        QVERIFY(!game->bests.isEmpty());
        // The field that holds the score must be ranked itself, not merely carried along with
        // another.
        QVERIFY(game->score_field().rank != BestField::Rank::CARRIED);
        int markers = 0;
        for (const BestField &field : game->bests) {
            markers += field.marks_best ? 1 : 0;
            QVERIFY2(field.high > 0, field.key);
            // void_below may lie anywhere from 0 to high, both included.
            QVERIFY2(field.void_below >= 0 && field.void_below <= field.high, field.key);
        }
        // Exactly one field per game may mark a new best; none or two would both fail.
        QCOMPARE(markers, 1);
    }

    void ladder_targets_get_harder_data() { definition_is_complete_data(); }

    void ladder_targets_get_harder()
    {
        QFETCH(const GameDefinition *, game);
        QCOMPARE(game->levels.size(), zk::Levels::COUNT);
        for (int level = 1; level <= zk::Levels::COUNT; ++level) {
            // Read through Levels rather than from the definition, so the lookup by id is tested
            // as well.
            const QVariantList targets = zk::Levels::get_level(game->id, level).value("stars").toList();
            QCOMPARE(targets.size(), 3);
            for (int i = 1; i < targets.size(); ++i) {
                const qint64 easier = targets.at(i - 1).toLongLong();
                const qint64 harder = targets.at(i).toLongLong();
                // Neighbouring targets are compared strictly, so two equal ones fail. Where lower
                // is better each target must be smaller than the one before, otherwise larger.
                QVERIFY2(game->lower_is_better() ? harder < easier : harder > easier,
                         qPrintable(QStringLiteral("level %1").arg(level)));
            }
        }
    }

    // The save file and the badge list name fields and badges by these; a repeat would make two
    // games share one.
    void keys_and_badges_are_unique()
    {
        // Both sets outlive the loop over the games, so a repeat is caught within one game as well
        // as between two. Keys and badge ids are checked apart and may share a name.
        QSet<QString> keys;
        QSet<QString> badges;
        for (const GameDefinition &game : zk::game_definitions()) {
            QStringList own{QString(game.stars_key), QString(game.unlocked_key), QString(game.rounds_key)};
            for (const BestField &field : game.bests)
                own << QLatin1String(field.key);
            for (const QString &key : own) {
                QVERIFY2(!keys.contains(key), qPrintable(key));
                keys.insert(key);
            }
            for (const zk::ScoreBadge &badge : game.score_badges) {
                QVERIFY2(!badges.contains(badge.id), badge.id);
                badges.insert(badge.id);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestGameDefinitions)
#include "test_game_definitions.moc"
