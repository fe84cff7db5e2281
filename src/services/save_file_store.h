#pragma once

#include "core/ini_document.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace zk {

class FileSystem;
class PrivateFolder;

// The save file on disk, knowing nothing of its fields: reads what a previous run left (the file,
// what an interrupted write left, or a copy set aside), keeps a copy of anything damaged without
// ever giving up the file's name before its replacement is durable, and replaces the file durably
// (a fresh temporary file, synced, renamed over it, the folder synced). The folder is opened and
// checked once per load; one that another user owns or may change, or that cannot be searched, is
// refused, and then nothing is written for the rest of the run.
class SaveFileStore
{
public:
    static inline const QString FILE_NAME = QStringLiteral("save.cfg");
    static inline const QString TMP_SUFFIX = QStringLiteral(".tmp");
    static inline const QString CORRUPT_SUFFIX = QStringLiteral(".corrupt");
    // The file's last line: the CRC-32 of every byte above it.
    static inline const QString CHECKSUM_KEY = QStringLiteral("save_checksum");
    // A save file is a few hundred bytes; anything larger than this is not one, and only its head
    // is read. A damaged file is logged with EFBIG above this cap, EINVAL or EISDIR when it is not
    // a file, or EBADMSG when lines of it are not the INI format, its checksum fails or it holds
    // no save section.
    static constexpr qint64 READ_CAP = 1024 * 1024;
    // Copies of damaged files kept: ".corrupt", ".corrupt.1", ".corrupt.2", newest first.
    static constexpr int CORRUPT_COPIES = 3;

    struct Loaded
    {
        // Every readable entry; nothing when there was no file or nothing of it could be used.
        std::optional<IniDocument> document;
        // Something was salvaged or set aside: the file should be written again at once.
        bool rewrite = false;
        // The document is an interrupted write's temporary file, read whole and still in place.
        bool from_temporary = false;
    };

    // `section`: the file's section that a save must hold to be one; `version_key` and `version`:
    // its entry naming the format, and the newest format this build writes.
    SaveFileStore(FileSystem &file_system, const QString &section, const QString &version_key = {},
                  int version = 0);
    ~SaveFileStore();

    const QString &path() const { return _path; }
    void set_path(const QString &path);
    // False once the folder was refused or the file could not be read or kept at load.
    bool saving() const { return _saving; }
    // The data folder as checked at load; nothing when it was refused.
    std::shared_ptr<const PrivateFolder> folder() const { return _folder; }

    // Reads the file at the path; saving is on afterwards only if this load found it safe.
    Loaded load();
    // Renames the temporary file a load read over the save file, made durable; answers the errno.
    int promote_temporary();
    // Replaces the file with `bytes` and their checksum line; false, with the error logged, when
    // a step failed or saving is off.
    bool write(const QByteArray &bytes);

    // The bytes as written: the checksum line inserted under the first line.
    static QByteArray with_checksum(const QByteArray &bytes);

private:
    struct Reading;

    QString _temporary_name() const { return _name + TMP_SUFFIX; }
    QString _corrupt_name(int older) const;
    bool _open_folder();
    // Stops saving with a warning for an entry that could not even be looked up or read.
    void _unavailable(int error);
    Reading _read(const QString &name, bool may_be_cut);
    bool _newer_version(const IniDocument &document) const;
    // The newest whole temporary file or copy set aside no older than `newer_than_ns`
    // (`only_whole`), or else also a damaged copy set aside, and last a torn temporary file.
    std::optional<Reading> _best_other(bool only_whole, qint64 newer_than_ns);
    // Keeps what stands at `name` under the corrupt name without giving up `name`: the bytes
    // read, or a second link, or a copy. 0, or the errno when none of them worked.
    int _keep_copy(const QString &name, const QByteArray &bytes, bool have_bytes);
    // Moves an entry that is no file out of the way under the corrupt name.
    void _move_aside(const QString &name);
    void _rotate_copies();

    FileSystem &_file_system;
    QString _section;
    QString _version_key;
    int _version;
    QString _path;
    QString _dir;  // as given, never cleaned
    QString _name;
    std::shared_ptr<PrivateFolder> _folder;
    bool _saving = false;
};

} // namespace zk
