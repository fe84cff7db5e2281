// Writes a rising "games_played" through the save store until it is killed, and after each write
// prints the value it has just made durable.
#include "core/posix_file_system.h"
#include "services/save_manager.h"

#include <QByteArray>
#include <QString>

#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    zk::PosixFileSystem fs;
    zk::SaveManager store(QString::fromLocal8Bit(argv[1]), [] { return qint64(1'800'000'000); }, fs);
    for (qint64 value = store.get_value(QStringLiteral("games_played")).toLongLong() + 1;; ++value) {
        store.set_value(QStringLiteral("games_played"), value);
        const QByteArray line = QByteArray::number(value) + '\n';
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 1;
    }
}
