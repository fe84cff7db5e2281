/*
 * Checks that a board announces its end once, however often the end is found or asked for.
 * CountingBoard replaces game rules with a frame counter, and its counts show which frame the
 * reported record was built on. Frames and finish calls are mixed in different orders, including
 * from inside the signal's handler.
 */
#include "games/game_board.h"

#include <QSignalSpy>
#include <QTest>

using zk::GameBoard;

namespace {

// A board whose round ends after a set number of frames and then finds it ended on every
// later frame, as a real board does until the play screen throws it away.
class CountingBoard : public GameBoard
{
public:
    int frames_to_end = 2;
    int frames = 0;
    int results_built = 0;

    void process(double) override
    {
        // Counted before the comparison, so a limit of 2 reports on the second call with a score
        // of 2.
        ++frames;
        if (frames >= frames_to_end)
            report();
    }

    QVariantMap get_result() const override
    {
        // Counts builds as well as signals, to catch a record built for a report that is then
        // dropped.
        ++const_cast<CountingBoard *>(this)->results_built;
        return {{QStringLiteral("score"), frames}};
    }
};

} // namespace

class TestGameBoard : public QObject
{
    Q_OBJECT

private slots:
    void reports_once_data()
    {
        QTest::addColumn<int>("frames_to_end");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<int>("reports");
        QTest::addColumn<int>("score");

        // Frames three and four raise the counter to 4, but the reported score stays 2.
        QTest::newRow("the end found on several frames") << 2 << "ffff" << 1 << 2;
        QTest::newRow("finish after the round ended by itself") << 1 << "ffF" << 1 << 1;
        QTest::newRow("finish before the end") << 5 << "fF" << 1 << 1;
        QTest::newRow("finish twice") << 5 << "FF" << 1 << 0;
        QTest::newRow("frames after finish") << 3 << "Ffff" << 1 << 0;
        QTest::newRow("a round that has not ended") << 5 << "ff" << 0 << 0;
    }

    void reports_once()
    {
        QFETCH(int, frames_to_end);
        QFETCH(QString, actions);
        QFETCH(int, reports);
        QFETCH(int, score);

        CountingBoard board;
        board.frames_to_end = frames_to_end;
        QSignalSpy spy(&board, &GameBoard::finished);
        for (const QChar action : actions) {
            if (action == QLatin1Char('f'))
                board.process(0.016);
            else
                board.finish();
        }
        QCOMPARE(spy.count(), reports);
        QCOMPARE(board.is_reported(), reports > 0);
        QCOMPARE(board.results_built, reports);
        // With no report the spy is empty, and first() must not be called on it.
        if (reports > 0)
            QCOMPARE(spy.first().first().toMap().value(QStringLiteral("score")).toInt(), score);
    }

    // A listener that ends the board again from inside its handler must not get a second report.
    void a_finish_from_the_handler_does_not_report_again()
    {
        CountingBoard board;
        int reports = 0;
        // The handler runs inside the outer finish(), so the board must count as reported before
        // it emits, or the nested finish() would report again.
        connect(&board, &GameBoard::finished, &board, [&] {
            ++reports;
            board.finish();
            board.process(0.016);
        });
        board.finish();
        QCOMPARE(reports, 1);
    }

    void configure_only_stores_the_record()
    {
        CountingBoard board;
        QSignalSpy spy(&board, &GameBoard::finished);
        const QVariantMap config{{QStringLiteral("move_speed"), 160.0}};
        board.configure(config);
        QCOMPARE(board.config(), config);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(board.results_built, 0);
    }
};

QTEST_MAIN(TestGameBoard)
#include "test_game_board.moc"
