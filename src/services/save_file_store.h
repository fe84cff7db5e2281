#pragma once

#include "core/ini_document.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zk {

class FileSystem;

// The save file on disk, knowing nothing of its fields: reads what a previous run left (the file,
// or what an interrupted write left), keeps a copy of anything damaged, and replaces the file
// durably (a fresh temporary file, synced, renamed over it, the folder synced). Refuses a folder
// that another user owns or may change, and then writes nothing for the rest of the run.
class SaveFileStore
{
public:
    static inline const QString FILE_NAME = QStringLiteral("save.cfg");
    static inline const QString TMP_SUFFIX = QStringLiteral(".tmp");
    static inline const QString CORRUPT_SUFFIX = QStringLiteral(".corrupt");
    // A save file is a few hundred bytes; anything larger than this is not one, and only its head
    // is read. A damaged file is logged with EFBIG above this cap, EINVAL or EISDIR when it is not
    // a file, or EBADMSG when lines of it are not the INI format or it holds no save section.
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

    // `section`: the file's section that a save must hold to be one.
    SaveFileStore(FileSystem &file_system, const QString &section);

    const QString &path() const { return _path; }
    void set_path(const QString &path) { _path = path; }
    // False once the folder was refused or the file could not be read at load.
    bool saving() const { return _saving; }

    // Reads the file at the path and sets saving on again unless this load refuses it.
    Loaded load();
    // Renames the temporary file a load read over the save file, made durable; answers the errno.
    int promote_temporary();
    // Replaces the file with `bytes`; false, with the error logged, when a step failed or saving
    // is off.
    bool write(const QByteArray &bytes);

private:
    QString _temporary_path() const { return _path + TMP_SUFFIX; }
    QString _dir() const;
    // Keeps `bytes` (read from `source`) under the corrupt name, or `source` itself moved there
    // when they cannot be written or were not read.
    void _keep_corrupt_copy(const QString &source, const QByteArray &bytes, bool have_bytes);
    // A fresh file at `path` holding `bytes`, synced; removed again when any step fails.
    int _write_file(const QString &path, const QByteArray &bytes);
    // False, with a warning, for a folder that another user owns or may change; saving then stops.
    bool _folder_is_private(const QString &dir);

    FileSystem &_file_system;
    QString _section;
    QString _path;
    bool _saving = true;
};

} // namespace zk
