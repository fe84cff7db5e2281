/*
 * Checks how values are read from a QVariantMap through typed keys. Numbers are converted narrowly
 * and other types fall back, lists are accepted only from list types, and merging leaves existing
 * entries alone. The static_asserts work at compile time, so breaking the key rule stops the build
 * before a test runs.
 */
#include "core/record.h"

#include <QStringList>
#include <QTest>

#include <limits>
#include <type_traits>

namespace record = zk::record;

// A text where a key is wanted does not compile: that is what keeps a misspelt key out of a read.
static_assert(!std::is_convertible_v<const char *, zk::RecordKey>);
// A literal such as "key" has this array type, four characters with the closing null, so it is
// checked apart from the pointer.
static_assert(!std::is_convertible_v<const char (&)[4], zk::RecordKey>);
static_assert(!std::is_convertible_v<QString, zk::RecordKey>);
static_assert(!std::is_convertible_v<QLatin1StringView, zk::RecordKey>);

namespace {
constexpr zk::RecordKey KEY{"key"};
} // namespace

class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    void get_int_data()
    {
        QTest::addColumn<QVariant>("value"); // invalid: the key is missing
        QTest::addColumn<qint64>("expected");

        // No row yields -7 by conversion, so a fallback cannot be mistaken for a converted value.
        // get_int repeats the number as a literal, and the two must stay equal.
        constexpr qint64 fallback = -7;
        QTest::newRow("missing") << QVariant() << fallback;
        QTest::newRow("whole") << QVariant(42) << qint64(42);
        QTest::newRow("real cut toward zero") << QVariant(12.9) << qint64(12);
        QTest::newRow("negative real cut toward zero") << QVariant(-12.9) << qint64(-12);
        QTest::newRow("text of digits") << QVariant(QStringLiteral("12")) << fallback;
        QTest::newRow("boolean") << QVariant(true) << fallback;
        QTest::newRow("nan") << QVariant(std::numeric_limits<double>::quiet_NaN()) << fallback;
        QTest::newRow("real beyond 64 bits") << QVariant(1e30) << fallback;
        // Whole numbers too large for the type are held at its maximum, unlike the real 1e30
        // above, which gives the fallback.
        QTest::newRow("unsigned above the signed range saturates")
            << QVariant::fromValue(std::numeric_limits<quint64>::max()) << std::numeric_limits<qint64>::max();
    }

    void get_int()
    {
        QFETCH(QVariant, value);
        QFETCH(qint64, expected);
        QVariantMap map;
        // An invalid value leaves the map empty, so that row tests an absent key and not a key
        // holding an invalid QVariant.
        if (value.isValid())
            map.insert(KEY, value);
        QCOMPARE(record::get_int(map, KEY, -7), expected);
    }

    void get_list_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariantList>("expected");

        QTest::newRow("list") << QVariant(QVariantList{1, 2}) << QVariantList{1, 2};
        QTest::newRow("list of texts") << QVariant(QStringList{"a", "b"}) << QVariantList{"a", "b"};
        // Text and bytes are sequences too, but they must not be split into characters or wrapped
        // as a list of one.
        QTest::newRow("text is no list") << QVariant(QStringLiteral("ab")) << QVariantList();
        QTest::newRow("bytes are no list") << QVariant(QByteArray("ab")) << QVariantList();
        QTest::newRow("map is no list") << QVariant(QVariantMap{{"a", 1}}) << QVariantList();
        QTest::newRow("number is no list") << QVariant(3) << QVariantList();
    }

    void get_list()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariantList, expected);
        QCOMPARE(record::get_list({{KEY, value}}, KEY), expected);
    }

    void add_missing_never_replaces()
    {
        QVariantMap target{{"score", 5}};
        record::add_missing(target, {{"score", 9}, {"level", 2}});
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(target, (QVariantMap{{"score", 5}, {"level", 2}}));
    }
};

QTEST_GUILESS_MAIN(TestRecord)
#include "test_record.moc"
