/*
 * Checks how command lines become AppOptions, both from raw bytes through parse_command_line() and
 * from ready strings through parse(). The two table-driven tests take their rows from the slot of
 * the same name ending in _data, and Qt Test runs them once per row. Rows state the expected
 * fields even for refused input, so they also fix what is kept when an error occurs. The remaining
 * tests cover the README's usage text, the version line and stopping at the first error. Each test
 * builds its own options, so their order doesn't matter.
 */
#include "app/app_options.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using zk::AppOptions;

class TestAppOptions : public QObject
{
    Q_OBJECT

private slots:
    // The raw bytes of the argument, next to the text expected from them. Values are streamed in
    // the order the columns were added.
    void data_dir_is_taken_as_given_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QString>("data_dir"); // empty: refused
        QTest::newRow("plain") << QByteArray("/tmp/zk data") << QStringLiteral("/tmp/zk data");
        QTest::newRow("UTF-8 letters") << QByteArray("/tmp/caf\xc3\xa9") << QStringLiteral("/tmp/caf\u00e9");
        // The parent step must survive: the path is not shortened to /tmp/zk.
        QTest::newRow("through a parent step") << QByteArray("/tmp/x/../zk") << QStringLiteral("/tmp/x/../zk");
        // In UTF-8 the byte E9 opens a three-byte sequence, and here nothing follows it.
        QTest::newRow("Latin-1 byte: refused") << QByteArray("/tmp/caf\xe9") << QString();
        // E2 82 is the start of a three-byte sequence without its last byte.
        QTest::newRow("cut sequence: refused") << QByteArray("/tmp/\xe2\x82") << QString();
    }

    // A name that is no text would be decoded into another folder's name (with U+FFFD in it).
    void data_dir_is_taken_as_given()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QString, data_dir);
        const zk::AppOptions options = zk::AppOptions::parse_command_line(QList<QByteArray>{"zorp_kix", "--data-dir", folder});
        // Refused means no folder or an error. An accepted row therefore needs both a folder and
        // an empty error, or this comparison fails.
        QCOMPARE(options.data_dir.isEmpty() || !options.error.isEmpty(), data_dir.isEmpty());
        if (data_dir.isEmpty())
            QVERIFY(options.error.startsWith(QStringLiteral("Option --data-dir:")));
        else
            QCOMPARE(options.data_dir, data_dir);
    }

    // Each row gives the arguments without the program name, then the expected error and fields. A
    // plain literal is stored as a QString, so it fits the text columns.
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("level");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("grab");

        // The window size expected wherever no --size has been accepted.
        const QSize standard(540, 960);
        QTest::newRow("nothing: defaults") << QStringList{} << "" << "" << "" << 0 << standard << "";
        QTest::newRow("open a ladder level and grab it")
            << QStringList{"--open", "intro", "--game", "fast_tap", "--level", "5", "--grab", "/tmp/a.png"} << ""
            << "intro" << "fast_tap" << 5 << standard << "/tmp/a.png";
        QTest::newRow("level 20 is the last")
            << QStringList{"--open", "play", "--game", "number_rush", "--level", "20"} << "" << "play" << "number_rush"
            << 20 << standard << "";
        // The value starts with a single dash and is still read as a number, not as an option. The
        // refused level stays in the field.
        QTest::newRow("negative level") << QStringList{"--open", "play", "--game", "fast_tap", "--level", "-1"}
                                        << "Option --level: no such level: -1 (0 to 20)" << "play" << "fast_tap" << -1
                                        << standard << "";
        // The range is checked even when neither a screen nor a game is named.
        QTest::newRow("level past the ladder") << QStringList{"--level", "21"}
                                               << "Option --level: no such level: 21 (0 to 20)" << "" << "" << 21
                                               << standard << "";
        // The unknown name stays in the game field beside the error, as does the screen read
        // before it.
        QTest::newRow("unknown game") << QStringList{"--open", "levels", "--game", "stars"}
                                      << "Option --game: no such game: stars" << "levels" << "stars" << 0 << standard
                                      << "";
        // The upper limit for both sides; the refused sizes below include 16385 on either side.
        QTest::newRow("largest size") << QStringList{"--size", "16384x16384"} << "" << "" << "" << 0
                                      << QSize(16384, 16384) << "";
        QTest::newRow("size") << QStringList{"--size", "1080x1920"} << "" << "" << "" << 0 << QSize(1080, 1920) << "";
        QTest::newRow("landscape size") << QStringList{"--size", "1280x720"} << "" << "" << "" << 0 << QSize(1280, 720)
                                        << "";
        QTest::newRow("unknown option") << QStringList{"--fullscreen"} << "Unknown option: --fullscreen" << "" << ""
                                        << 0 << standard << "";
        // The refused name is still expected in the screen field.
        QTest::newRow("unknown screen") << QStringList{"--open", "shop"} << "Unknown screen: shop" << "shop" << ""
                                        << 0 << standard << "";
        QTest::newRow("open without a value") << QStringList{"--open"} << "Option --open needs a value." << "" << ""
                                              << 0 << standard << "";
        // The size was read before the failure and is kept, so an error does not reset earlier
        // options.
        QTest::newRow("grab without a value") << QStringList{"--size", "600x900", "--grab"}
                                              << "Option --grab needs a value." << "" << "" << 0 << QSize(600, 900) << "";
        QTest::newRow("data dir without a value") << QStringList{"--data-dir"} << "Option --data-dir needs a value."
                                                  << "" << "" << 0 << standard << "";
        // An option is never the value of the one before it, and an empty text is no value.
        QTest::newRow("data dir followed by an option") << QStringList{"--data-dir", "--grab", "x.png"}
                                                        << "Option --data-dir needs a value, not the option --grab."
                                                        << "" << "" << 0 << standard << "";
        // The screen stays empty instead of becoming "--game", and the game after it is not read
        // either.
        QTest::newRow("open followed by an option") << QStringList{"--open", "--game", "fast_tap"}
                                                    << "Option --open needs a value, not the option --game." << ""
                                                    << "" << 0 << standard << "";
        // The later --open is not read, so the screen stays empty.
        QTest::newRow("empty data dir") << QStringList{"--data-dir", "", "--open", "home"}
                                        << "Option --data-dir needs a value." << "" << "" << 0 << standard << "";
        QTest::newRow("empty grab file") << QStringList{"--grab", ""} << "Option --grab needs a value." << "" << ""
                                         << 0 << standard << "";
        // Text that is no number leaves the level at 0, unlike an out-of-range number, which is
        // stored.
        QTest::newRow("level is not a number") << QStringList{"--level", "five"}
                                               << "Option --level needs a whole number, not: five" << "" << "" << 0
                                               << standard << "";
        QTest::newRow("level without a value") << QStringList{"--level"} << "Option --level needs a value." << ""
                                               << "" << 0 << standard << "";
        // Covers a missing separator or side, trailing letters, zero and negative sides, a wrong
        // separator, a third part and sides over the limit.
        for (const char *bad : {"540", "540x", "x960", "0x960", "540x0", "-540x960", "540*960", "540x960x2", "99999999x9",
                                "99999x99999", "16385x960", "540x16385"}) {
            // The bad text goes into the row's name so that a failure shows which size it was. A
            // refused size leaves an invalid QSize, not the standard one.
            QTest::addRow("size %s", bad) << QStringList{"--size", bad}
                                          << QStringLiteral("Option --size needs WIDTHxHEIGHT in pixels, not: %1").arg(bad)
                                          << "" << "" << 0 << QSize() << "";
        }
    }

    // The names and types fetched here must match the columns added in parse_data().
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QFETCH(QString, open);
        QFETCH(QString, game);
        QFETCH(int, level);
        QFETCH(QSize, size);
        QFETCH(QString, grab);

        // The program name goes first, as on a real command line; the rows leave it out.
        const AppOptions options = AppOptions::parse(QStringList{"zorp_kix"} + arguments);
        // Compared first, since a failed comparison ends the row and an unexpected error says more
        // than a wrong field.
        QCOMPARE(options.error, error);
        QCOMPARE(options.open_screen, open);
        QCOMPARE(options.open_game, game);
        QCOMPARE(options.open_level, level);
        QCOMPARE(options.window_size, size);
        QCOMPARE(options.grab_file, grab);
    }

    // The README shows --help as it prints; the --open list grows with every screen registered.
    void readme_shows_the_usage()
    {
        // SOURCE_DIR has to be a string literal, because it is joined to the file name at compile
        // time. Text mode turns Windows line ends into plain newlines, which the comparison needs.
        QFile readme(SOURCE_DIR "/README.md");
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(readme.readAll());
        const QString usage = AppOptions::usage().remove(QRegularExpression("^Usage: "));
        // With the fences included the whole block has to match, so an extra line before or after
        // the usage in the README fails too. The expected text is printed on failure.
        QVERIFY2(text.contains("```\n" + usage + "```\n"), qPrintable(usage));
    }

    void data_dir_and_version()
    {
        // The folder's space must not split it, and --version must not keep the folder from being
        // read.
        const AppOptions options = AppOptions::parse({"zorp_kix", "--data-dir", "/tmp/zk data", "--version"});
        QCOMPARE(options.error, QString());
        QCOMPARE(options.data_dir, QString("/tmp/zk data"));
        QVERIFY(options.version);
        QVERIFY(!AppOptions::parse({"zorp_kix"}).version);
        // One line: the program name, a space, a version without spaces and a newline.
        QVERIFY2(QRegularExpression("^zorp_kix \\S+\n$").match(AppOptions::version_line()).hasMatch(),
                 qPrintable(AppOptions::version_line()));
    }

    void parsing_stops_at_the_first_error()
    {
        // Both the option and the size are wrong; only the first may be reported.
        const AppOptions options = AppOptions::parse({"zorp_kix", "--bogus", "--size", "nonsense"});
        QCOMPARE(options.error, QString("Unknown option: --bogus"));
    }
};

// Runs without a GUI application, so no display is needed. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAppOptions)
#include "test_app_options.moc"
