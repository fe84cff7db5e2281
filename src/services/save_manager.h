#pragma once

#include "core/save_field.h"
#include "services/qml_singleton.h"
#include "services/save_file_store.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace zk {

class FileSystem;

// Owns all persistent progress: one value per field of the save schema, loaded from "save.cfg" in
// the data directory and written through in full after every change, and answers the ladder's
// questions. The file store handles the file, the schema the values, the ladder the level rules.
// What a round changes is recorded by ProgressRecorder.
class SaveManager : public QObject
{
    Q_OBJECT

public:
    using UnixSecondsClock = std::function<qint64()>;

    // The schema's field `key`, for callers that hold the store; nothing outside the table.
    static const SaveField *field(const QString &key);
    // The value the store keeps when `value` is stored in the field `key` (nothing for a key
    // outside the table): other services bound what they compare or pass on by the same rules.
    static QVariant kept_value(const QString &key, const QVariant &value);

    // Loads DIR/save.cfg (or what an interrupted write left), then anchors the first launch.
    SaveManager(const QString &data_dir, UnixSecondsClock unix_now, FileSystem &file_system,
                QObject *parent = nullptr);
    ~SaveManager() override;

    const QString &path() const { return _file.path(); }
    // The file and its folder, for the other writers of the data folder.
    const SaveFileStore &file_store() const { return _file; }
    const QVariantMap &data() const { return _data; }

    void load_data();
    bool save_data();
    // False while the latest write failed: the store then keeps progress for this run only.
    bool is_saving() const { return _saving; }
    void use_path(const QString &path);

    Q_INVOKABLE QVariant get_value(const QString &key) const;
    Q_INVOKABLE void set_value(const QString &key, const QVariant &value);
    Q_INVOKABLE void reset();
    Q_INVOKABLE qint64 seconds_since_first_launch() const;
    // The wall clock the store was handed, for what it stamps with a date.
    qint64 unix_now() const { return _unix_now(); }

    Q_INVOKABLE int level_stars(const QString &game, int level) const;
    Q_INVOKABLE bool is_level_unlocked(const QString &game, int level) const;
    Q_INVOKABLE bool expert_open(const QString &game) const;
    Q_INVOKABLE int total_stars(const QString &game) const;
    Q_INVOKABLE int current_level(const QString &game) const;

signals:
    void changed();
    void saving_changed();

private:
    friend class SaveBatch;

    // Writes and signals now, or at the end of the open batch.
    void _commit();
    void _begin_batch();
    void _end_batch();

    // Stores the validated value without saving; false for a key outside the table.
    bool _set_field(const QString &key, const QVariant &value);
    void _anchor_first_launch();

    UnixSecondsClock _unix_now;
    SaveFileStore _file;
    QVariantMap _data;
    // Set by a load that salvaged, set aside or could not promote: the start writes at once.
    bool _rewrite = false;
    int _batch_depth = 0;
    bool _batch_dirty = false;
    bool _saving = true;
};

ZK_QML_SINGLETON_INSTANCE(SaveManager)

} // namespace zk
