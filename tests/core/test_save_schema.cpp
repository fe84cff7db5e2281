/*
 * Feeds raw INI lines through IniDocument and SaveSchema and checks what remains of each field.
 * Numbers are cut to whole and held within bounds, values of the wrong type fall back to the
 * default, and texts are cleaned, filtered or dropped by their own rules. Further tests check that
 * a missing field is reported and that each registered game has its own keys. Each table row holds
 * one line of a file, the field to look at and the value expected there.
 */
#include "core/game_registry.h"
#include "core/ini_document.h"
#include "core/save_key.h"
#include "core/save_schema.h"

#include <QSet>
#include <QTest>

using zk::SaveField;
using zk::SaveSchema;

namespace {

// Gives expected numbers the qint64 type, since a plain int literal would make a QVariant of
// another type and fail in same().
QVariant whole(qint64 value)
{
    return QVariant::fromValue(value);
}

// QVariant's own comparison treats an int and a qint64 of equal value as equal. Comparing the type
// ids first makes a field stored with the wrong type fail.
bool same(const QVariant &actual, const QVariant &expected)
{
    return actual.typeId() == expected.typeId() && actual == expected;
}

} // namespace

class TestSaveSchema : public QObject
{
    Q_OBJECT

private slots:
    void reads_values_from_outside_data();
    void reads_values_from_outside();
    void reports_a_missing_field();
    void every_game_has_its_own_fields();
};

void TestSaveSchema::reads_values_from_outside_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    const QString best = QStringLiteral("fast_tap_best");
    QTest::newRow("best above bound") << QByteArray("fast_tap_best = 1000") << best << whole(999);
    QTest::newRow("best negative") << QByteArray("fast_tap_best = -3") << best << whole(0);
    QTest::newRow("best real cut toward zero") << QByteArray("fast_tap_best = 12.9") << best << whole(12);
    // Digits inside quotes are text, not a number, so the field takes its default and 12 is not
    // read out of it.
    QTest::newRow("best as text of digits") << QByteArray("fast_tap_best = \"12\"") << best << whole(0);
    QTest::newRow("best as boolean") << QByteArray("fast_tap_best = true") << best << whole(0);
    // A number too large for 64 bits still has a direction, so it is held at the upper bound of
    // 999. nan has none and gives 0.
    QTest::newRow("best beyond 64 bits") << QByteArray("fast_tap_best = 99999999999999999999999") << best << whole(999);
    QTest::newRow("best far below 64 bits") << QByteArray("fast_tap_best = -99999999999999999999999") << best << whole(0);
    QTest::newRow("best as real beyond 64 bits") << QByteArray("fast_tap_best = 1e300") << best << whole(999);
    QTest::newRow("best nan") << QByteArray("fast_tap_best = nan") << best << whole(0);
    QTest::newRow("best real too large for a double") << QByteArray("fast_tap_best = 1e999") << best << whole(999);
    QTest::newRow("shares real too large for a double") << QByteArray("shares = 1e400") << "shares" << whole(1'000'000'000);
    QTest::newRow("shares real too large below zero") << QByteArray("shares = -1e400") << "shares" << whole(0);
    QTest::newRow("best garbage") << QByteArray("fast_tap_best = 12abc") << best << whole(0);
    // The floor and ceiling of unlocked are 1 and 20, so infinities land on the nearest one
    // instead of being refused.
    QTest::newRow("unlocked infinity is held at the ceiling")
        << QByteArray("fast_tap_unlocked = inf") << "fast_tap_unlocked" << whole(20);
    QTest::newRow("unlocked minus infinity is held at the floor")
        << QByteArray("fast_tap_unlocked = -inf") << "fast_tap_unlocked" << whole(1);
    QTest::newRow("last duplicate wins")
        << QByteArray("fast_tap_best = 5\nfast_tap_best = 7") << best << whole(7);
    // Below 100 a reaction counts as a guess and becomes 0. It is not raised to 100, which would
    // turn a guess into the best time possible. Values above 5000 are held there.
    QTest::newRow("reaction guess") << QByteArray("reaction_best_ms = 80") << "reaction_best_ms" << whole(0);
    QTest::newRow("reaction fastest valid") << QByteArray("reaction_best_ms = 100") << "reaction_best_ms" << whole(100);
    QTest::newRow("reaction above bound") << QByteArray("reaction_best_ms = 7000") << "reaction_best_ms" << whole(5000);
    // The cut to a whole number comes first: 99.9 becomes 99, which is a guess. Rounding would
    // have made it a valid 100.
    QTest::newRow("reaction 99.9 is a guess") << QByteArray("reaction_best_ms = 99.9") << "reaction_best_ms" << whole(0);
    QTest::newRow("stars kept") << QByteArray("fast_tap_stars = \"3321\"") << "fast_tap_stars"
                                << QVariant(QStringLiteral("3321"));
    // One digit out of range drops the whole text, since leaving out a single digit would move the
    // later stars to other levels.
    QTest::newRow("stars with a 4") << QByteArray("fast_tap_stars = \"3341\"") << "fast_tap_stars" << QVariant(QString());
    QTest::newRow("stars too long") << QByteArray("fast_tap_stars = \"000000000000000000001\"") << "fast_tap_stars"
                                    << QVariant(QString());
    QTest::newRow("stars as number") << QByteArray("fast_tap_stars = 3321") << "fast_tap_stars" << QVariant(QString());
    QTest::newRow("nickname cleaned") << QByteArray("nickname = \"  Ace!! Pilot  \"") << "nickname"
                                      << QVariant(QStringLiteral("Ace Pilot"));
    // The text has 17 letters, one over the limit. Profile::clean_nickname would cut it to 16, but
    // a value read from a file is dropped instead.
    QTest::newRow("nickname too long dropped") << QByteArray("nickname = \"Abcdefghijklmnopq\"") << "nickname"
                                               << QVariant(QString());
    // The doubled backslashes put the escapes themselves into the file. The parser turns them into
    // a tab and a control character, and the cleaning then removes both.
    QTest::newRow("nickname with escapes") << QByteArray("nickname = \"A\\tB\\u0007C\"") << "nickname"
                                           << QVariant(QStringLiteral("ABC"));
    QTest::newRow("nickname of absurd length") << QByteArray("nickname = \"" + QByteArray(500'000, 'a') + "\"")
                                               << "nickname" << QVariant(QString());
    // Empty pieces between commas are tolerated and the text is kept as it stands, while the next
    // row shows that one unknown id costs the whole list.
    QTest::newRow("badges with empty pieces") << QByteArray("badges = \"first_round,,sharer,\"") << "badges"
                                              << QVariant(QStringLiteral("first_round,,sharer,"));
    QTest::newRow("badges with unknown id") << QByteArray("badges = \"first_round,bogus\"") << "badges"
                                            << QVariant(QString());
    // A damaged history keeps its valid entries; one outside its bounds is damage, not clamped.
    const QString taps = QStringLiteral("fast_tap_history");
    const QString times = QStringLiteral("reaction_test_history");
    const QString rush = QStringLiteral("number_rush_history");
    const auto text = [](const char *value) { return QVariant(QString::fromLatin1(value)); };
    QTest::newRow("history kept") << QByteArray("fast_tap_history = \"20500:41 20501:57\"") << taps
                                  << text("20500:41 20501:57");
    // Entries are judged one by one. Those dropped lack a numeric day, lack a day or a value
    // altogether, or have a value that is not a plain positive number.
    QTest::newRow("history with broken entries")
        << QByteArray("fast_tap_history = \"20500:41 x:3 20501: :9 20502:4a 20503:-5 20504:50\"") << taps
        << text("20500:41 20504:50");
    // A history value must lie within 1 to 999. 1000 is dropped instead of being lowered to 999,
    // because that would invent a result.
    QTest::newRow("history tap count beyond the best's bound")
        << QByteArray("fast_tap_history = \"20500:1000 20501:999 20502:0\"") << taps << text("20501:999");
    QTest::newRow("history reaction guess and too slow")
        << QByteArray("reaction_test_history = \"20500:99 20501:100 20502:5001 20503:243\"") << times
        << text("20501:100 20503:243");
    // Counted in days from 1 January 1970, 47482 is 1 January 2100 and the last day accepted here.
    QTest::newRow("history day beyond 2100") << QByteArray("fast_tap_history = \"47483:41 47482:42\"") << taps
                                             << text("47482:42");
    // An entry needs three values separated by slashes, so 812/18340 is dropped. The last entry
    // shows that a first value of 0 is allowed.
    QTest::newRow("history number rush needs every value")
        << QByteArray("number_rush_history = \"20500:812/18340/2 20501:812/18340 20502:0/0/1 20503:0/900/9999\"")
        << rush << text("20500:812/18340/2 20503:0/900/9999");
    QTest::newRow("history of a number") << QByteArray("fast_tap_history = 41") << taps << QVariant(QString());
    // The 60 entries share one day, so the newest can be told only by position: 11 to 60 are kept,
    // which makes 50.
    QByteArray long_history = "fast_tap_history = \"";
    for (int i = 1; i <= 60; ++i)
        long_history += "20500:" + QByteArray::number(i) + " ";
    long_history += "\"";
    QString newest_fifty;
    // Entries are joined without a space at either end, although the input ends with one, so the
    // kept text is also tidied.
    for (int i = 11; i <= 60; ++i)
        newest_fifty += (i > 11 ? QStringLiteral(" ") : QString()) + QStringLiteral("20500:%1").arg(i);
    QTest::newRow("history beyond 50 keeps the newest") << long_history << taps << QVariant(newest_fifty);
    QTest::newRow("avatar above bound") << QByteArray("avatar = 12") << "avatar" << whole(11);
    QTest::newRow("unlocked below bound") << QByteArray("fast_tap_unlocked = 0") << "fast_tap_unlocked" << whole(1);
    QTest::newRow("unlocked above bound") << QByteArray("fast_tap_unlocked = 25") << "fast_tap_unlocked" << whole(20);
    // A number is not accepted as a boolean, so 0 does not switch the sound off and the default of
    // true stays.
    QTest::newRow("boolean as number") << QByteArray("sound_enabled = 0") << "sound_enabled" << QVariant(true);
    QTest::newRow("boolean kept") << QByteArray("sound_enabled = false") << "sound_enabled" << QVariant(false);
    QTest::newRow("unterminated text at end of a truncated file")
        << QByteArray("nickname = \"Ac") << "nickname" << QVariant(QString());
}

// Every value from the file is validated field by field; one bad line costs only its field.
void TestSaveSchema::reads_values_from_outside()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    // The xp line in front is a control: it must still read 77 whatever the tested line contains.
    const std::optional<zk::IniDocument> document = zk::IniDocument::parse("[save]\nxp = 77\n" + line + "\n");
    // QVERIFY leaves the function on failure, so the optional is not dereferenced below when
    // parsing gave nothing.
    QVERIFY(document);
    // Starting from the defaults fills every field before the read, as each row expects a definite
    // value.
    QVariantMap data = SaveSchema::defaults();
    SaveSchema::read(*document, data);
    QVERIFY2(same(data.value(key), expected), qPrintable(data.value(key).toString()));
    QCOMPARE(data.value(zk::save_key::XP), whole(77));
    // What the store keeps when the same value is set from inside follows the same rules.
    QVERIFY(same(SaveSchema::kept_value(key, document->value(SaveSchema::SECTION, key)), expected));
}

// A file without every field is one an interrupted or older write left: the store writes it anew.
void TestSaveSchema::reports_a_missing_field()
{
    QVariantMap data = SaveSchema::defaults();
    const QByteArray whole_file = SaveSchema::serialize(data);
    // read returns true when the document holds every field, and freshly serialized defaults must
    // meet that.
    QVERIFY(SaveSchema::read(*zk::IniDocument::parse(whole_file), data));
    QByteArray without_xp = whole_file;
    // The line breaks on both sides tie the match to a full line, so a longer key ending in xp is
    // not hit. One break is put back to keep the neighbouring lines apart. If the written form of
    // xp changed, nothing would be replaced and the next check would fail.
    without_xp.replace("\nxp=0\n", "\n");
    QVERIFY(!SaveSchema::read(*zk::IniDocument::parse(without_xp), data));
    // save_version is not a field that can be set like the others, so kept_value answers with an
    // invalid QVariant.
    QVERIFY(!SaveSchema::kept_value(u"save_version", 1).isValid());
}

// Each game's ladder, round count and bests are fields of their own, and no key is used twice.
void TestSaveSchema::every_game_has_its_own_fields()
{
    QSet<QString> keys;
    for (const SaveField &field : SaveSchema::fields()) {
        // The check comes before the insert, so the second use of a key is caught and named in the
        // message.
        QVERIFY2(!keys.contains(field.key), qPrintable(field.key));
        keys.insert(field.key);
    }
    for (const QString &game : zk::GameRegistry::ids()) {
        const SaveSchema::GameFields *own = SaveSchema::game_fields(game);
        // game_fields answers null for an unknown game, so the pointer is checked before it is
        // used below.
        QVERIFY2(own, qPrintable(game));
        QVERIFY(!own->bests.isEmpty());
        // Membership in keys proves that each best is also in the general field list, which is
        // what the test for missing fields and the reading work from.
        for (const SaveField &field : own->bests)
            QVERIFY2(keys.contains(field.key), qPrintable(field.key));
        QVERIFY(keys.contains(own->stars.key) && own->stars.text_kind == SaveField::TextKind::STARS);
        QVERIFY(keys.contains(own->unlocked.key));
        QVERIFY(keys.contains(own->rounds.key));
    }
    // A game that is not registered gets null and not some other game's fields.
    QVERIFY(!SaveSchema::game_fields(QStringLiteral("chess")));
}

QTEST_GUILESS_MAIN(TestSaveSchema)
#include "test_save_schema.moc"
