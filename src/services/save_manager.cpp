#include "services/save_manager.h"

#include "core/ladder_progress.h"
#include "core/save_key.h"
#include "core/save_schema.h"

#include <utility>

namespace zk {

const SaveField *SaveManager::field(const QString &key)
{
    return SaveSchema::field(key);
}

QVariant SaveManager::kept_value(const QString &key, const QVariant &value)
{
    return SaveSchema::kept_value(key, value);
}

SaveManager::SaveManager(const QString &data_dir, UnixSecondsClock unix_now, FileSystem &file_system,
                         QObject *parent)
    : QObject(parent)
    , _unix_now(std::move(unix_now))
    , _file(file_system, SaveSchema::SECTION, SaveSchema::VERSION_KEY, SaveSchema::VERSION)
{
    // Joined as given: a cleaned path may name another folder than the one the kernel opens.
    _file.set_path(data_dir.isEmpty() ? SaveFileStore::FILE_NAME : data_dir + QLatin1Char('/') + SaveFileStore::FILE_NAME);
    load_data();
    _anchor_first_launch();
}

SaveManager::~SaveManager() = default;

void SaveManager::load_data()
{
    _data = SaveSchema::defaults();
    const SaveFileStore::Loaded loaded = _file.load();
    _rewrite = loaded.rewrite;
    // A store that decided at load not to save tells the screens at once, not at the first round.
    if (_file.saving() != _saving) {
        _saving = _file.saving();
        emit saving_changed();
    }
    if (!loaded.document)
        return;
    const bool complete = SaveSchema::read(*loaded.document, _data);
    // Left as the only copy, the next save would first truncate the very file it came from.
    if (loaded.from_temporary)
        _rewrite = !complete || _file.promote_temporary() != 0;
}

bool SaveManager::save_data()
{
    const bool written = _file.write(SaveSchema::serialize(_data));
    if (written != _saving) {
        _saving = written;
        emit saving_changed();
    }
    return written;
}

void SaveManager::_commit()
{
    if (_batch_depth > 0) {
        _batch_dirty = true;
        return;
    }
    save_data();
    emit changed();
}

void SaveManager::_begin_batch()
{
    ++_batch_depth;
}

void SaveManager::_end_batch()
{
    if (_batch_depth == 0 || --_batch_depth > 0 || !std::exchange(_batch_dirty, false))
        return;
    save_data();
    emit changed();
}

void SaveManager::use_path(const QString &path)
{
    _file.set_path(path);
    load_data();
    _anchor_first_launch();
}

QVariant SaveManager::get_value(const QString &key) const
{
    return _data.value(key);
}

void SaveManager::set_value(const QString &key, const QVariant &value)
{
    if (!_set_field(key, value)) {
        qCritical("Unknown save key: %s", qPrintable(key));
        return;
    }
    _commit();
}

void SaveManager::reset()
{
    _data = SaveSchema::defaults();
    _commit();
}

qint64 SaveManager::seconds_since_first_launch() const
{
    return qMax<qint64>(0, _unix_now() - _data.value(save_key::FIRST_LAUNCH_UNIX).toLongLong());
}

int SaveManager::level_stars(const QString &game, int level) const
{
    return LadderProgress::of(_data, game).level_stars(level);
}

bool SaveManager::is_level_unlocked(const QString &game, int level) const
{
    return LadderProgress::of(_data, game).is_level_unlocked(level);
}

bool SaveManager::expert_open(const QString &game) const
{
    return LadderProgress::of(_data, game).expert_open();
}

int SaveManager::total_stars(const QString &game) const
{
    return LadderProgress::of(_data, game).total_stars();
}

int SaveManager::current_level(const QString &game) const
{
    return LadderProgress::of(_data, game).current_level();
}

bool SaveManager::_set_field(const QString &key, const QVariant &value)
{
    const QVariant kept = SaveSchema::kept_value(key, value);
    if (!kept.isValid())
        return false;
    _data.insert(key, kept);
    return true;
}

void SaveManager::_anchor_first_launch()
{
    const qint64 now = _unix_now();
    const qint64 first = _data.value(save_key::FIRST_LAUNCH_UNIX).toLongLong();
    // A first launch in the future means the clock was set back.
    const bool anchor = first == 0 || first > now;
    if (anchor)
        _set_field(save_key::FIRST_LAUNCH_UNIX, QVariant::fromValue(now));
    // What was salvaged or set aside at load is written back at once, not at the next change.
    if (anchor || std::exchange(_rewrite, false))
        save_data();
}

} // namespace zk
