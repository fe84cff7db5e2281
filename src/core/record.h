#pragma once

#include "core/record_key.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Records are maps with text keys passed between parts of the game. Every read names its default,
// so a missing key is never an error, and extending a record never replaces a key. Reads take a
// RecordKey from the key headers, so a mistyped key does not compile.
namespace zk::record {

// Whether a value holds a whole or real number (text and booleans do not count).
bool is_number(const QVariant &value);
bool is_real(const QVariant &value);

qint64 get_int(const QVariantMap &record, RecordKey key, qint64 fallback = 0);
double get_real(const QVariantMap &record, RecordKey key, double fallback = 0.0);
bool get_bool(const QVariantMap &record, RecordKey key, bool fallback = false);
QString get_text(const QVariantMap &record, RecordKey key, const QString &fallback = {});
QVariantList get_list(const QVariantMap &record, RecordKey key);
QVariantMap get_map(const QVariantMap &record, RecordKey key);

// Copies every key of `extra` that `target` does not hold yet.
void add_missing(QVariantMap &target, const QVariantMap &extra);

} // namespace zk::record
