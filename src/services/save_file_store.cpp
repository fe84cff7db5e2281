#include "services/save_file_store.h"

#include "core/file_system.h"
#include "core/private_folder.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>

namespace zk {

namespace {

// The code logged for a file that was read but is not a save file.
constexpr int CORRUPT_FILE_ERROR = EBADMSG;

quint32 crc32(QByteArrayView bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> built{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            built[i] = c;
        }
        return built;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes)
        crc = table[(crc ^ uchar(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.chop(1);
    return text;
}

enum class Check { NONE, HOLDS, FAILS };

// Whether the last line is the checksum line and matches every byte above it.
Check checksum_of(QByteArrayView bytes, const QByteArray &key)
{
    QByteArrayView body = bytes;
    while (!body.isEmpty() && (body.back() == '\n' || body.back() == '\r'))
        body.chop(1);
    const qsizetype start = std::max(body.lastIndexOf('\n'), body.lastIndexOf('\r')) + 1;
    const QByteArrayView line = trimmed(body.sliced(start));
    // A checksum line that is not the last one any more was written but broken in between.
    if (!line.startsWith(key) || !trimmed(line.sliced(key.size())).startsWith('='))
        return bytes.contains(key + '=') ? Check::FAILS : Check::NONE;
    const QByteArrayView digits = trimmed(trimmed(line.sliced(key.size())).sliced(1));
    quint32 stored = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), stored);
    if (error != std::errc() || last != digits.data() + digits.size())
        return Check::FAILS;
    return crc32(bytes.first(start)) == stored ? Check::HOLDS : Check::FAILS;
}

QByteArray unreadable_text(int error)
{
    return "Save file unreadable (error " + QByteArray::number(error) + "); starting fresh and keeping a copy.";
}

QByteArray partly_text(int error)
{
    return "Save file partly unreadable (error " + QByteArray::number(error)
        + "); keeping every readable value and a copy.";
}

} // namespace

struct SaveFileStore::Reading
{
    QString name;
    int error = 0; // an error of the read itself, other than EFBIG
    QByteArray bytes;
    bool oversized = false;
    // Lines dropped, the checksum failed, the file was oversized or its header was mended.
    bool damaged = false;
    std::optional<IniDocument> document; // only when it holds the section
    qint64 mtime_ns = 0;
};

SaveFileStore::SaveFileStore(FileSystem &file_system, const QString &section, const QString &version_key,
                             int version)
    : _file_system(file_system)
    , _section(section)
    , _version_key(version_key)
    , _version(version)
{
}

SaveFileStore::~SaveFileStore() = default;

void SaveFileStore::set_path(const QString &path)
{
    _path = path;
    // Split by hand: a cleaned path may name another folder than the kernel resolves.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    _dir = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
    _name = path.mid(slash + 1);
    _folder.reset();
    _saving = false;
}

QString SaveFileStore::_corrupt_name(int older) const
{
    const QString corrupt = _name + CORRUPT_SUFFIX;
    return older == 0 ? corrupt : corrupt + QStringLiteral(".%1").arg(older);
}

bool SaveFileStore::_open_folder()
{
    int error = 0;
    bool refused = false;
    _folder = PrivateFolder::open(_file_system, QFile::encodeName(_dir), _dir, error, refused);
    if (_folder)
        return true;
    if (refused && error == EPERM)
        qWarning("Save folder %s belongs to another user; playing without saving.", qPrintable(_dir));
    else if (refused && error == EACCES)
        qWarning("Save folder %s can be changed by other users; playing without saving.", qPrintable(_dir));
    else
        qWarning("Save folder %s could not be opened (error %d); playing without saving.", qPrintable(_dir), error);
    return false;
}

void SaveFileStore::_unavailable(int error)
{
    qWarning("Save file could not be read (error %d); playing without saving.", error);
    _saving = false;
    _folder.reset();
}

SaveFileStore::Loaded SaveFileStore::load()
{
    Loaded loaded;
    _saving = false;
    _folder.reset();
    // Decided once here: a folder that cannot be opened, searched or trusted is left alone for
    // the whole run, even if it becomes reachable later.
    if (!_open_folder())
        return loaded;
    const int dir = _folder->fd();

    // Anything but a file in the temporary file's place would make every save fail.
    const QString temporary = _temporary_name();
    const FileSystem::Status temporary_status = _file_system.status(dir, temporary);
    if (temporary_status.entry == FileSystem::Entry::UNAVAILABLE) {
        _unavailable(temporary_status.error);
        return loaded;
    }
    if (temporary_status.entry == FileSystem::Entry::OTHER) {
        qWarning("Save temporary file is not a file (error %d); moving it aside.", EINVAL);
        _move_aside(temporary);
    }

    FileSystem::Status status = _file_system.status(dir, _name);
    // Only a file that is known to be absent is missing; progress that could not be looked up is
    // not known to be lost, and nothing is written over it.
    if (status.entry == FileSystem::Entry::UNAVAILABLE) {
        _unavailable(status.error);
        return loaded;
    }
    _saving = true;
    if (status.entry == FileSystem::Entry::OTHER) {
        QByteArray ignored;
        const int error = _file_system.read_capped(dir, _name, 1, ignored);
        qWarning("%s", unreadable_text(error == EISDIR ? EISDIR : EINVAL).constData());
        _move_aside(_name);
        loaded.rewrite = true;
        status.entry = FileSystem::Entry::MISSING;
    }

    if (status.entry == FileSystem::Entry::FILE) {
        Reading read = _read(_name, false);
        if (read.error == ENOENT) {
            status.entry = FileSystem::Entry::MISSING;
        } else if (read.error) {
            _unavailable(read.error);
            return loaded;
        } else {
            if (read.document && _newer_version(*read.document)) {
                qWarning("Save file made by a newer version of the game; playing without saving.");
                _saving = false;
                return loaded;
            }
            if (read.document && !read.damaged) {
                loaded.document = std::move(read.document);
                return loaded;
            }
            const int code = read.oversized ? EFBIG : CORRUPT_FILE_ERROR;
            const int kept = _keep_copy(_name, read.bytes, !read.oversized);
            if (kept) {
                // Without a copy the file is the only one of its bytes: never written over.
                qWarning("Save file damaged (error %d) and no copy of it could be kept (error %d); playing without "
                         "saving.", code, kept);
                _saving = false;
                loaded.document = std::move(read.document);
                return loaded;
            }
            loaded.rewrite = true;
            if (std::optional<Reading> other = _best_other(true, read.mtime_ns)) {
                qWarning("%s", partly_text(code).constData());
                loaded.document = std::move(other->document);
            } else if (read.document) {
                qWarning("%s", partly_text(code).constData());
                loaded.document = std::move(read.document);
            } else {
                qWarning("%s", unreadable_text(code).constData());
            }
            return loaded;
        }
    }

    // Without the save file, only an interrupted write or a copy set aside can hold the newest
    // state.
    std::optional<Reading> other = _best_other(false, 0);
    if (!other)
        return loaded;
    if (other->name != temporary) {
        qWarning("Save file missing; restoring every readable value from %s.", qPrintable(other->name));
        loaded.rewrite = true;
    } else if (other->damaged) {
        qWarning("%s", partly_text(other->oversized ? EFBIG : CORRUPT_FILE_ERROR).constData());
        const int kept = _keep_copy(temporary, other->bytes, !other->oversized);
        if (kept)
            qWarning("Could not keep a copy of the unreadable save file (error %d).", kept);
        loaded.rewrite = true;
    } else {
        loaded.from_temporary = true;
    }
    loaded.document = std::move(other->document);
    return loaded;
}

SaveFileStore::Reading SaveFileStore::_read(const QString &name, bool may_be_cut)
{
    Reading read;
    read.name = name;
    read.error = _file_system.read_capped(_folder->fd(), name, READ_CAP, read.bytes);
    if (read.error == EFBIG) {
        read.oversized = true;
        read.error = 0;
    }
    if (read.error)
        return read;

    const Check check = read.oversized ? Check::FAILS : checksum_of(read.bytes, CHECKSUM_KEY.toLatin1());
    QByteArrayView readable(read.bytes);
    qsizetype dropped = 0;
    // The head of an oversized file, an interrupted temporary file and a file that stops short of
    // its last line end may end inside a line, and a cut number would read as a smaller one.
    const bool unterminated = !readable.isEmpty() && readable.back() != '\n' && readable.back() != '\r';
    if (read.oversized || (may_be_cut && check != Check::HOLDS) || (check == Check::NONE && unterminated)) {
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
    bool mended = false;
    // A damaged section header costs the header, not the fields below it.
    if (!document.has_section(_section) && !readable.isEmpty()) {
        qsizetype first = 0;
        while (first < readable.size() && (readable[first] == '\n' || readable[first] == '\r' || readable[first] == ' '))
            ++first;
        qsizetype end = first;
        while (end < readable.size() && readable[end] != '\n' && readable[end] != '\r')
            ++end;
        const QByteArrayView header = readable.sliced(first, end - first);
        if (header.startsWith('[') && !IniDocument::parse(header)) {
            QByteArray repaired = '[' + _section.toLatin1() + ']';
            repaired += readable.sliced(end);
            qsizetype lost = 0;
            IniDocument mended_document = IniDocument::salvage(repaired, lost);
            if (mended_document.has_section(_section)) {
                document = std::move(mended_document);
                dropped += lost;
                mended = true;
            }
        }
    }
    read.damaged = dropped > 0 || read.oversized || check == Check::FAILS || mended;
    if (document.has_section(_section))
        read.document = std::move(document);
    else if (!read.bytes.isEmpty())
        read.damaged = true;
    else
        read.document = IniDocument();
    read.mtime_ns = _file_system.status(_folder->fd(), name).mtime_ns;
    return read;
}

bool SaveFileStore::_newer_version(const IniDocument &document) const
{
    if (_version_key.isEmpty())
        return false;
    const QVariant version = document.value(_section, _version_key);
    bool number = false;
    const double value = version.toDouble(&number);
    return number && version.typeId() != QMetaType::QString && version.typeId() != QMetaType::Bool
        && value > double(_version);
}

std::optional<SaveFileStore::Reading> SaveFileStore::_best_other(bool only_whole, qint64 newer_than_ns)
{
    const QString temporary = _temporary_name();
    QStringList names{temporary};
    for (int older = 0; older < CORRUPT_COPIES; ++older)
        names << _corrupt_name(older);
    std::optional<Reading> best;
    std::optional<Reading> torn;
    for (const QString &name : std::as_const(names)) {
        if (_file_system.status(_folder->fd(), name).entry != FileSystem::Entry::FILE)
            continue;
        Reading read = _read(name, name == temporary);
        if (read.error || !read.document || read.bytes.isEmpty() || _newer_version(*read.document)
            || read.mtime_ns < newer_than_ns)
            continue;
        // A copy set aside was damaged already; when the save file is there too, only a whole
        // one is better than what the save file still holds.
        const bool usable = !read.damaged || (!only_whole && name != temporary);
        if (!usable) {
            if (!only_whole && name == temporary)
                torn = std::move(read);
            continue;
        }
        if (!best || read.mtime_ns > best->mtime_ns)
            best = std::move(read);
    }
    return best ? best : torn;
}

int SaveFileStore::promote_temporary()
{
    if (!_folder)
        return EBADF;
    int error = _file_system.rename(_folder->fd(), _temporary_name(), _name);
    if (!error)
        error = _file_system.sync_dir(_folder->fd());
    return error;
}

QByteArray SaveFileStore::with_checksum(const QByteArray &bytes)
{
    return bytes + CHECKSUM_KEY.toLatin1() + '=' + QByteArray::number(crc32(bytes)) + '\n';
}

bool SaveFileStore::write(const QByteArray &bytes)
{
    // Refused or unreadable at load: nothing is written for the rest of the run.
    if (!_saving || !_folder)
        return false;
    const PrivateFolder::Replaced replaced = _folder->replace(_name, _temporary_name(), with_checksum(bytes));
    if (replaced.error) {
        qCritical("Could not write save file (error %d).", replaced.error);
        return false;
    }
    if (replaced.sync_error)
        qWarning("Save file written, but its folder could not be flushed (error %d).", replaced.sync_error);
    return true;
}

void SaveFileStore::_rotate_copies()
{
    const int dir = _folder->fd();
    // The last three incidents are kept, so a second one never destroys the first.
    for (int older = CORRUPT_COPIES - 1; older >= 1; --older) {
        const QString from = _corrupt_name(older - 1);
        if (_file_system.status(dir, from).entry == FileSystem::Entry::MISSING)
            continue;
        const QString to = _corrupt_name(older);
        // A rename cannot replace an entry of another kind.
        if (_file_system.rename(dir, from, to) != 0 && _file_system.remove(dir, to) == 0)
            _file_system.rename(dir, from, to);
    }
}

int SaveFileStore::_keep_copy(const QString &name, const QByteArray &bytes, bool have_bytes)
{
    _rotate_copies();
    const int dir = _folder->fd();
    const QString corrupt = _corrupt_name(0);
    // The bytes already read are written out again rather than copied from a file that may have
    // changed since; a second name needs no space on a full disk; a copy serves where links are
    // refused. The file's own name is never given up before its replacement is durable.
    int error = have_bytes ? _folder->write_new(corrupt, bytes) : ENODATA;
    if (error) {
        _file_system.remove(dir, corrupt);
        error = _file_system.link(dir, name, corrupt);
    }
    if (error)
        error = _file_system.copy(dir, name, corrupt);
    if (!error)
        _file_system.sync_dir(dir);
    return error;
}

void SaveFileStore::_move_aside(const QString &name)
{
    _rotate_copies();
    const int dir = _folder->fd();
    const QString corrupt = _corrupt_name(0);
    _file_system.remove(dir, corrupt);
    if (const int error = _file_system.rename(dir, name, corrupt))
        qWarning("Could not keep a copy of the unreadable save file (error %d).", error);
}

} // namespace zk
