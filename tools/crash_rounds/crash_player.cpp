// The player of tools/crash_rounds.sh: the whole app over a save directory, played through its
// window round after round until it is killed, and the judge of what a kill left on disk.
//
//   zk_crash_player --data-dir DIR [--seed N] [--rounds N]
//       Plays the six kinds of round in turn from a seeded start (each game's classic round and
//       its highest open level of the first three), by touch from home and back, and prints
//       "finished GAME LEVEL" once a round's results are up (its write has returned by then).
//       A save that the start had to set aside ends the run with exit code 3.
//   zk_crash_player --compare BEFORE AFTER FINISHED
//       Exit 0 when AFTER (what the next start loads) holds whole rounds only, loses none of the
//       FINISHED rounds reported since BEFORE, and takes back nothing that BEFORE held;
//       otherwise prints what went wrong (save_judge.h) and exits 1.
#include "app/app_modules.h"
#include "save_judge.h"

#include "../../tests/support/app_fixture.h"
#include "../../tests/support/round_driver.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

const QStringList GAMES = SaveJudge::GAMES;

QtMessageHandler default_handler = nullptr;

void watch_for_set_aside(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Save file unreadable"))) {
        std::fprintf(stderr, "crash_player: the save was set aside: %s\n", qPrintable(message));
        std::fflush(stderr);
        std::_Exit(3);
    }
    if (default_handler)
        default_handler(type, context, message);
}

struct Player
{
    Player(const QString &data_dir, quint32 seed)
        : app(AppFixture::Options{{270, 480}, false, {}, data_dir})
        , random(seed)
    {
    }

    // Home -> the game's ladder -> its classic button or its highest open level of the first
    // three -> the intro -> the round.
    bool start(const QString &game, bool classic, int *level)
    {
        if (!app.tap(QStringLiteral("Card_") + game))
            return false;
        *level = 0;
        if (!classic) {
            for (int n = 3; n >= 1 && *level == 0; --n) {
                if (QQuickItem *button = app.part(QStringLiteral("Level%1").arg(n)); button && button->isEnabled())
                    *level = n;
            }
        }
        return app.tap(*level == 0 ? QStringLiteral("ClassicButton") : QStringLiteral("Level%1").arg(*level))
               && app.tap(QStringLiteral("StartButton")) && app.screen() == zk::AppState::PLAY;
    }

    // A round as a player of uneven skill plays it.
    bool play(const QString &game)
    {
        if (game == GAMES[0])
            return rounds.fast_tap_round(int(random.bounded(20, 90)), int(random.bounded(6, 10)));
        if (game == GAMES[1])
            return rounds.reaction_round({int(random.bounded(4, 10)) * 50});
        return rounds.rush_round(int(random.bounded(6, 30)));
    }

    int run(int round_limit)
    {
        for (int i = 0; i < round_limit; ++i) {
            const int kind = int((random.generate() + quint32(i)) % 6);
            const QString &game = GAMES[kind / 2];
            int level = 0;
            if (!start(game, kind % 2 == 0, &level) || !play(game)) {
                std::fprintf(stderr, "crash_player: round %d of %s stopped on %s\n", i + 1, qPrintable(game),
                             qPrintable(app.screen()));
                return 2;
            }
            std::printf("finished %s %d\n", qPrintable(game), level);
            std::fflush(stdout);
            if (!app.tap(QStringLiteral("HomeButton"), 3.0))
                return 2;
        }
        return 0;
    }

    AppFixture app;
    RoundDriver rounds{app};
    QRandomGenerator random;
};

} // namespace

int main(int argc, char **argv)
{
    const QStringList args = [&] {
        QStringList out;
        for (int i = 1; i < argc; ++i)
            out << QString::fromLocal8Bit(argv[i]);
        return out;
    }();
    if (args.size() == 4 && args[0] == QLatin1String("--compare")) {
        QCoreApplication core(argc, argv);
        const std::optional<SaveJudge::Snapshot> before = SaveJudge::load(args[1]);
        const std::optional<SaveJudge::Snapshot> after = SaveJudge::load(args[2]);
        const QStringList faults = SaveJudge::faults(before.value_or(SaveJudge::Snapshot{}), after, args[3].toInt());
        for (const QString &fault : faults)
            std::printf("%s\n", qPrintable(fault));
        return faults.isEmpty() ? 0 : 1;
    }

    QString data_dir;
    quint32 seed = 1;
    int round_limit = 1'000'000;
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--data-dir"))
            data_dir = args[i + 1];
        else if (args[i] == QLatin1String("--seed"))
            seed = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--rounds"))
            round_limit = args[i + 1].toInt();
    }
    if (data_dir.isEmpty()) {
        std::fprintf(stderr, "usage: zk_crash_player --data-dir DIR [--seed N] [--rounds N]\n"
                             "       zk_crash_player --compare BEFORE AFTER FINISHED\n");
        return 2;
    }
    default_handler = qInstallMessageHandler(watch_for_set_aside);
    QGuiApplication gui(argc, argv);
    Player player(data_dir, seed);
    return player.run(round_limit);
}
