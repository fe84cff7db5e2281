#include "services/save_manager.h"

#include "core/file_system.h"
#include "core/game_registry.h"
#include "core/ini_document.h"
#include "core/levels.h"
#include "core/profile.h"
#include "core/record.h"
#include "core/game_facts.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace zk {

namespace {

const QString FIRST_LAUNCH_KEY = QStringLiteral("first_launch_unix");
const QString REACTION_BEST_KEY = QStringLiteral("reaction_best_ms");

// The code logged for a file that was read but is not a save file.
constexpr int CORRUPT_FILE_ERROR = EBADMSG;

qsizetype character_count(const QString &text)
{
    qsizetype count = 0;
    for (QChar unit : text)
        count += unit.isLowSurrogate() ? 0 : 1;
    return count;
}

QString text_validated(const SaveManager::Field &field, const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return {};
    const QString text = value.toString();
    // Too long is dropped whole: a cut text could pass the rules below with a different meaning.
    if (character_count(text) > field.max_length)
        return {};
    switch (field.text_kind) {
    case SaveManager::TextKind::NAME:
        return Profile::clean_nickname(text);
    case SaveManager::TextKind::IDS: {
        const QStringList ids = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            if (!Profile::is_badge_id(id))
                return {};
        }
        return text;
    }
    case SaveManager::TextKind::STARS:
        for (QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('3'))
                return {};
        }
        return text;
    case SaveManager::TextKind::NONE:
        break;
    }
    return text;
}

// A number's whole part, saturated at the 64-bit range; nothing for a non-number or a non-finite
// real.
std::optional<qint64> whole_number(const QVariant &value)
{
    if (!record::is_number(value))
        return std::nullopt;
    if (record::is_real(value)) {
        const double real = value.toDouble();
        if (!std::isfinite(real))
            return std::nullopt;
        // Converting a value outside 64 bits to an integer is undefined, so hold it first.
        constexpr double limit = 9.2e18;
        return qint64(std::trunc(qBound(-limit, real, limit)));
    }
    if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong)
        return qint64(qMin<qulonglong>(value.toULongLong(), qulonglong(std::numeric_limits<qint64>::max())));
    return value.toLongLong();
}

} // namespace

const SaveManager::Field *SaveManager::field(const QString &key)
{
    for (const Field &field : FIELDS) {
        if (key == QLatin1String(field.key))
            return &field;
    }
    return nullptr;
}

QVariant SaveManager::default_value(const Field &field)
{
    switch (field.kind) {
    case Kind::BOOLEAN:
        return field.default_number != 0;
    case Kind::NUMBER:
        return QVariant::fromValue(field.default_number);
    case Kind::TEXT:
        break;
    }
    return QString();
}

SaveManager::SaveManager(const QString &data_dir, UnixSecondsClock unix_now, FileSystem &file_system,
                         QObject *parent)
    : QObject(parent)
    , _path(QDir(data_dir).filePath(DEFAULT_FILE_NAME))
    , _unix_now(std::move(unix_now))
    , _file_system(file_system)
{
    load_data();
    _anchor_first_launch();
}

SaveManager::~SaveManager() = default;

void SaveManager::load_data()
{
    _data.clear();
    for (const Field &field : FIELDS)
        _data.insert(QLatin1String(field.key), default_value(field));
    _saving = true;
    _rewrite = false;

    // A folder that someone else can change is no place to read from or write to.
    const QString dir = QFileInfo(_path).absolutePath();
    if (_file_system.exists(dir) && !_folder_is_private(dir))
        return;

    // Anything but a file in the temporary file's place would make every save fail.
    const QString temporary = _path + TMP_SUFFIX;
    if (_file_system.entry(temporary) == FileSystem::Entry::OTHER) {
        qWarning("Save file unreadable (error %d); starting fresh and keeping a copy.", EINVAL);
        _keep_corrupt_copy(temporary, {}, false);
    }

    // Without the save file, only an interrupted write can have left the newest state behind.
    QString source = _path;
    if (!_file_system.exists(source)) {
        source = temporary;
        if (!_file_system.exists(source))
            return;
    }
    const bool from_temporary = source == temporary;

    QByteArray bytes;
    const int error = _file_system.read_capped(source, READ_CAP, bytes);
    if (error == ENOENT)
        return;
    if (error == EISDIR || error == EINVAL) {
        qWarning("Save file unreadable (error %d); starting fresh and keeping a copy.", error);
        _keep_corrupt_copy(source, {}, false);
        _rewrite = true;
        return;
    }
    // Progress that could not be read is not known to be lost: it is left alone, and nothing
    // is written over it.
    if (error && error != EFBIG) {
        qWarning("Save file could not be read (error %d); playing without saving.", error);
        _saving = false;
        return;
    }

    const bool oversized = error == EFBIG;
    QByteArrayView readable(bytes);
    qsizetype dropped = 0;
    // The head of an oversized file and an interrupted temporary file may end inside a line,
    // and a cut number would read as a smaller one.
    if (oversized || from_temporary) {
        qsizetype end = readable.size();
        while (end > 0 && readable[end - 1] != '\n' && readable[end - 1] != '\r')
            --end;
        for (char c : readable.sliced(end)) {
            if (c != ' ' && c != '\t') {
                ++dropped;
                break;
            }
        }
        readable = readable.first(end);
    }
    qsizetype unreadable_lines = 0;
    const IniDocument document = IniDocument::salvage(readable, unreadable_lines);
    dropped += unreadable_lines;

    const bool has_section = document.has_section(SECTION);
    if (!has_section && !bytes.isEmpty()) {
        qWarning("Save file unreadable (error %d); starting fresh and keeping a copy.",
                 oversized ? EFBIG : CORRUPT_FILE_ERROR);
        _keep_corrupt_copy(source, bytes, !oversized);
        _rewrite = true;
        return;
    }
    bool complete = true;
    for (const Field &field : FIELDS) {
        const QString key = QLatin1String(field.key);
        if (document.contains(SECTION, key))
            _data.insert(key, _validated(key, document.value(SECTION, key)));
        else
            complete = false;
    }
    if (dropped > 0 || oversized) {
        qWarning("Save file partly unreadable (error %d); keeping every readable value and a copy.",
                 oversized ? EFBIG : CORRUPT_FILE_ERROR);
        // An oversized file is moved aside whole rather than copied on this thread.
        _keep_corrupt_copy(source, bytes, !oversized);
        _rewrite = true;
    } else if (from_temporary) {
        // Left as the only copy, the next save would first truncate the very file it came from.
        _rewrite = !complete || _promote(temporary) != 0;
    }
}

bool SaveManager::save_data()
{
    IniDocument document;
    document.set_value(SECTION, QStringLiteral("save_version"), SAVE_VERSION);
    for (const Field &field : FIELDS) {
        const QString key = QLatin1String(field.key);
        document.set_value(SECTION, key, _data.value(key));
    }
    const QByteArray bytes = document.serialize();

    // Refused at start: nothing is written for the rest of the run.
    if (!_saving)
        return false;
    const QString temporary = _path + TMP_SUFFIX;
    const QString dir = QFileInfo(_path).absolutePath();
    int error = _file_system.make_dirs(dir);
    if (!error && !_folder_is_private(dir))
        return false;
    if (!error)
        error = _write_file(temporary, bytes);
    if (!error)
        error = _file_system.rename(temporary, _path);
    if (!error)
        error = _file_system.sync_dir(dir);
    if (error) {
        qCritical("Could not write save file (error %d).", error);
        return false;
    }
    return true;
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
    _path = path;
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
    for (const Field &field : FIELDS)
        _data.insert(QLatin1String(field.key), default_value(field));
    _commit();
}

qint64 SaveManager::seconds_since_first_launch() const
{
    return qMax<qint64>(0, _unix_now() - _data.value(FIRST_LAUNCH_KEY).toLongLong());
}

int SaveManager::level_stars(const QString &game, int level) const
{
    const QString stars = _stars_text(game);
    if (level < 1 || level > stars.size())
        return 0;
    return stars.at(level - 1).unicode() - '0';
}

bool SaveManager::is_level_unlocked(const QString &game, int level) const
{
    if (level < 1 || level > Levels::COUNT)
        return false;
    if (Levels::is_expert(level) && !expert_open(game))
        return false;
    return level <= _unlock_count(game) || level_stars(game, level - 1) >= 1;
}

bool SaveManager::expert_open(const QString &game) const
{
    return total_stars(game) >= Levels::EXPERT_STARS;
}

int SaveManager::total_stars(const QString &game) const
{
    int total = 0;
    for (int level = 1; level <= Levels::COUNT; ++level)
        total += level_stars(game, level);
    return total;
}

int SaveManager::current_level(const QString &game) const
{
    int level = 1;
    while (level < Levels::COUNT && is_level_unlocked(game, level + 1))
        ++level;
    return level;
}

QVariant SaveManager::_validated(const QString &key, const QVariant &value)
{
    const Field *found = field(key);
    if (!found)
        return {};
    switch (found->kind) {
    case Kind::BOOLEAN:
        return value.typeId() == QMetaType::Bool ? value : default_value(*found);
    case Kind::TEXT:
        return text_validated(*found, value);
    case Kind::NUMBER:
        break;
    }
    const std::optional<qint64> whole = whole_number(value);
    if (!whole)
        return default_value(*found);
    qint64 number = qBound(found->low, *whole, found->high);
    // A reaction faster than a human can react is a guess, not a best.
    if (key == REACTION_BEST_KEY && number > 0 && number < GameFacts::MIN_VALID_REACTION_USEC / 1000)
        number = 0;
    return QVariant::fromValue(number);
}

bool SaveManager::_set_field(const QString &key, const QVariant &value)
{
    if (!field(key))
        return false;
    _data.insert(key, _validated(key, value));
    return true;
}

void SaveManager::_anchor_first_launch()
{
    const qint64 now = _unix_now();
    const qint64 first = _data.value(FIRST_LAUNCH_KEY).toLongLong();
    // A first launch in the future means the clock was set back.
    const bool anchor = first == 0 || first > now;
    if (anchor)
        _set_field(FIRST_LAUNCH_KEY, QVariant::fromValue(now));
    // What was salvaged or set aside at load is written back at once, not at the next change.
    if (anchor || std::exchange(_rewrite, false))
        save_data();
}

int SaveManager::_write_file(const QString &path, const QByteArray &bytes)
{
    int fd = -1;
    int error = _file_system.open_write(path, fd);
    if (fd >= 0) {
        error = _file_system.write_all(fd, bytes.constData(), bytes.size());
        // A buffered write error only shows at fsync or close, before a rename makes it visible.
        if (!error)
            error = _file_system.sync(fd);
        const int closed = _file_system.close(fd);
        if (!error)
            error = closed;
        // A torn temporary file would be loaded as good if the save file went missing later.
        if (error)
            _file_system.remove(path);
    }
    return error;
}

bool SaveManager::_folder_is_private(const QString &dir)
{
    const int error = _file_system.check_private_dir(dir);
    if (error == EPERM)
        qWarning("Save folder %s belongs to another user; playing without saving.", qPrintable(dir));
    else if (error == EACCES)
        qWarning("Save folder %s can be changed by other users; playing without saving.", qPrintable(dir));
    else
        return true;
    _saving = false;
    return false;
}

void SaveManager::_keep_corrupt_copy(const QString &source, const QByteArray &bytes, bool have_bytes)
{
    const QString corrupt = _path + CORRUPT_SUFFIX;
    // The last three incidents are kept, so a second one never destroys the first.
    for (int older = CORRUPT_COPIES - 1; older >= 1; --older) {
        const QString from = older == 1 ? corrupt : corrupt + QStringLiteral(".%1").arg(older - 1);
        if (_file_system.entry(from) == FileSystem::Entry::MISSING)
            continue;
        const QString to = corrupt + QStringLiteral(".%1").arg(older);
        // A rename cannot replace an entry of another kind.
        if (_file_system.rename(from, to) != 0 && _file_system.remove(to) == 0)
            _file_system.rename(from, to);
    }
    // The bytes already read are written out again rather than copied from a file that may have
    // changed since; what was not read is moved aside whole.
    int error = have_bytes ? _write_file(corrupt, bytes) : ENODATA;
    // The fresh file about to be written would destroy the only copy of these bytes.
    if (error) {
        _file_system.remove(corrupt);
        error = _file_system.rename(source, corrupt);
    }
    if (error)
        qWarning("Could not keep a copy of the unreadable save file (error %d).", error);
}

int SaveManager::_promote(const QString &temporary)
{
    int error = _file_system.rename(temporary, _path);
    if (!error)
        error = _file_system.sync_dir(QFileInfo(_path).absolutePath());
    return error;
}

int SaveManager::_unlock_count(const QString &game) const
{
    if (!GameRegistry::ids().contains(game))
        return 1;
    return int(_data.value(game + QStringLiteral("_unlocked")).toLongLong());
}

QString SaveManager::_stars_text(const QString &game) const
{
    if (!GameRegistry::ids().contains(game))
        return {};
    return _data.value(game + QStringLiteral("_stars")).toString();
}

} // namespace zk
