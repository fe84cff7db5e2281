/*
 * Checks that the INI reader and writer agree on how typed values look as text. Tables of small
 * hand-written documents go through IniDocument::parse() and the values found are compared, while
 * a second group of documents has to be refused as a whole. Another test goes the other way: it
 * fills a document with random values, serializes it, parses the bytes and expects the values and
 * a second serialization to match. The last one writes and reads under a locale with a decimal
 * comma, so it changes process-wide state and has to put it back.
 */
#include "core/ini_document.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using zk::IniDocument;

namespace {

// Same kind and same value; NaN equals NaN so a written NaN counts as read back.
bool same(const QVariant &a, const QVariant &b)
{
    // QVariant's own == converts between number types, so qint64(5) would equal 5.0. Checking the
    // type first makes a real that comes back as a whole number fail.
    if (a.typeId() != b.typeId())
        return false;
    if (a.typeId() == QMetaType::Double) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        // x == y also holds for 0.0 and -0.0, so the sign bit is compared too and a lost minus
        // sign counts as a change.
        return (std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y));
    }
    return a == b;
}

QString describe(const QVariant &value)
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside a random text is
    // printed as it stands and not replaced.
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(value.typeName()), value.toString());
}

} // namespace

// Qt Test pairs a test slot by name with the slot that adds _data, so renaming one of a pair means
// renaming the other.
class TestIniDocument : public QObject
{
    Q_OBJECT

private slots:
    void reads_literals_data();
    void reads_literals();
    void reads_layout_data();
    void reads_layout();
    void rejects_documents_data();
    void rejects_documents();
    void round_trips_random_documents();
    void reads_reals_whatever_the_locale();
};

void TestIniDocument::reads_literals_data()
{
    QTest::addColumn<QByteArray>("literal");
    QTest::addColumn<QVariant>("expected"); // invalid: the entry is kept without a value

    const double huge = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("true") << QByteArray("true") << QVariant(true);
    QTest::newRow("false") << QByteArray("false") << QVariant(false);
    QTest::newRow("True is not a boolean") << QByteArray("True") << QVariant();
    QTest::newRow("whole") << QByteArray("42") << QVariant::fromValue(qint64(42));
    QTest::newRow("negative whole") << QByteArray("-3") << QVariant::fromValue(qint64(-3));
    QTest::newRow("plus sign") << QByteArray("+7") << QVariant::fromValue(qint64(7));
    QTest::newRow("largest 64-bit") << QByteArray("9223372036854775807")
                                    << QVariant::fromValue(std::numeric_limits<qint64>::max());
    QTest::newRow("smallest 64-bit") << QByteArray("-9223372036854775808")
                                     << QVariant::fromValue(std::numeric_limits<qint64>::min());
    // Whole numbers past the 64-bit range become the largest finite double, with their sign kept,
    // and not infinity. A literal with an exponent that overflows, such as 1e999 below, does give
    // infinity.
    QTest::newRow("beyond 64 bits") << QByteArray("9223372036854775808") << QVariant(huge);
    QTest::newRow("far beyond 64 bits") << QByteArray(400, '9') << QVariant(huge);
    QTest::newRow("far below 64 bits") << QByteArray("-" + QByteArray(400, '9')) << QVariant(-huge);
    QTest::newRow("real") << QByteArray("12.9") << QVariant(12.9);
    QTest::newRow("real with exponent") << QByteArray("-1.5e3") << QVariant(-1500.0);
    QTest::newRow("real too large") << QByteArray("1e999") << QVariant(inf);
    QTest::newRow("real too small") << QByteArray("1e-999") << QVariant(0.0);
    // The sign of the exponent doesn't tell which way a real leaves the range. Here the digit
    // stands at 10^-401 and e5 lifts it to 10^-396, still under the smallest double, so the result
    // is 0. The next row mirrors it: 10^400 times 10^-5 is 10^395, past the largest double of
    // about 1.8 * 10^308.
    QTest::newRow("real too small despite a positive exponent")
        << QByteArray("0." + QByteArray(400, '0') + "1e5") << QVariant(0.0);
    QTest::newRow("real too large despite a negative exponent")
        << QByteArray("1" + QByteArray(400, '0') + ".0e-5") << QVariant(inf);
    QTest::newRow("negative real too large") << QByteArray("-1" + QByteArray(400, '0') + ".0e-5") << QVariant(-inf);
    // Thirty nines don't fit a 64-bit integer, so a reader that turns the exponent into one must
    // cope with the overflow and still arrive at 0.
    QTest::newRow("real too small with a huge negative exponent")
        << QByteArray("5.0e-" + QByteArray(30, '9')) << QVariant(0.0);
    QTest::newRow("infinity") << QByteArray("-inf") << QVariant(-inf);
    QTest::newRow("nan") << QByteArray("nan") << QVariant(std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("comma decimal") << QByteArray("12,9") << QVariant();
    QTest::newRow("trailing junk") << QByteArray("12abc") << QVariant();
    QTest::newRow("hex") << QByteArray("0x10") << QVariant();
    QTest::newRow("bare word") << QByteArray("hello") << QVariant();
    QTest::newRow("empty") << QByteArray("") << QVariant();
    QTest::newRow("text") << QByteArray("\"Ace Pilot\"") << QVariant(QStringLiteral("Ace Pilot"));
    QTest::newRow("empty text") << QByteArray("\"\"") << QVariant(QString());
    QTest::newRow("escapes") << QByteArray(R"("a\"b\\c\n\r\t\u0001")")
                             << QVariant(QStringLiteral("a\"b\\c\n\r\t\x01"));
    QTest::newRow("utf-8 text") << QByteArray("\"Zo\xc3\xab \xf0\x9f\x9a\x80\"")
                                << QVariant(QString::fromUtf8("Zo\xc3\xab \xf0\x9f\x9a\x80"));
    QTest::newRow("unterminated text") << QByteArray("\"abc") << QVariant();
    QTest::newRow("inner quote") << QByteArray("\"a\"b\"") << QVariant();
    // The last quote belongs to the \" escape, which leaves the text without a closing quote.
    QTest::newRow("escaped closing quote") << QByteArray(R"("abc\")") << QVariant();
    QTest::newRow("unknown escape") << QByteArray(R"("\q")") << QVariant();
    QTest::newRow("short unicode escape") << QByteArray(R"("\u12")") << QVariant();
    QTest::newRow("invalid utf-8") << QByteArray("\"\xff\xfe\"") << QVariant();
    // C0 AF is a two-byte spelling of "/", which UTF-8 allows just as one byte. The bytes in the
    // next row would decode to the surrogate U+D800, which UTF-8 excludes.
    QTest::newRow("overlong utf-8") << QByteArray("\"\xc0\xaf\"") << QVariant();
    QTest::newRow("encoded surrogate") << QByteArray("\"\xed\xa0\x80\"") << QVariant();
}

void TestIniDocument::reads_literals()
{
    QFETCH(QByteArray, literal);
    QFETCH(QVariant, expected);

    const auto document = IniDocument::parse("[save]\nvalue = " + literal + "\nafter = 1\n");
    QVERIFY(document);
    // A bad literal leaves its key in the document with an invalid value, so presence is checked
    // apart from the value.
    QVERIFY(document->contains(QStringLiteral("save"), QStringLiteral("value")));
    const QVariant value = document->value(QStringLiteral("save"), QStringLiteral("value"));
    QVERIFY2(same(value, expected), qPrintable(describe(value)));
    // One bad literal costs only its own entry.
    QCOMPARE(document->value(QStringLiteral("save"), QStringLiteral("after")), QVariant::fromValue(qint64(1)));
}

void TestIniDocument::reads_layout_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    const QVariant five = QVariant::fromValue(qint64(5));
    QTest::newRow("spaces and tabs") << QByteArray(" [ save ] \n\t a\t=\t5  \n") << "save" << "a" << five;
    QTest::newRow("crlf lines") << QByteArray("[save]\r\na=5\r\n") << "save" << "a" << five;
    QTest::newRow("no final newline") << QByteArray("[save]\na=5") << "save" << "a" << five;
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[save]\na=5\n") << "save" << "a" << five;
    // A line without an equals sign gets a document refused, so the two note lines must be
    // recognised as comments for this one to parse at all.
    QTest::newRow("comments") << QByteArray("; note\n# note\n[save]\n;a=1\na=5\n") << "save" << "a" << five;
    QTest::newRow("last duplicate wins") << QByteArray("[save]\na=1\na=5\n") << "save" << "a" << five;
    QTest::newRow("repeated section continues")
        << QByteArray("[save]\na=5\n[other]\na=2\n[save]\nb=1\n") << "save" << "a" << five;
    QTest::newRow("other section kept apart")
        << QByteArray("[save]\na=5\n[other]\na=2\n") << "other" << "a" << QVariant::fromValue(qint64(2));
    // Entries ahead of the first header belong to the section with the empty name, and a=1 under
    // [save] must not replace this 5.
    QTest::newRow("before any section") << QByteArray("a=5\n[save]\na=1\n") << "" << "a" << five;
    // The line splits at its first equals sign; splitting at the last would cut the text in two.
    QTest::newRow("equals sign in text")
        << QByteArray("[save]\na=\"x=y\"\n") << "save" << "a" << QVariant(QStringLiteral("x=y"));
    QTest::newRow("semicolon in text")
        << QByteArray("[save]\na=\"x;y\"\n") << "save" << "a" << QVariant(QStringLiteral("x;y"));
}

void TestIniDocument::reads_layout()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    const auto document = IniDocument::parse(text);
    QVERIFY(document);
    QVERIFY(document->has_section(section));
    QVERIFY(same(document->value(section, key), expected));
}

void TestIniDocument::rejects_documents_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("line without equals") << QByteArray("[save]\nfast_tap_be\n");
    QTest::newRow("open section header") << QByteArray("[save\na=1\n");
    QTest::newRow("empty section name") << QByteArray("[]\na=1\n");
    QTest::newRow("empty key") << QByteArray("[save]\n=1\n");
    QTest::newRow("key with space") << QByteArray("[save]\nbad key=1\n");
    // The length is given because the constructor would otherwise stop at the NUL and leave a
    // valid document of 11 bytes.
    QTest::newRow("nul byte") << QByteArray("[save]\na=1\n\0b=2\n", 16);
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x01\x02\x03");
}

void TestIniDocument::rejects_documents()
{
    QFETCH(QByteArray, text);
    QVERIFY(!IniDocument::parse(text));
}

// Whatever the writer writes, the reader reads back as the same kinds and values.
void TestIniDocument::round_trips_random_documents()
{
    // The fixed seed makes each run build the same documents, so a failure can be repeated.
    QRandomGenerator random(20261230);
    auto random_text = [&] {
        QString text;
        const int length = int(random.bounded(12));
        for (int i = 0; i < length; ++i) {
            // Mostly printable, with control characters, quotes, backslashes, lone surrogates.
            switch (random.bounded(7)) {
            case 0: text += QChar(char16_t(random.bounded(0x20))); break;
            case 6: text += QChar(char16_t(0xfeff)); break;
            case 1: text += QLatin1Char("\"\\=;#[]"[random.bounded(7)]); break;
            // Any UTF-16 unit can turn up, so half of a surrogate pair may stand alone. UTF-8 has
            // no valid form for it and reads_literals() expects such bytes to be refused, so the
            // writer has to carry it some other way.
            case 2: text += QChar(char16_t(random.bounded(0x10000))); break;
            default: text += QChar(char16_t(0x20 + random.bounded(0x5f))); break;
            }
        }
        return text;
    };
    auto random_value = [&]() -> QVariant {
        switch (random.bounded(5)) {
        case 0: return random.bounded(2) == 1;
        case 1: return QVariant::fromValue(qint64(random.generate64()));
        case 2: {
            // The seven entries match bounded(7) below. Writing 0.0 as a plain 0 would bring it
            // back as qint64 and fail on its kind.
            const double specials[] = {0.0, -0.0, std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::max(), 1e-300, 12.9};
            return specials[random.bounded(7)];
        }
        case 3: return (random.generateDouble() - 0.5) * std::pow(10.0, double(random.bounded(-20, 20)));
        default: return random_text();
        }
    };

    for (int round = 0; round < 500; ++round) {
        IniDocument written;
        const int sections = 1 + int(random.bounded(3));
        for (int s = 0; s < sections; ++s) {
            // The nameless section can come up just as the first one, because its entries have to
            // stand before any header.
            const QString section = s == 0 && random.bounded(2) ? QString() : QStringLiteral("s%1").arg(s);
            const int entries = int(random.bounded(8));
            for (int e = 0; e < entries; ++e)
                written.set_value(section, QStringLiteral("key_%1").arg(e), random_value());
        }
        const QByteArray bytes = written.serialize();
        const auto read = IniDocument::parse(bytes);
        QVERIFY2(read, bytes.constData());
        for (const IniDocument::Section &section : written.sections()) {
            for (const IniDocument::Entry &entry : section.entries) {
                const QVariant back = read->value(section.name, entry.key);
                QVERIFY2(same(back, entry.value),
                         qPrintable(describe(entry.value) + " read back as " + describe(back) + "\n" + bytes));
            }
        }
        // The loop above looks up what was written; comparing the bytes also catches an entry the
        // reader added or moved.
        QCOMPARE(read->serialize(), bytes);
    }
}

void TestIniDocument::reads_reals_whatever_the_locale()
{
    // A null locale asks for the current setting without changing it. The name is copied because
    // later setlocale() calls may overwrite the returned string.
    const QByteArray saved = setlocale(LC_ALL, nullptr);
    // A locale with a decimal comma, when the machine has one.
    if (!setlocale(LC_ALL, "de_DE.UTF-8") && !setlocale(LC_ALL, "fr_FR.UTF-8"))
        QSKIP("no locale with a decimal comma on this machine");
    IniDocument document;
    document.set_value(QStringLiteral("save"), QStringLiteral("real"), 12.5);
    const QByteArray bytes = document.serialize();
    const auto read = IniDocument::parse(bytes);
    // Restored before the checks, since a failing QVERIFY returns at once and would leave the
    // comma locale set.
    setlocale(LC_ALL, saved.constData());
    QVERIFY(bytes.contains("12.5"));
    QVERIFY(read);
    QCOMPARE(read->value(QStringLiteral("save"), QStringLiteral("real")), QVariant(12.5));
}

QTEST_GUILESS_MAIN(TestIniDocument)
#include "test_ini_document.moc"
