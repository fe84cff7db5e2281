#pragma once

#include "services/qml_singleton.h"
#include "services/save_field.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <functional>

namespace zk {

class FileSystem;

// Owns all persistent progress: one validated value per field, loaded from "save.cfg" in the data
// directory and written through in full after every change, and answers the ladder's questions.
// What a round changes is recorded by ProgressRecorder.
class SaveManager : public QObject
{
    Q_OBJECT

public:
    using UnixSecondsClock = std::function<qint64()>;

    using Field = SaveField;
    using Kind = SaveField::Kind;
    using TextKind = SaveField::TextKind;

    static constexpr int SAVE_VERSION = 1;
    static inline const QString DEFAULT_FILE_NAME = QStringLiteral("save.cfg");
    static inline const QString SECTION = QStringLiteral("save");
    static inline const QString TMP_SUFFIX = QStringLiteral(".tmp");
    static inline const QString CORRUPT_SUFFIX = QStringLiteral(".corrupt");
    // A save file is a few hundred bytes; anything larger than this is not one, and only its head
    // is read. A damaged file is logged with EFBIG above this cap, EINVAL or EISDIR when it is not
    // a file, or EBADMSG when lines of it are not the INI format or it holds no "save" section.
    static constexpr qint64 READ_CAP = 1024 * 1024;
    // Copies of damaged files kept: ".corrupt", ".corrupt.1", ".corrupt.2", newest first.
    static constexpr int CORRUPT_COPIES = 3;

    // Every field, in file order.
    static constexpr std::array<Field, 23> FIELDS{{
        Field::boolean("sound_enabled", true),
        Field::boolean("vibration_enabled", true),
        Field::number("fast_tap_best", 0, 0, 999),
        Field::number("reaction_best_ms", 0, 0, 5000),
        Field::number("number_rush_best_score", 0, 0, 1000),
        Field::number("number_rush_best_time_ms", 0, 0, 3'600'000),
        Field::number("number_rush_best_mistakes", 0, 0, 9999),
        Field::number("games_played", 0, 0, 1'000'000'000),
        Field::text("fast_tap_stars", TextKind::STARS, 20),
        Field::text("reaction_test_stars", TextKind::STARS, 20),
        Field::text("number_rush_stars", TextKind::STARS, 20),
        Field::number("fast_tap_unlocked", 1, 1, 20),
        Field::number("reaction_test_unlocked", 1, 1, 20),
        Field::number("number_rush_unlocked", 1, 1, 20),
        Field::text("nickname", TextKind::NAME, 16),
        Field::number("avatar", 0, 0, 11),
        Field::number("xp", 0, 0, 100'000'000),
        Field::text("badges", TextKind::IDS, 400),
        Field::number("shares", 0, 0, 1'000'000'000),
        Field::number("fast_tap_rounds", 0, 0, 1'000'000'000),
        Field::number("reaction_test_rounds", 0, 0, 1'000'000'000),
        Field::number("number_rush_rounds", 0, 0, 1'000'000'000),
        // Upper bound: 2100-01-01 00:00:00 UTC.
        Field::number("first_launch_unix", 0, 0, 4'102'444'800),
    }};

    static const Field *field(const QString &key);
    static QVariant default_value(const Field &field);
    // The value the store keeps when `value` is stored in the field `key` (nothing for a key
    // outside the table): other services bound what they compare or pass on by the same rules.
    static QVariant kept_value(const QString &key, const QVariant &value) { return _validated(key, value); }

    // Loads DIR/save.cfg (or what an interrupted write left), then anchors the first launch.
    SaveManager(const QString &data_dir, UnixSecondsClock unix_now, FileSystem &file_system,
                QObject *parent = nullptr);
    ~SaveManager() override;

    const QString &path() const { return _path; }
    const QVariantMap &data() const { return _data; }

    void load_data();
    bool save_data();
    void use_path(const QString &path);

    Q_INVOKABLE QVariant get_value(const QString &key) const;
    Q_INVOKABLE void set_value(const QString &key, const QVariant &value);
    Q_INVOKABLE void reset();
    Q_INVOKABLE qint64 seconds_since_first_launch() const;

    Q_INVOKABLE int level_stars(const QString &game, int level) const;
    Q_INVOKABLE bool is_level_unlocked(const QString &game, int level) const;
    Q_INVOKABLE bool expert_open(const QString &game) const;
    Q_INVOKABLE int total_stars(const QString &game) const;
    Q_INVOKABLE int current_level(const QString &game) const;

signals:
    void changed();

private:
    friend class SaveBatch;

    // Writes and signals now, or at the end of the open batch.
    void _commit();
    void _begin_batch();
    void _end_batch();

    // The value a field takes for `value`: its default, clamped or emptied when out of rule.
    static QVariant _validated(const QString &key, const QVariant &value);
    // Stores the validated value without saving; false for a key outside the table.
    bool _set_field(const QString &key, const QVariant &value);
    void _anchor_first_launch();
    // Keeps `bytes` (read from `source`) under the corrupt name, or `source` itself moved there
    // when they cannot be written or were not read.
    void _keep_corrupt_copy(const QString &source, const QByteArray &bytes, bool have_bytes);
    // Renames a complete temporary file over the save file, made durable; answers the errno.
    int _promote(const QString &temporary);
    // A fresh file at `path` holding `bytes`, synced; removed again when any step fails.
    int _write_file(const QString &path, const QByteArray &bytes);
    // False, with a warning, for a folder that another user owns or may change; saving then stops.
    bool _folder_is_private(const QString &dir);
    int _unlock_count(const QString &game) const;
    QString _stars_text(const QString &game) const;

    QString _path;
    UnixSecondsClock _unix_now;
    FileSystem &_file_system;
    QVariantMap _data;
    bool _saving = true;
    // Set by a load that salvaged, set aside or could not promote: the start writes at once.
    bool _rewrite = false;
    int _batch_depth = 0;
    bool _batch_dirty = false;
};

ZK_QML_SINGLETON_INSTANCE(SaveManager)

} // namespace zk
