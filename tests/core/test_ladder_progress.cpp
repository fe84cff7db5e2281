/*
 * Checks how a player's place on the ladder follows from two saved values: a text with one star
 * digit per level, level 1 first, and a count of unlocked levels. Each row builds a fresh
 * LadderProgress and compares its answers, mostly at the edges: an empty text, levels outside 1 to
 * 20, and the 20 stars that open the expert levels from 11 on.
 */
#include "core/ladder_progress.h"

#include <QTest>

using zk::LadderProgress;

class TestLadderProgress : public QObject
{
    Q_OBJECT

private slots:
    void answers_level_queries_data();
    void answers_level_queries();
    void current_level_follows_the_unbroken_run_data();
    void current_level_follows_the_unbroken_run();
};

void TestLadderProgress::answers_level_queries_data()
{
    QTest::addColumn<QString>("stars");
    QTest::addColumn<int>("unlocked");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("level_stars");
    QTest::addColumn<bool>("is_unlocked");

    // Six threes and a 1 make 19, one star short of the expert door; ending in 2 makes 20.
    const QString nineteen = QStringLiteral("3333331");
    const QString twenty = QStringLiteral("3333332");
    QTest::newRow("level 1 of a fresh game") << "" << 1 << 1 << 0 << true;
    QTest::newRow("level 2 of a fresh game") << "" << 1 << 2 << 0 << false;
    QTest::newRow("star on the level before opens") << "1" << 1 << 2 << 0 << true;
    QTest::newRow("unlock count opens") << "" << 3 << 3 << 0 << true;
    QTest::newRow("level 0") << "3" << 20 << 0 << 0 << false;
    QTest::newRow("level 21") << "3" << 20 << 21 << 0 << false;
    QTest::newRow("beyond the stars text") << "32" << 1 << 5 << 0 << false;
    // The fourth digit gives level 4 its 2 stars, yet the level stays shut because level 3 has
    // none and the unlock count is 1.
    QTest::newRow("stars of a level") << "0302" << 1 << 4 << 2 << false;
    QTest::newRow("expert door shut at 19 stars") << nineteen << 11 << 11 << 0 << false;
    QTest::newRow("expert door open at 20 stars") << twenty << 11 << 11 << 0 << true;
    // The open door isn't enough by itself: level 11 has no star and the count stops at 8.
    QTest::newRow("expert open but not reached") << twenty << 8 << 12 << 0 << false;
}

void TestLadderProgress::answers_level_queries()
{
    QFETCH(QString, stars);
    QFETCH(int, unlocked);
    QFETCH(int, level);
    QFETCH(int, level_stars);
    QFETCH(bool, is_unlocked);

    const LadderProgress ladder(stars, unlocked);
    QCOMPARE(ladder.level_stars(level), level_stars);
    QCOMPARE(ladder.is_level_unlocked(level), is_unlocked);

    int sum = 0;
    for (QChar c : stars)
        sum += c.unicode() - '0';
    QCOMPARE(ladder.total_stars(), sum);
    QCOMPARE(ladder.expert_open(), sum >= 20);
}

void TestLadderProgress::current_level_follows_the_unbroken_run_data()
{
    QTest::addColumn<QString>("stars");
    QTest::addColumn<int>("unlocked");
    QTest::addColumn<int>("expected");

    QTest::newRow("fresh") << "" << 1 << 1;
    QTest::newRow("levels 1 to 3 passed") << "123" << 1 << 4;
    QTest::newRow("opened by a rewarded ad") << "1" << 5 << 5;
    // The run breaks at level 2, so the 3 stars on level 4 don't move the player on.
    QTest::newRow("gap in the stars") << "1003" << 1 << 2;
    // Ten passed levels would lead to 11, but 10 stars are short of 20, so the answer stays at 10.
    QTest::newRow("basic levels all passed, door shut") << "1111111111" << 10 << 10;
    QTest::newRow("all twenty") << "33333333333333333333" << 20 << 20;
}

void TestLadderProgress::current_level_follows_the_unbroken_run()
{
    QFETCH(QString, stars);
    QFETCH(int, unlocked);
    QFETCH(int, expected);

    QCOMPARE(LadderProgress(stars, unlocked).current_level(), expected);
}

QTEST_GUILESS_MAIN(TestLadderProgress)
#include "test_ladder_progress.moc"
