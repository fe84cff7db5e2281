#include "core/posix_file_system.h"
#include "services/save_manager.h"
#include "core/save_key.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

using zk::SaveManager;

class TestSaveCrash : public QObject
{
    Q_OBJECT

private slots:
    void survives_being_killed_at_random_moments();
};

// A child records rounds and is killed with SIGKILL at a random moment; the store it leaves always
// loads without complaint, holds the last round the child confirmed or the one after it, and
// holds every round whole: its count over all games equals the sum of the per-game counts.
void TestSaveCrash::survives_being_killed_at_random_moments()
{
    QTemporaryDir dir;
    QRandomGenerator random(4242);
    zk::PosixFileSystem fs;
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    qint64 confirmed = 0;
    int kills = 0;
    QElapsedTimer budget;
    budget.start();
    // A few hundred kills, but never longer than the time budget on a slow machine.
    while (kills < 300 && budget.elapsed() < 30'000) {
        QProcess child;
        child.start(QStringLiteral(CHILD_PATH), {dir.path()});
        QVERIFY(child.waitForStarted(10'000));
        QVERIFY2(child.waitForReadyRead(10'000), qPrintable(child.readAllStandardError()));
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(3000)));
        child.kill();
        QVERIFY(child.waitForFinished(10'000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        ++kills;

        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        // The last line may be cut short by the kill; the one before it is whole.
        for (const QByteArray &line : lines) {
            bool ok = false;
            const qint64 value = line.toLongLong(&ok);
            if (ok && line == QByteArray::number(value))
                confirmed = qMax(confirmed, value);
        }

        SaveManager store(dir.path(), [] { return qint64(1'800'000'000); }, fs);
        const qint64 loaded = store.get_value(zk::save_key::ROUNDS_PLAYED).toLongLong();
        QVERIFY2(loaded == confirmed || loaded == confirmed + 1,
                 qPrintable(QStringLiteral("loaded %1 after confirming %2").arg(loaded).arg(confirmed)));
        const qint64 per_game = store.get_value(QStringLiteral("fast_tap_rounds")).toLongLong()
            + store.get_value(QStringLiteral("reaction_test_rounds")).toLongLong()
            + store.get_value(QStringLiteral("number_rush_rounds")).toLongLong();
        QCOMPARE(per_game, loaded);
        confirmed = loaded;
        QCOMPARE(store.get_value(zk::save_key::FIRST_LAUNCH_UNIX), QVariant::fromValue(qint64(1'800'000'000)));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("save.cfg.corrupt"))));
    }
    QVERIFY(kills >= 50);
    qInfo("%d kills, %lld values written", kills, confirmed);
}

QTEST_GUILESS_MAIN(TestSaveCrash)
#include "test_save_crash.moc"
