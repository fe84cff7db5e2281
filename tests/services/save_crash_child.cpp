// Records rounds through the save store until it is killed, one game after another, and after each
// round prints the "games_played" it has just made durable.
#include "core/posix_file_system.h"
#include "core/record.h"
#include "services/progress_recorder.h"
#include "services/save_batch.h"
#include "services/save_manager.h"
#include "core/save_key.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    zk::PosixFileSystem fs;
    zk::SaveManager store(QString::fromLocal8Bit(argv[1]), [] { return qint64(1'800'000'000); }, fs);
    zk::ProgressRecorder progress(store);
    const QStringList games{QStringLiteral("fast_tap"), QStringLiteral("reaction_test"), QStringLiteral("number_rush")};
    for (int round = 0;; ++round) {
        const QString game = games.at(round % games.size());
        QVariantMap result{{QStringLiteral("score"), 300 + round % 50}, {QStringLiteral("time_ms"), 9000},
                           {QStringLiteral("level"), round % 2}};
        {
            // As the play screen records a round.
            const zk::SaveBatch batch(&store);
            if (round % 2 == 0)
                zk::record::add_missing(result, progress.record_result(game, result));
            else
                zk::record::add_missing(result, progress.record_level_result(game, 1, 1));
            progress.record_profile_round(game, result);
        }
        const QByteArray line = QByteArray::number(store.get_value(zk::save_key::ROUNDS_PLAYED).toLongLong()) + '\n';
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 1;
    }
}
