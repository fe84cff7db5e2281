/*
 * Starts the app on a given save file, opens the profile page, drives it with clicks and keys, and
 * compares what the page shows with what was written to disk. Profile is the harness: its
 * constructor brings the page up, act() plays one scripted step, and saved() parses the save file
 * again. The table-driven cases describe player input as lists of short step strings, so a new
 * case is usually just a new row. Time passes only through the fixture's timers, which lets the
 * caption cases check a wait to the millisecond.
 */
#include "app/app_modules.h"
#include "core/ini_document.h"
#include "core/save_schema.h"
#include "screens/profile/profile_screen.h"

#include "../support/accessible_name.h"
#include "../support/item_search.h"
#include "../support/screen_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

using zk::ProfileScreen;

namespace {

// The profile screen opened from a save file written before start.
struct Profile : ScreenFixture
{
    // The empty default is a fresh player: the rows that pass no save text expect level 1 and face
    // 0.
    explicit Profile(const QByteArray &save_text = {})
        : ScreenFixture(Options{.save_text = save_text})
    {
        app_state->open_profile();
        // Settling here lets a case look up parts by name right after construction.
        settle();
    }

    // A value of save.cfg as it lies on disk.
    QVariant saved(const QString &key) const
    {
        // Reads the file anew on each call, so a value counts only once it has reached the disk. A
        // file that does not parse gives an invalid QVariant, which toInt() turns into 0 and
        // toString() into an empty text; an expected 0 or "" therefore cannot tell that from a
        // stored value.
        const auto document = zk::IniDocument::parse(read_save());
        return document ? document->value(zk::SaveSchema::SECTION, key) : QVariant();
    }

    // The named part has to exist, because its pointer is used as it comes.
    QString text_of(const QString &name) const { return part(name)->property("text").toString(); }
    bool visible(const QString &name) const { return part(name)->isVisible(); }

    // Button numbers run from 0 to 11, while the accessible names count from 1.
    QQuickItem *avatar_button(int i) const { return find_item(screen(), QStringLiteral("AvatarButton%1").arg(i)); }
    // The faces of the picker that carry the ring.
    QList<int> ringed() const
    {
        // Collects a button's number once for each ringed item inside it, so a comparison with a
        // one-element list also proves that no second ring is left over: after picking 11 and then
        // 2 it must be {2}, not {2, 11}.
        QList<int> out;
        for (int i = 0; i < 12; ++i) {
            const auto faces = avatar_button(i)->findChildren<QQuickItem *>();
            for (QQuickItem *face : faces) {
                // An item without a "ring" property gives an invalid QVariant, which reads as
                // false, so the other children need no filter.
                if (face->property("ring").toBool())
                    out << i;
            }
        }
        return out;
    }

    // The field takes the keyboard as a player's click gives it.
    void focus_field()
    {
        // A click into a focused field would move its cursor.
        if (part(QStringLiteral("Nickname"))->hasActiveFocus())
            return;
        click(QStringLiteral("Nickname"));
        // Focus may arrive some events after the click, so this keeps the event loop running until
        // it does. A timeout fails the test but returns from this helper only.
        QTRY_VERIFY(part(QStringLiteral("Nickname"))->hasActiveFocus());
    }

    // One step of a script: "type TEXT", "paste TEXT", "commit TEXT" (an on-screen keyboard hands
    // over a word), "clear" (select all, delete), "home" (the cursor to the start), "enter", "save"
    // (the button), "wait MS".
    void act(const QString &step)
    {
        // Only the first space separates: everything after it, further spaces included, is the
        // argument. "type   Ace!! " gives the verb "type" and the text "  Ace!! ", which is how a
        // row types leading spaces.
        const QString verb = step.section(' ', 0, 0);
        const QString arg = step.section(' ', 1);
        if (verb == "type") {
            focus_field();
            type_text(arg);
        } else if (verb == "paste") {
            focus_field();
            QGuiApplication::clipboard()->setText(arg);
            // Goes through the real clipboard and the platform's paste shortcut, so the field's
            // own paste handling is what gets tested.
            QTest::keySequence(&window, QKeySequence::Paste);
        } else if (verb == "commit") {
            focus_field();
            // The word reaches the field as one commit with no key events, so a length limit or
            // filter that hangs on key presses alone would miss it.
            QInputMethodEvent event;
            event.setCommitString(arg);
            QCoreApplication::sendEvent(part(QStringLiteral("Nickname")), &event);
        } else if (verb == "clear") {
            focus_field();
            // Selecting everything first lets a single Backspace empty the field, whatever its
            // length.
            press_key(Qt::Key_A, Qt::ControlModifier);
            press_key(Qt::Key_Backspace);
        } else if (verb == "home") {
            // Neither this step nor "enter" asks for focus. Both keys go to whatever holds it, so
            // a script has to type, paste or commit first.
            press_key(Qt::Key_Home);
        } else if (verb == "enter") {
            press_key(Qt::Key_Return);
        } else if (verb == "save") {
            QVERIFY(click(QStringLiteral("SaveNameButton")));
        } else if (verb == "wait") {
            advance_timers(arg.toLongLong());
        } else {
            // A misspelt verb fails the case; otherwise the step would be skipped and the row
            // could pass without testing anything.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
};

// Takes whole "key = value" lines and puts them under the section that saved() reads. A text value
// brings its own quotes, as in nickname = "Old".
QByteArray save_with(const QByteArray &lines)
{
    return "[save]\n" + lines + "\n";
}

} // namespace

// Each slot builds its own Profile, so a case starts from the save text it names. A slot ending in
// _data fills the table for the slot it is named after, which then runs once per row.
class TestProfileScreen : public QObject
{
    Q_OBJECT

private slots:
    // Other cases reach the parts by these names, so a renamed part is reported here by its name.
    void layout_has_its_named_parts()
    {
        Profile p;
        QVERIFY(p.screen_as<ProfileScreen>());
        for (const char *name : {"AvatarHolder", "ChangeAvatarButton", "AvatarGrid", "Nickname", "SaveNameButton",
                                 "LevelLabel", "XpBar", "XpLabel", "NavSlot"})
            QVERIFY2(p.part(name), name);
        // The picker starts closed; the picker scripts rely on it, since their first "change" has
        // to open it.
        QVERIFY(!p.visible("AvatarGrid"));
        QCOMPARE(p.part("Nickname")->property("placeholderText").toString(), QStringLiteral("Your nickname (optional)"));
        QCOMPARE(p.text_of("SaveNameButton"), QStringLiteral("Save"));
    }

    // In these rows levels 2, 3 and 4 begin at 50, 200 and 450 XP. The label shows total XP, but
    // the bar shows the share of the current level in percent: at 125 XP it is (125 - 50) / (200 -
    // 50) = 0.5, so 50. At exactly 200 the level has already turned and the bar is back at 0.
    void level_and_experience_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<QString>("level");
        QTest::addColumn<double>("bar");
        QTest::addColumn<QString>("xp");

        QTest::newRow("0 XP: level 1, an empty bar, 50 to go") << QByteArray() << "Level 1 \u00B7 Rookie" << 0.0
                                                               << "0 / 50 XP to level 2";
        QTest::newRow("125 XP: halfway through level 2") << save_with("xp = 125") << "Level 2 \u00B7 Rookie" << 50.0
                                                         << "125 / 200 XP to level 3";
        QTest::newRow("200 XP: level 3 takes the next title") << save_with("xp = 200") << "Level 3 \u00B7 Challenger"
                                                              << 0.0 << "200 / 450 XP to level 4";
    }

    void level_and_experience()
    {
        QFETCH(QByteArray, save);
        QFETCH(QString, level);
        QFETCH(double, bar);
        QFETCH(QString, xp);
        Profile p(save);
        QCOMPARE(p.text_of("LevelLabel"), level);
        QCOMPARE(p.part("XpBar")->property("value").toDouble(), bar);
        // The row's bar value is a percentage only as long as the bar's range ends at 100.
        QCOMPARE(p.part("XpBar")->property("to").toDouble(), 100.0);
        QCOMPARE(p.text_of("XpLabel"), xp);
    }

    // Steps: "change" (ChangeAvatarButton), "pick N" (the picker's button N).
    void avatar_picker_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<QStringList>("steps");
        // "open" and "shown" describe the page after the last step; "saves" counts the store's
        // change signals over all steps.
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("saves");

        QTest::newRow("the change button opens the picker, the ring on the saved face")
            << save_with("avatar = 4") << QStringList{"change"} << true << 4 << 0;
        QTest::newRow("pressed twice it leaves the picker hidden") << QByteArray() << QStringList{"change", "change"}
                                                                   << false << 0 << 0;
        QTest::newRow("a pick saves at once, shows the face large and closes the picker")
            << QByteArray() << QStringList{"change", "pick 7"} << false << 7 << 1;
        // One save is expected although the value stays the same: a pick is not compared with the
        // stored face first.
        QTest::newRow("re-choosing the chosen face saves it again and closes the picker")
            << save_with("avatar = 3") << QStringList{"change", "pick 3"} << false << 3 << 1;
        // A pick closes the picker, so the script has to press "change" again before the second
        // pick.
        QTest::newRow("the ring follows a second pick") << QByteArray()
                                                        << QStringList{"change", "pick 11", "change", "pick 2"} << false
                                                        << 2 << 2;
    }

    void avatar_picker()
    {
        QFETCH(QByteArray, save);
        QFETCH(QStringList, steps);
        QFETCH(bool, open);
        QFETCH(int, shown);
        QFETCH(int, saves);
        Profile p(save);
        // Set up after the page is open, so only changes caused by the steps are counted.
        QSignalSpy changed(p.save, &zk::SaveManager::changed);
        for (const QString &step : steps) {
            // Any step other than "change" is taken as "pick N".
            if (step == "change")
                QVERIFY(p.click("ChangeAvatarButton"));
            else
                QVERIFY2(p.click_item(p.avatar_button(step.section(' ', 1).toInt())), qPrintable(step));
        }
        QCOMPARE(p.visible("AvatarGrid"), open);
        QCOMPARE(changed.count(), saves);
        QCOMPARE(p.saved("avatar").toInt(), shown);
        QCOMPARE(p.part("LargeAvatar")->property("index").toInt(), shown);
        // Works with the picker closed as well, because ringed() reads properties and does not ask
        // whether the faces are visible.
        QCOMPARE(p.ringed(), QList<int>{shown});
    }

    // Button i must announce itself as "Avatar i + 1", so the last one, button 11, is "Avatar 12".
    void every_face_has_an_accessible_flat_button()
    {
        Profile p;
        QVERIFY(p.click("ChangeAvatarButton"));
        for (int i = 0; i < 12; ++i) {
            QQuickItem *button = p.avatar_button(i);
            QVERIFY(button);
            QVERIFY(button->property("flat").toBool());
            QVERIFY(button->height() >= 120);
            QCOMPARE(accessible_name(*button), QStringLiteral("Avatar %1").arg(i + 1));
        }
    }

    // "field" and "saved" agree in every row: a save puts the cleaned name back into the field as
    // well as on disk.
    void nickname_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("saved");

        QTest::newRow("spaces around and exclamation marks after are cleaned off, by enter")
            << QByteArray() << QStringList{"type   Ace!! ", "enter"} << "Ace" << "Ace";
        // Only the outer space goes; the one between the two words stays.
        QTest::newRow("the save button saves the same way") << QByteArray() << QStringList{"type  Ace Pilot!!", "save"}
                                                            << "Ace Pilot" << "Ace Pilot";
        // Starting from a stored "Old" shows that the empty name really replaces the earlier one.
        QTest::newRow("symbols only save an empty nickname") << save_with("nickname = \"Old\"")
                                                             << QStringList{"clear", "type !?*", "save"} << "" << "";
        QTest::newRow("typing stops at 16 characters") << QByteArray()
                                                       << QStringList{"type ABCDEFGHIJKLMNOPQRST", "enter"}
                                                       << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKLMNOP";
        // The limit applies to the raw text before cleaning. The first 16 characters are
        // "**Ace**Pilot**Nu", and dropping the six asterisks leaves the ten letters "AcePilotNu".
        QTest::newRow("a long paste is cut to the room, not refused, and cleaned by the save")
            << QByteArray() << QStringList{"paste **Ace**Pilot**Number**One**", "enter"} << "AcePilotNu"
            << "AcePilotNu";
        QTest::newRow("markup is kept as its plain letters") << QByteArray() << QStringList{"type <b>x</b>", "enter"}
                                                             << "bxb" << "bxb";
        // The underscore and the digit survive the cleaning.
        QTest::newRow("a word from an on-screen keyboard") << QByteArray() << QStringList{"commit Zed_9", "save"}
                                                           << "Zed_9" << "Zed_9";
    }

    void nickname()
    {
        QFETCH(QByteArray, save);
        QFETCH(QStringList, steps);
        QFETCH(QString, field);
        QFETCH(QString, saved);
        Profile p(save);
        for (const QString &step : steps)
            p.act(step);
        QCOMPARE(p.text_of("Nickname"), field);
        QCOMPARE(p.saved("nickname").toString(), saved);
        // Both ways of saving, enter and the button, take the keyboard away from the field.
        QVERIFY(!p.part("Nickname")->hasActiveFocus());
        QCOMPARE(p.text_of("SaveNameButton"), QStringLiteral("Saved!"));
    }

    // What the field holds while the player edits, before any save.
    void field_while_editing_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("field");

        QTest::newRow("a 17th typed character is not taken") << QStringList{"type ABCDEFGHIJKLMNOPQRST"}
                                                              << "ABCDEFGHIJKLMNOP";
        // The step has two spaces after the verb and the first one is the separator, so the field
        // gets one leading space and keeps it until a save.
        QTest::newRow("symbols stay until the save") << QStringList{"type  Ace!!"} << " Ace!!";
        // A full field refuses the new character; it does not push the last one out.
        QTest::newRow("typing at the start of a full field changes nothing")
            << QStringList{"type ABCDEFGHIJKLMNOP", "home", "type Z"} << "ABCDEFGHIJKLMNOP";
        // Symbols count towards the 16 even though a save would drop them.
        QTest::newRow("a full field of symbols keeps them at the next key")
            << QStringList{"type !!!!!!!!!!!!!!!!", "type A"} << "!!!!!!!!!!!!!!!!";
        // "Ace" leaves room for 13 characters, and "PilotNumberOn" is 5 + 6 + 2 = 13.
        QTest::newRow("a long paste is cut to the room left")
            << QStringList{"type Ace", "paste PilotNumberOneTwo"} << "AcePilotNumberOn";
        QTest::newRow("a paste into a full field is refused")
            << QStringList{"type Ace!!!!!!!!!!!!!", "paste Pilot"} << "Ace!!!!!!!!!!!!!";
    }

    void field_while_editing()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, field);
        Profile p;
        for (const QString &step : steps)
            p.act(step);
        QCOMPARE(p.text_of("Nickname"), field);
        // The save starts without a nickname, so a write during editing would show up here as
        // text.
        QCOMPARE(p.saved("nickname").toString(), QString());
    }

    void saved_caption_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("caption");

        // This row and the next bracket the wait: the caption still stands at 1199 ms and is gone
        // at 1200.
        QTest::newRow("Saved! for 1.2 s") << QStringList{"save", "wait 1199"} << "Saved!";
        QTest::newRow("then Save again") << QStringList{"save", "wait 1200"} << "Save";
        // The second save does not restart the wait. The caption returns 1200 ms after the first
        // save, when only 600 ms have passed since the second.
        QTest::newRow("two saves: Save again 1.2 s after the first")
            << QStringList{"save", "wait 600", "save", "wait 600"} << "Save";
        // Once the first wait has ended, a new save starts a full new one, of which 100 ms have
        // run here.
        QTest::newRow("a save after Save came back reads Saved! again")
            << QStringList{"save", "wait 1200", "save", "wait 100"} << "Saved!";
    }

    void saved_caption()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, caption);
        Profile p;
        for (const QString &step : steps)
            p.act(step);
        QCOMPARE(p.text_of("SaveNameButton"), caption);
    }

    // Leaves while the 1.2 s caption wait is still running, then moves the clock past its end: the
    // wait must not reach for a button that has gone with its screen.
    void the_caption_wait_outlives_no_screen()
    {
        Profile p;
        p.act("save");
        p.back();
        p.settle();
        p.advance_timers(2000);
        QCOMPARE(p.app_state->current_screen(), QStringLiteral("home"));
    }

    void a_nickname_of_symbols_reads_Player_on_home()
    {
        // The stored "Ace" makes sure that the empty value read later comes from the save and not
        // from a key that was never written.
        Profile p(save_with("nickname = \"Ace\""));
        p.act("clear");
        p.act("type !?*");
        p.act("save");
        QCOMPARE(p.saved("nickname").toString(), QString());
        p.app_state->go_home();
        p.settle();
        QQuickItem *name = p.part("PlayerName");
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), QStringLiteral("Player"));
        // Plain text keeps a name from being read as markup on the home screen.
        QCOMPARE(name->property("textFormat").toInt(), int(Qt::PlainText));
    }

    void the_bottom_navigation_sits_on_profile()
    {
        Profile p;
        QQuickItem *nav = p.part("NavSlot");
        // The indicator is searched for inside its tab because each tab looked at here has a part
        // of that name.
        QVERIFY(find_item(find_item(nav, "Tab_profile"), "TabIndicator")->isVisible());
        QVERIFY(!find_item(find_item(nav, "Tab_stats"), "TabIndicator")->isVisible());
        QVERIFY(p.click_item(find_item(nav, "Tab_stats")));
        QCOMPARE(p.app_state->current_screen(), QStringLiteral("stats"));
    }

    void back_goes_home()
    {
        Profile p;
        p.back();
        QCOMPARE(p.app_state->current_screen(), QStringLiteral("home"));
    }

    // The open avatar picker stands over the page: back closes it, and only the next back leaves.
    void back_closes_the_open_picker_first()
    {
        Profile p;
        QVERIFY(p.click("ChangeAvatarButton"));
        QVERIFY(p.part("AvatarGrid")->isVisible());
        p.back();
        QCOMPARE(p.app_state->current_screen(), QStringLiteral("profile"));
        QVERIFY(!p.part("AvatarGrid")->isVisible());
        p.back();
        QCOMPARE(p.app_state->current_screen(), QStringLiteral("home"));
    }
};

// The Q_OBJECT class is declared in a .cpp file, so the .moc include that follows is needed to
// link it.
QTEST_MAIN(TestProfileScreen)
#include "test_profile_screen.moc"
