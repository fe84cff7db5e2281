/*
 * Checks which levels the app's navigation lets through, using a real save store in place of a
 * stubbed gate. Each row records stars on the basic levels, asks for the intro of one level, and
 * compares the screen requests and the current screen.
 */
#include "app/composition_root.h"
#include "services/app_state.h"
#include "services/progress_recorder.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using zk::AppState;

// AppState as the app wires it: its level gate answers from the save store.
class TestNavigationGate : public QObject
{
    Q_OBJECT

private slots:
    void level_gate_data()
    {
        QTest::addColumn<int>("stars_per_basic_level"); // recorded on levels 1 to 10 first
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("passes");

        // Without any stars, level 1 and free play (level 0) are open, while level 2 is shut.
        QTest::newRow("fresh save: level 1") << 0 << 1 << true;
        QTest::newRow("fresh save: level 2") << 0 << 2 << false;
        QTest::newRow("fresh save: free play") << 0 << 0 << true;
        QTest::newRow("10 stars: level 10") << 1 << 10 << true;
        // One star on each of 10 levels gives 10 stars, too few for level 11; two on each give 20,
        // which opens it. Level 12 stays shut, as level 11 has no stars yet.
        QTest::newRow("10 stars: expert door shut") << 1 << 11 << false;
        QTest::newRow("20 stars: expert door open") << 2 << 11 << true;
        QTest::newRow("20 stars: level 12 still locked") << 2 << 12 << false;
        QTest::newRow("every star: level 21") << 3 << 21 << false;
        QTest::newRow("every star: level -1") << 3 << -1 << false;
    }

    void level_gate()
    {
        QFETCH(int, stars_per_basic_level);
        QFETCH(int, level);
        QFETCH(bool, passes);

        // A new folder for each row means no stars carry over from the row before.
        QTemporaryDir dir;
        zk::AppOptions options;
        options.data_dir = dir.path();
        zk::CompositionRoot root(options);
        if (stars_per_basic_level > 0) {
            for (int basic = 1; basic <= 10; ++basic)
                root.progress_recorder().record_level_result("fast_tap", basic, stars_per_basic_level);
        }
        // Created after the stars are recorded, so it counts only requests made by open_intro().
        QSignalSpy requested(&root.app_state(), &AppState::screen_requested);
        if (!passes)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Level %1 of fast_tap is locked.").arg(level)));

        root.app_state().open_intro("fast_tap", level);

        QCOMPARE(requested.count(), passes ? 1 : 0);
        QCOMPARE(root.app_state().current_screen(), passes ? AppState::INTRO : AppState::HOME);
    }
};

QTEST_GUILESS_MAIN(TestNavigationGate)
#include "test_navigation_gate.moc"
