/*
 * Runs ShareManager on a real SaveManager in a temporary folder, with a scripted share sheet and a
 * file system that can be told to fail. Before each test init() builds the chain from the store
 * through the progress recorder to the manager, and cleanup() takes it down in reverse. The helper
 * share() starts one share, turns the event loop until the completion arrives and hands back the
 * outcome. The tests then compare three records of what happened: the offers the sheet saw, the
 * card file on disk and the share count in the store.
 */
#include "faulty_file_system.h"
#include "platform/absent_share_sheet.h"
#include "platform/simulated_share_sheet.h"
#include "services/progress_recorder.h"
#include "services/save_manager.h"
#include "services/share_manager.h"
#include "core/save_key.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zk::SaveManager;
using zk::ShareManager;
using zk::SimulatedShareSheet;
using zk::test::FaultyFileSystem;

namespace {

// The store reads this fixed clock, so no result depends on the day the tests run.
constexpr qint64 NOW_UNIX = 1'800'000'000;
const QString STORE = QStringLiteral("https://play.google.com/store/apps/details?id=com.example.zk");

// Level 0 takes the classic wording, the same as a record with no level at all. The classic line
// quotes value_text and has its own words for the unit, so unit_text does not show in it.
const QVariantMap FAST_TAP_57{{"level", 0}, {"value_text", "57"}, {"unit_text", "taps in 10 seconds"}};

// Builds the expected second line of a message. The space is added even to an empty brag, so that
// line is then a space followed by the question.
QString brag_line(const QString &brag)
{
    return brag + QLatin1Char(' ') + ShareManager::CHALLENGE_QUESTION;
}

} // namespace

// One fixture object serves all the tests, so what a test changes in a member stays until init()
// sets it back. The members are declared in order of dependence: destruction runs backwards, and
// the manager goes before the sheet, recorder and store it was given.
class TestShareManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _dir;
    // The store's file system, which writes the card too.
    FaultyFileSystem _card_files;
    std::unique_ptr<SaveManager> _store;
    std::unique_ptr<zk::ProgressRecorder> _progress;
    SimulatedShareSheet _sheet;
    std::unique_ptr<ShareManager> _share;
    // Each card drawn is one flat colour, its shade counting the cards, so a file shows which it is.
    int _cards_drawn = 0;
    QStringList _games_drawn;
    // The records as the painter received them, which shows what the manager added to the caller's
    // record, such as the nickname.
    QList<QVariantMap> _records_drawn;
    // Makes the painter return a null image, standing in for a card that could not be drawn.
    bool _draw_nothing = false;

    // The returned callback holds this, so the fixture has to outlive every manager given it. The
    // last argument is ignored because no test here depends on it.
    ShareManager::CardPainter painter()
    {
        return [this](const QString &game, const QVariantMap &record, bool) {
            // Only the test thread waits on these, after the card has completed.
            _games_drawn << game;
            _records_drawn << record;
            if (_draw_nothing)
                return QImage();
            QImage image(16, 16, QImage::Format_RGB32);
            // The count goes up before it is used, so the first card of a test has red 1 and the
            // second red 2.
            image.fill(QColor(++_cards_drawn, 0, 0));
            return image;
        };
    }

    // Needs _store and _progress to exist already, since both are dereferenced here. With the
    // default empty address the message has no store line, which is why the expected messages
    // below pass {} for it.
    void make_share(const QString &store_url = {})
    {
        _share = std::make_unique<ShareManager>(*_store, *_progress, _sheet, _dir->path(), painter(),
                                                store_url);
    }

    // Answers the outcome only when exactly one completion arrived. A wait of more than 5 seconds
    // and a second completion both give nullopt, so a test's QVERIFY on the answer covers both
    // cases.
    std::optional<ShareManager::Outcome> share(const QString &game, const QVariantMap &result)
    {
        std::optional<ShareManager::Outcome> outcome;
        int completions = 0;
        _share->share_result(game, result, [&](ShareManager::Outcome o) {
            outcome = o;
            ++completions;
        });
        if (!QTest::qWaitFor([&] { return completions > 0; }, 5000))
            return std::nullopt;
        // Turns the event loop once more, so that a second completion already queued can still
        // arrive and raise the count to 2.
        QTest::qWait(0);
        return completions == 1 ? outcome : std::nullopt;
    }

    int shares_recorded() const { return _store->get_value(zk::save_key::SHARES).toInt(); }

    QStringList share_dir_files() const
    {
        // Hidden files are listed too, so a leftover temporary file shows up even if its name
        // starts with a dot. A folder that does not exist gives an empty list.
        return QDir(_dir->filePath("share")).entryList(QDir::Files | QDir::Hidden);
    }

private slots:
    // Qt Test calls this before every test and every data row, so each row starts with an empty
    // folder and a share count of 0.
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        // The file system lives as long as the fixture, so a fault set by an earlier row has to be
        // cleared before a new store is built on it.
        _card_files.heal();
        _store = std::make_unique<SaveManager>(_dir->path(), [] { return NOW_UNIX; }, _card_files);
        _progress = std::make_unique<zk::ProgressRecorder>(*_store);
        // Assigning a fresh sheet drops the old script, offers and copies, while the object stays
        // in place for make_share() to pass on.
        _sheet = SimulatedShareSheet();
        _cards_drawn = 0;
        _games_drawn.clear();
        _records_drawn.clear();
        _draw_nothing = false;
        make_share();
    }

    // Runs after a failed test as well. The order matters: the manager was given the recorder and
    // the store, the recorder the store, and the store works inside the folder that is deleted
    // last.
    void cleanup()
    {
        _share.reset();
        _progress.reset();
        _store.reset();
        _dir.reset();
    }

    void message_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QVariantMap>("result");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("classic fast tap, nickname and store link")
            << "fast_tap" << FAST_TAP_57 << "Ace" << STORE
            << QStringList{"🔥 ZORP KIX! CHALLENGE from Ace", brag_line("I tapped 57 times in 10 seconds in Fast Tap."),
                           "Play ZORP KIX!: " + STORE};
        QTest::newRow("no nickname, no store link: two lines and the bare header")
            << "fast_tap" << FAST_TAP_57 << "" << ""
            << QStringList{"🔥 ZORP KIX! CHALLENGE", brag_line("I tapped 57 times in 10 seconds in Fast Tap.")};
        QTest::newRow("classic reaction test")
            << "reaction_test" << QVariantMap{{"value_text", "212"}} << "" << ""
            << QStringList{"🔥 ZORP KIX! CHALLENGE", brag_line("My reaction time in Reaction Test: 212 ms.")};
        // 18768 ms is 18.768 s, which rounds to 18.77; cutting off the digits would give 18.76.
        QTest::newRow("classic number rush: time with two decimals, rounded")
            << "number_rush" << QVariantMap{{"value_text", "812"}, {"time_ms", 18768}} << "" << ""
            << QStringList{"🔥 ZORP KIX! CHALLENGE", brag_line("I scored 812 in Number Rush (1 to 20 in 18.77 s).")};
        QTest::newRow("a missing value reads 0")
            << "fast_tap" << QVariantMap{} << "" << ""
            << QStringList{"🔥 ZORP KIX! CHALLENGE", brag_line("I tapped 0 times in 10 seconds in Fast Tap.")};
        // Only 1 takes the singular, so 0 reads "0 stars". A level above 0 switches to the level
        // wording, which leaves time_ms out even though the record has it.
        for (int stars : {0, 1, 2, 3}) {
            QTest::addRow("level with %d star(s)", stars)
                << "number_rush"
                << QVariantMap{{"level", 4}, {"stars", stars}, {"value_text", "640"}, {"unit_text", "points"}, {"time_ms", 1}}
                << "" << ""
                << QStringList{"🔥 ZORP KIX! CHALLENGE",
                               brag_line(QStringLiteral("I got %1 %2 on Number Rush Level 4 (640 points).")
                                             .arg(stars)
                                             .arg(stars == 1 ? "star" : "stars"))};
        }
        // A game with no wording of its own still yields a full message, with header and question,
        // rather than an empty one.
        QTest::newRow("another game: an empty brag, the line starts with a space")
            << "space_golf" << QVariantMap{{"value_text", "3"}} << "" << ""
            << QStringList{"🔥 ZORP KIX! CHALLENGE", brag_line("")};
    }

    void message()
    {
        QFETCH(QString, game);
        QFETCH(QVariantMap, result);
        QFETCH(QString, nickname);
        QFETCH(QString, store);
        QFETCH(QStringList, lines);
        // The whole text is compared, so an extra blank line or a trailing line break fails too.
        // The call is static and needs neither the store nor the sheet.
        QCOMPARE(ShareManager::message_for(game, result, nickname, store), lines.join('\n'));
    }

    // The rows walk down the chain of fallbacks: card with text, then text alone, then the
    // clipboard. COPIED is the outcome only when the sheet has refused both offers.
    void outcomes_data()
    {
        QTest::addColumn<bool>("refuse_image");
        QTest::addColumn<bool>("refuse_text");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("offered"); // "image" or "text", in order
        QTest::addColumn<bool>("copied");

        QTest::newRow("sheet takes the card") << false << false << int(ShareManager::SHARED) << QStringList{"image"} << false;
        QTest::newRow("card refused: text alone") << true << false << int(ShareManager::SHARED)
                                                  << QStringList{"image", "text"} << false;
        QTest::newRow("both refused: clipboard") << true << true << int(ShareManager::COPIED)
                                                 << QStringList{"image", "text"} << true;
    }

    void outcomes()
    {
        QFETCH(bool, refuse_image);
        QFETCH(bool, refuse_text);
        QFETCH(int, outcome);
        QFETCH(QStringList, offered);
        QFETCH(bool, copied);
        _store->set_value(zk::save_key::NICKNAME, "Ace");
        // One refusal flag for each offer in turn: the first answers the card, the second the
        // text. When the card is taken, the second flag is not reached.
        _sheet.script() = {refuse_image, refuse_text};

        const auto answer = share("fast_tap", FAST_TAP_57);
        QVERIFY(answer);
        QCOMPARE(int(*answer), outcome);

        // The record has no nickname, so "Ace" can come only from the store. Every offer and the
        // clipboard copy must hold this same text.
        const QString message = ShareManager::message_for("fast_tap", FAST_TAP_57, "Ace", {});
        QStringList kinds;
        for (const SimulatedShareSheet::Offer &offer : _sheet.offers()) {
            QCOMPARE(offer.text, message);
            kinds << (offer.image_path.isEmpty() ? "text" : "image");
            // The card is complete on disk before the sheet sees its path.
            if (!offer.image_path.isEmpty()) {
                QVERIFY(offer.image_existed);
                QCOMPARE(offer.image_path, _share->card_path());
            }
        }
        QCOMPARE(kinds, offered);
        QCOMPARE(_sheet.copies(), copied ? QStringList{message} : QStringList{});
        // One share counts once, whichever route it ended on; a refused card followed by accepted
        // text is not two.
        QCOMPARE(shares_recorded(), 1);
        // The card got the nickname, the message the whole record.
        QCOMPARE(_records_drawn.size(), 1);
        QCOMPARE(_records_drawn.first().value("nickname").toString(), QString("Ace"));
    }

    // The two nicknames go separate ways: the card keeps "Zed" from the record, while the message
    // header takes "Ace" from the store.
    void nickname_in_the_record_wins_on_the_card()
    {
        _store->set_value(zk::save_key::NICKNAME, "Ace");
        QVariantMap result = FAST_TAP_57;
        result.insert("nickname", "Zed");
        QVERIFY(share("fast_tap", result));
        QCOMPARE(_records_drawn.first().value("nickname").toString(), QString("Zed"));
        QCOMPARE(_sheet.offers().first().text.section('\n', 0, 0), QString("🔥 ZORP KIX! CHALLENGE from Ace"));
    }

    void two_shares_leave_one_card_the_latest()
    {
        QVERIFY(share("fast_tap", FAST_TAP_57));
        QVERIFY(share("reaction_test", FAST_TAP_57));
        QCOMPARE(share_dir_files(), QStringList{"zorp_kix_score.png"});
        // Red 2 marks the second card drawn, so the one file left holds the later share and not
        // the first.
        QCOMPARE(QImage(_share->card_path()).pixelColor(0, 0), QColor(2, 0, 0));
        QCOMPARE(shares_recorded(), 2);
    }

    // Each row breaks a different step of writing the card, from making the folder to the final
    // rename, and all of them must end the same way.
    void failed_write_keeps_the_earlier_card_and_shares_text_alone_data()
    {
        QTest::addColumn<int>("op");
        QTest::newRow("share folder cannot be made") << int(FaultyFileSystem::Op::SUB_DIR);
        QTest::newRow("temporary file cannot be opened") << int(FaultyFileSystem::Op::OPEN_WRITE);
        QTest::newRow("write tears") << int(FaultyFileSystem::Op::WRITE);
        QTest::newRow("sync fails") << int(FaultyFileSystem::Op::SYNC);
        QTest::newRow("rename fails") << int(FaultyFileSystem::Op::RENAME);
    }

    void failed_write_keeps_the_earlier_card_and_shares_text_alone()
    {
        QFETCH(int, op);
        // This share runs before the fault is set, so there is a good card on disk that the
        // failing write could damage.
        QVERIFY(share("fast_tap", FAST_TAP_57));
        // The lambda closes the file before the next share replaces it. A failed open gives an
        // empty array, which the check after it catches.
        const QByteArray earlier = [this] {
            QFile file(_share->card_path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(!earlier.isEmpty());

        _card_files.fail(FaultyFileSystem::Op(op), EIO);
        const auto answer = share("fast_tap", FAST_TAP_57);
        QVERIFY(answer);
        QCOMPARE(*answer, ShareManager::SHARED);
        QCOMPARE(_sheet.offers().size(), 2);
        QVERIFY(_sheet.offers().last().image_path.isEmpty());
        QFile file(_share->card_path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The second card would have red 2 instead of 1, so equal bytes prove that the old file
        // was kept and not rewritten.
        QCOMPARE(file.readAll(), earlier);
        // Also shows that the failed write left no temporary file beside the card.
        QCOMPARE(share_dir_files(), QStringList{"zorp_kix_score.png"});
        QCOMPARE(shares_recorded(), 2);
    }

    void card_goes_only_into_the_checked_folder_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("share folder is a link elsewhere") << "link";
        QTest::newRow("data folder others may change") << "open";
        QTest::newRow("share folder others may change") << "open share";
    }

    // No link is followed and no folder the store would refuse gets a card; the text still goes.
    void card_goes_only_into_the_checked_folder()
    {
        QFETCH(QString, setup);
        QTemporaryDir outside;
        if (setup == QLatin1String("link")) {
            QVERIFY(QFile::link(outside.path(), _dir->filePath("share")));
        } else if (setup == QLatin1String("open share")) {
            QVERIFY(QDir(_dir->path()).mkdir("share"));
            // The digits are hexadecimal groups in Qt's own layout, not an octal mode: 7 for
            // owner, user, group and others alike, so everybody may write here.
            QVERIFY(QFile::setPermissions(_dir->filePath("share"), QFileDevice::Permissions(0x7777)));
        } else {
            QVERIFY(QFile::setPermissions(_dir->path(), QFileDevice::Permissions(0x7777)));
            // The store was built while the folder was still private, so it is built again to meet
            // the new permissions. The manager and recorder go first because they were given the
            // old store.
            _share.reset();
            _progress.reset();
            // Has to be set before the store is built, as the warning comes during that step. Qt
            // Test fails the test if the announced message never appears.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("can be changed by other users")));
            _store = std::make_unique<SaveManager>(_dir->path(), [] { return NOW_UNIX; }, _card_files);
            _progress = std::make_unique<zk::ProgressRecorder>(*_store);
            make_share();
        }
        const auto answer = share("fast_tap", FAST_TAP_57);
        QVERIFY(answer);
        QCOMPARE(*answer, ShareManager::SHARED);
        QCOMPARE(_sheet.offers().size(), 1);
        QVERIFY(_sheet.offers().first().image_path.isEmpty());
        QVERIFY(QDir(outside.path()).isEmpty());
        // In the link row the path leads into the outside folder, so the second half lets it pass
        // and the emptiness check above does the work.
        QVERIFY(!QFileInfo(_dir->filePath("share/zorp_kix_score.png")).isFile()
                || QFileInfo(_dir->filePath("share")).isSymLink());
        QCOMPARE(shares_recorded(), 1);
    }

    void no_card_drawn_shares_text_alone()
    {
        _draw_nothing = true;
        const auto answer = share("fast_tap", FAST_TAP_57);
        QVERIFY(answer);
        QCOMPARE(*answer, ShareManager::SHARED);
        QCOMPARE(_sheet.offers().size(), 1);
        QVERIFY(_sheet.offers().first().image_path.isEmpty());
        // Holds whether the share folder was never made or was made and left empty.
        QVERIFY(share_dir_files().isEmpty());
        QCOMPARE(shares_recorded(), 1);
    }

    void render_card_answers_the_absolute_path()
    {
        // The marker differs from an empty path, so the wait ends on whatever answer comes and the
        // comparison after it judges the value.
        QString path = QStringLiteral("unset");
        _share->render_card("fast_tap", FAST_TAP_57, [&](const QString &p) { path = p; });
        QVERIFY(QTest::qWaitFor([&] { return path != QStringLiteral("unset"); }, 5000));
        QCOMPARE(path, QDir(_dir->path()).absoluteFilePath("share/zorp_kix_score.png"));
        QVERIFY(QFileInfo(path).isAbsolute());
        QCOMPARE(QImage(path).size(), QSize(16, 16));
        // Drawing a card without offering it is not a share, so the count stays at 0.
        QCOMPARE(shares_recorded(), 0);
    }

    void desktop_copies_to_the_clipboard_and_counts()
    {
        // This sheet takes no offers, so the share has to end on the clipboard. It is declared
        // before the manager that uses it and so is destroyed after it.
        zk::AbsentShareSheet desktop;
        ShareManager share(*_store, *_progress, desktop, _dir->path(), painter(), {});
        std::optional<ShareManager::Outcome> outcome;
        share.share_result("fast_tap", FAST_TAP_57, [&](ShareManager::Outcome o) { outcome = o; });
        QVERIFY(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
        QCOMPARE(*outcome, ShareManager::COPIED);
        QCOMPARE(QGuiApplication::clipboard()->text(), ShareManager::message_for("fast_tap", FAST_TAP_57, {}, {}));
        // The card is written even though only text reaches the clipboard.
        QVERIFY(QFileInfo::exists(share.card_path()));
        QCOMPARE(shares_recorded(), 1);
    }

    void completion_comes_later_never_inside_the_call()
    {
        bool done = false;
        _share->share_result("fast_tap", FAST_TAP_57, [&](ShareManager::Outcome) { done = true; });
        // The event loop has not run since the call, so a true here would mean that the completion
        // ran inside share_result().
        QVERIFY(!done);
        QVERIFY(QTest::qWaitFor([&] { return done; }, 5000));
    }

    void service_gone_mid_share_drops_the_outcome()
    {
        bool done = false;
        _share->share_result("fast_tap", FAST_TAP_57, [&](ShareManager::Outcome) { done = true; });
        _share.reset();
        // Turns the event loop for 20 ms, giving work still under way a chance to deliver a
        // completion that should have been dropped.
        QTest::qWait(20);
        QVERIFY(!done);
        // The store outlives the manager here, so it can show that the abandoned share was not
        // counted at the start either.
        QCOMPARE(shares_recorded(), 0);
    }
};

// Creates the application object, which the clipboard and the event loop waits depend on.
QTEST_MAIN(TestShareManager)
#include "test_share_manager.moc"
