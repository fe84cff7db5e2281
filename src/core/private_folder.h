#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace zk {

class FileSystem;

// A folder opened once and found to be the player's alone; every file written in it is named
// relative to that open folder, so a link or a rename of its path later cannot redirect a write.
class PrivateFolder
{
public:
    // The folder at `path` (bytes as given), made when missing; nothing and the errno when it
    // cannot be opened, or, with `refused` set, when it is not the player's alone (EPERM or
    // EACCES, see FileSystem::check_private_dir).
    static std::shared_ptr<PrivateFolder> open(FileSystem &file_system, const QByteArray &path,
                                               const QString &shown, int &error, bool &refused);

    PrivateFolder(FileSystem &file_system, int fd, QString shown);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    FileSystem &file_system() const { return _file_system; }
    int fd() const { return _fd; }
    // The path as the player gave it, for messages.
    const QString &shown() const { return _shown; }

    // The folder `name` inside this one, made when missing and checked as this one was.
    std::shared_ptr<PrivateFolder> open_sub(const QString &name, int &error, bool &refused) const;

    // A fresh 0600 file `name` holding `bytes`, synced; removed again when any step fails.
    int write_new(const QString &name, const QByteArray &bytes) const;
    struct Replaced
    {
        int error = 0;         // the first step that failed; 0 when the file is in place
        int sync_error = 0;    // the folder's flush after the file was in place
    };
    // Replaces `name` with `bytes` durably: written to `temporary`, synced, renamed over it, the
    // folder synced.
    Replaced replace(const QString &name, const QString &temporary, const QByteArray &bytes) const;

private:
    FileSystem &_file_system;
    int _fd;
    QString _shown;
};

} // namespace zk
