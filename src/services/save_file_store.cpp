#include "services/save_file_store.h"

#include "core/file_system.h"

#include <QFileInfo>

#include <cerrno>

namespace zk {

namespace {

// The code logged for a file that was read but is not a save file.
constexpr int CORRUPT_FILE_ERROR = EBADMSG;

} // namespace

SaveFileStore::SaveFileStore(FileSystem &file_system, const QString &section)
    : _file_system(file_system)
    , _section(section)
{
}

QString SaveFileStore::_dir() const
{
    return QFileInfo(_path).absolutePath();
}

SaveFileStore::Loaded SaveFileStore::load()
{
    Loaded loaded;
    _saving = true;

    // A folder that someone else can change is no place to read from or write to.
    const QString dir = _dir();
    if (_file_system.exists(dir) && !_folder_is_private(dir))
        return loaded;

    // Anything but a file in the temporary file's place would make every save fail.
    const QString temporary = _temporary_path();
    if (_file_system.entry(temporary) == FileSystem::Entry::OTHER) {
        qWarning("Save file unreadable (error %d); starting fresh and keeping a copy.", EINVAL);
        _keep_corrupt_copy(temporary, {}, false);
    }

    // Without the save file, only an interrupted write can have left the newest state behind.
    QString source = _path;
    if (!_file_system.exists(source)) {
        source = temporary;
        if (!_file_system.exists(source))
            return loaded;
    }
    const bool from_temporary = source == temporary;

    QByteArray bytes;
    const int error = _file_system.read_capped(source, READ_CAP, bytes);
    if (error == ENOENT)
        return loaded;
    if (error == EISDIR || error == EINVAL) {
        qWarning("Save file unreadable (error %d); starting fresh and keeping a copy.", error);
        _keep_corrupt_copy(source, {}, false);
        loaded.rewrite = true;
        return loaded;
    }
    // Progress that could not be read is not known to be lost: it is left alone, and nothing
    // is written over it.
    if (error && error != EFBIG) {
        qWarning("Save file could not be read (error %d); playing without saving.", error);
        _saving = false;
        return loaded;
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
    IniDocument document = IniDocument::salvage(readable, unreadable_lines);
    dropped += unreadable_lines;

    if (!document.has_section(_section) && !bytes.isEmpty()) {
        qWarning("Save file unreadable (error %d); starting fresh and keeping a copy.",
                 oversized ? EFBIG : CORRUPT_FILE_ERROR);
        _keep_corrupt_copy(source, bytes, !oversized);
        loaded.rewrite = true;
        return loaded;
    }
    loaded.document = std::move(document);
    if (dropped > 0 || oversized) {
        qWarning("Save file partly unreadable (error %d); keeping every readable value and a copy.",
                 oversized ? EFBIG : CORRUPT_FILE_ERROR);
        // An oversized file is moved aside whole rather than copied on this thread.
        _keep_corrupt_copy(source, bytes, !oversized);
        loaded.rewrite = true;
    } else {
        loaded.from_temporary = from_temporary;
    }
    return loaded;
}

int SaveFileStore::promote_temporary()
{
    int error = _file_system.rename(_temporary_path(), _path);
    if (!error)
        error = _file_system.sync_dir(_dir());
    return error;
}

bool SaveFileStore::write(const QByteArray &bytes)
{
    // Refused at start: nothing is written for the rest of the run.
    if (!_saving)
        return false;
    const QString temporary = _temporary_path();
    const QString dir = _dir();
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

int SaveFileStore::_write_file(const QString &path, const QByteArray &bytes)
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

bool SaveFileStore::_folder_is_private(const QString &dir)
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

void SaveFileStore::_keep_corrupt_copy(const QString &source, const QByteArray &bytes, bool have_bytes)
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

} // namespace zk
