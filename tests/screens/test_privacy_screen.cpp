/*
 * Checks the privacy screen at two levels. A table of small policy texts goes straight through
 * PrivacyScreen::format, which splits a file into a heading and a rich-text body, and the result
 * is compared as markup and as the text a reader sees. The other screen tests each build their own
 * ScreenFixture and open the screen through app_state, then inspect the drawn parts, the
 * accessibility tree, the fallback or the way back to settings. No state passes from one test to
 * the next.
 */
#include "app/app_modules.h"
#include "screens/privacy/privacy_screen.h"

#include "../support/screen_fixture.h"

#include <QAccessible>
#include <functional>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

using zk::PrivacyScreen;

namespace {

// Must match the opening tag from format character for character. If the style changes there but
// not here, the heading checks fail, while the checks that a line is not a heading would pass
// without proving anything.
const QString CYAN_32 = QStringLiteral("<span style=\"color:#00e5ff; font-size:32px;\">");

// What a reader sees of the rich body: its characters without the markup.
QString shown(const QString &body)
{
    return QTextDocumentFragment::fromHtml(body).toPlainText();
}

} // namespace

class TestPrivacyScreen : public QObject
{
    Q_OBJECT

private slots:
    void formatting_data()
    {
        // Each row below streams its values in this column order, and formatting() fetches them by
        // these names.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("body_text");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("not_headings");

        // Neither string contains a stop, so length alone separates them: 39 characters make a
        // heading, 40 a paragraph. "Short." in the same row is well under the limit and fails only
        // because of its stop.
        const QString line39 = QString(39, QLatin1Char('a'));
        const QString line40 = QString(40, QLatin1Char('b'));
        // The last line has 33 characters, under the heading limit, so its final stop is what
        // keeps it a paragraph.
        QTest::newRow("title and a heading on line 3")
            << "Our Policy\nWe keep little about you here today.\nContact\nWrite to us at the address below."
            << "Our Policy" << "We keep little about you here today.\nContact\nWrite to us at the address below."
            << QStringList{"Contact"} << QStringList{"Write to us at the address below."};
        QTest::newRow("39 characters without a stop is a heading, 40 is not")
            << "T\n" + line39 + "\n" + line40 + "\nShort." << "T" << line39 + "\n" + line40 + "\nShort."
            << QStringList{line39} << QStringList{line40, "Short."};
        // The file's own &amp; has to come out as those five characters, not as a bare ampersand,
        // so format must escape the ampersand as well as the angle brackets.
        QTest::newRow("markup from the file shows literally")
            << "T\nUse [b] and <b>bold</b> &amp; <img src=x> as written, please."
            << "T" << "Use [b] and <b>bold</b> &amp; <img src=x> as written, please." << QStringList{}
            << QStringList{};
        // The title is trimmed, and a title with nothing after it gives an empty body, not the
        // fallback notice.
        QTest::newRow("one line only") << "  Just a title  \n" << "Just a title" << "" << QStringList{} << QStringList{};
        // HTML normally collapses runs of spaces, so the three spaces survive only if format
        // protects them.
        QTest::newRow("empty lines and spaces are kept")
            << "T\nFirst paragraph of this long policy text.\n\nSecond   paragraph, spaced as written."
            << "T" << "First paragraph of this long policy text.\n\nSecond   paragraph, spaced as written."
            << QStringList{} << QStringList{};
        // No carriage return may remain, and the line end that closes the file adds no empty line
        // to the body.
        QTest::newRow("CRLF line ends read as line ends")
            << "T\r\nHeading here\r\nA paragraph ends with a stop.\r\n" << "T" << "Heading here\nA paragraph ends with a stop."
            << QStringList{"Heading here"} << QStringList{"A paragraph ends with a stop."};
        // Empty input brings a default heading along with the notice.
        QTest::newRow("missing or empty file") << "" << "Privacy Policy" << PrivacyScreen::FALLBACK_NOTICE
                                               << QStringList{} << QStringList{};
    }

    void formatting()
    {
        QFETCH(QString, file);
        QFETCH(QString, heading);
        QFETCH(QString, body_text);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, not_headings);
        const PrivacyScreen::Policy policy = PrivacyScreen::format(file);
        QCOMPARE(policy.heading, heading);
        QCOMPARE(shown(policy.body), body_text);
        // The body holds escaped text, so the expected line is escaped before the search. The
        // closing tag is included to prove that the heading ends where the line does.
        for (const QString &line : headings)
            QVERIFY2(policy.body.contains(CYAN_32 + line.toHtmlEscaped() + "</span>"), qPrintable(line));
        // Without the closing tag this is stricter: a heading that merely begins with the line
        // fails too.
        for (const QString &line : not_headings)
            QVERIFY2(!policy.body.contains(CYAN_32 + line.toHtmlEscaped()), qPrintable(line));
    }

    void fallback_notice_sums_up_the_data()
    {
        const QString &notice = PrivacyScreen::FALLBACK_NOTICE;
        QVERIFY(notice.startsWith("The privacy policy couldn't be loaded. In short:"));
        QVERIFY(notice.contains("ZORP KIX!"));
    }

    // The packaged policy through the real layout: a title, headings, and a body that scrolls.
    void packaged_policy_is_shown()
    {
        ScreenFixture app;
        app.app_state->open_privacy();
        app.settle();
        QVERIFY(app.screen_as<PrivacyScreen>());
        QCOMPARE(app.part("Heading")->property("text").toString(), QStringLiteral("ZORP KIX! Privacy Policy"));
        const QString body = app.part("Body")->property("text").toString();
        QVERIFY(body.contains(CYAN_32 + "Contact</span>"));
        QVERIFY(shown(body).contains("save file"));
        // The body is HTML, so as plain text the item would draw the tags themselves.
        QCOMPARE(app.part("Body")->property("textFormat").toInt(), int(Qt::RichText));
    }

    // What a screen reader takes from the same layout: plain text, a heading per section, each
    // line where it is drawn, and no block of markup.
    void the_policy_reads_as_headings_and_paragraphs()
    {
        ScreenFixture app;
        app.app_state->open_privacy();
        app.settle();
        QQuickItem *reading = app.part("BodyReading");
        QVERIFY(reading);
        // Nothing the reader can reach on the screen is named in markup.
        QStringList names;
        // A std::function because the lambda calls itself, which it can't do through an auto
        // variable.
        const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
            names << iface->text(QAccessible::Name);
            for (int i = 0; i < iface->childCount(); ++i)
                walk(iface->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(&app.window));
        QVERIFY(names.contains("Contact"));
        for (const QString &name : std::as_const(names))
            QVERIFY2(!name.contains("<span") && !name.contains("&amp;"), qPrintable(name.left(80)));

        QStringList headings;
        QStringList paragraphs;
        const QList<QQuickItem *> lines = reading->childItems();
        // Children without an accessible name are passed over, so they count neither as headings
        // nor as paragraphs.
        for (QQuickItem *line : lines) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(line);
            if (!iface || iface->text(QAccessible::Name).isEmpty())
                continue;
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(!name.contains('<') && !name.contains("&amp;"), qPrintable(name));
            if (iface->role() == QAccessible::Heading)
                headings << name;
            else if (iface->role() == QAccessible::Paragraph)
                paragraphs << name;
        }
        // Order matters here. Adding, renaming or moving a section of the packaged policy means
        // updating this list, and the paragraph count below with it.
        QCOMPARE(headings, (QStringList{"What stays on your device", "Ads and your consent", "Online leaderboards",
                                        "Sharing", "Children", "Contact"}));
        QCOMPARE(paragraphs.size(), 7);
        QVERIFY(paragraphs.first().startsWith("This policy explains what ZORP KIX! keeps"));
        // Line over drawn line: together they are as tall as the drawn body, within a line.
        QVERIFY2(std::abs(reading->height() - app.part("Body")->height()) < 40,
                 qPrintable(QStringLiteral("%1 vs %2").arg(reading->height()).arg(app.part("Body")->height())));
    }

    void missing_policy_shows_the_fallback()
    {
        ScreenFixture app;
        // The screen reads its file when it enters the tree, inside the request.
        app.app_state->open_privacy();
        auto *privacy = app.screen_as<PrivacyScreen>();
        QVERIFY(privacy);
        // Nothing creates this file in the fixture's directory. The path has to be set before
        // entered_tree() is called by hand, since that call does the reading again.
        privacy->set_policy_path(app.dir.filePath("nothing.txt"));
        privacy->entered_tree();
        QCOMPARE(privacy->heading(), QStringLiteral("Privacy Policy"));
        QCOMPARE(shown(privacy->body()), PrivacyScreen::FALLBACK_NOTICE);
    }

    void back_opens_settings_data()
    {
        QTest::addColumn<bool>("gesture");
        QTest::newRow("back button") << false;
        QTest::newRow("back gesture") << true;
    }

    void back_opens_settings()
    {
        QFETCH(bool, gesture);
        ScreenFixture app;
        app.app_state->open_privacy();
        app.settle();
        // Created after the privacy screen is open, so the request that opened it isn't counted
        // and the single one expected below comes from going back.
        QSignalSpy requests(app.app_state, &zk::AppState::screen_requested);
        if (gesture)
            app.back();
        else
            QVERIFY(app.click("BackButton"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toString(), QStringLiteral("settings"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestPrivacyScreen)
#include "test_privacy_screen.moc"
