#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Records are maps with text keys passed between parts of the game. Every read names its default,
// so a missing or mistyped key is never an error, and extending a record never replaces a key.
namespace zk::record {

// Whether a value holds a whole or real number (text and booleans do not count).
bool is_number(const QVariant &value);
bool is_real(const QVariant &value);

qint64 get_int(const QVariantMap &record, const QString &key, qint64 fallback = 0);
double get_real(const QVariantMap &record, const QString &key, double fallback = 0.0);
bool get_bool(const QVariantMap &record, const QString &key, bool fallback = false);
QString get_text(const QVariantMap &record, const QString &key, const QString &fallback = {});
QVariantList get_list(const QVariantMap &record, const QString &key);
QVariantMap get_map(const QVariantMap &record, const QString &key);

// Copies every key of `extra` that `target` does not hold yet.
void add_missing(QVariantMap &target, const QVariantMap &extra);

} // namespace zk::record
