#pragma once

#include "core/round_history.h"
#include "services/qml_singleton.h"

#include <QList>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace zk {

class SaveManager;

// What a finished round, a rewarded unlock or a share changes in the save store, and the
// read-only summaries the screens show, built on the stored fields.
class ProgressRecorder : public QObject
{
    Q_OBJECT

public:
    explicit ProgressRecorder(SaveManager &store, QObject *parent = nullptr);

    // Each recorder writes the file once and the store emits `changed` (inside a SaveBatch: once
    // for the whole batch, at its end); each answers its record even when the write failed.
    Q_INVOKABLE QVariantMap record_result(const QString &game, const QVariantMap &result);
    Q_INVOKABLE QVariantMap record_level_result(const QString &game, int level, int stars);
    Q_INVOKABLE void unlock_next_level(const QString &game, int level);
    Q_INVOKABLE QVariantMap record_profile_round(const QString &game, const QVariantMap &result);
    Q_INVOKABLE QStringList record_share();

    Q_INVOKABLE QString best_text(const QString &game) const;
    Q_INVOKABLE QVariantMap profile_stats() const;
    // Levels 1 to 20 of every game that hold at least one star.
    Q_INVOKABLE int levels_cleared() const;
    Q_INVOKABLE QString favourite_game() const;
    Q_INVOKABLE int player_level() const;
    Q_INVOKABLE QStringList badges() const;
    Q_INVOKABLE bool has_badge(const QString &id) const;
    // The game's kept classic rounds, oldest first; empty for an id of no game.
    QList<RoundHistory::Entry> history(const QString &game) const;

private:
    qint64 _number(const QString &key) const;
    // The value the store would keep for `number` in the field `key`.
    static qint64 _kept(const QString &key, qint64 number);
    QString _stars_text(const QString &game) const;
    void _add_one(const QString &key);
    // False when the round has no valid result to keep.
    bool _keep_in_history(const QString &game, const QList<qint64> &values);
    QString _standing(const QString &game) const;
    void _open_level(const QString &game, int level);
    // Appends the newly qualifying badges to the earned list; answers them.
    QStringList _award_badges(const QVariantMap &round_info);

    SaveManager &_store;
};

ZK_QML_SINGLETON_INSTANCE(ProgressRecorder)

} // namespace zk
