/*
 * Looks values up in string-keyed records and hands them out with a definite C++ type. Each getter
 * finds its key with constFind, which never inserts, then checks the stored type before
 * converting, because QVariant on its own would turn the text "5" into a number or a 1 into true.
 * A missing key or a type that does not fit gives the fallback, or an empty list or map. The two
 * numeric getters share is_number as their gate.
 */
#include "core/record.h"

#include <cmath>
#include <limits>

namespace zk::record {

bool is_number(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool is_real(const QVariant &v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

qint64 get_int(const QVariantMap &record, RecordKey key, qint64 fallback)
{
    const auto it = record.constFind(QString(key.name()));
    if (it == record.cend() || !is_number(*it))
        return fallback;
    if (is_real(*it)) {
        const double d = it->toDouble();
        // Out-of-range conversion from double to integer is undefined; keep the fallback instead.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            return fallback;
        // The cast cuts towards zero, so 2.9 reads as 2 and -2.9 as -2.
        return static_cast<qint64>(d);
    }
    // An unsigned value above the signed range would wrap to a negative number.
    if (it->typeId() == QMetaType::ULongLong || it->typeId() == QMetaType::ULong)
        return static_cast<qint64>(qMin<qulonglong>(it->toULongLong(), std::numeric_limits<qint64>::max()));
    return it->toLongLong();
}

double get_real(const QVariantMap &record, RecordKey key, double fallback)
{
    const auto it = record.constFind(QString(key.name()));
    if (it == record.cend() || !is_number(*it))
        return fallback;
    // Whole numbers are widened, so beyond 2^53 they may be rounded; a stored NaN or infinity
    // passes through to the caller.
    return it->toDouble();
}

bool get_bool(const QVariantMap &record, RecordKey key, bool fallback)
{
    const auto it = record.constFind(QString(key.name()));
    // Strict on purpose of type: a stored 1 or "true" gives the fallback.
    if (it == record.cend() || it->typeId() != QMetaType::Bool)
        return fallback;
    return it->toBool();
}

QString get_text(const QVariantMap &record, RecordKey key, const QString &fallback)
{
    const auto it = record.constFind(QString(key.name()));
    if (it == record.cend() || it->typeId() != QMetaType::QString)
        return fallback;
    return it->toString();
}

QVariantList get_list(const QVariantMap &record, RecordKey key)
{
    const auto it = record.constFind(QString(key.name()));
    // Texts and byte arrays convert to lists of their characters, which no record means.
    if (it == record.cend() || !it->canConvert<QVariantList>() || it->typeId() == QMetaType::QString
        || it->typeId() == QMetaType::QByteArray)
        return {};
    // A QStringList gets this far too and comes back as a list of text variants.
    return it->toList();
}

QVariantMap get_map(const QVariantMap &record, RecordKey key)
{
    const auto it = record.constFind(QString(key.name()));
    if (it == record.cend() || it->typeId() != QMetaType::QVariantMap)
        return {};
    return it->toMap();
}

void add_missing(QVariantMap &target, const QVariantMap &extra)
{
    for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
        // Presence decides, not content: a key holding an empty value still counts as held and
        // keeps it.
        if (!target.contains(it.key()))
            target.insert(it.key(), it.value());
    }
}

} // namespace zk::record
