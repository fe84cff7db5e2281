/*
 * Settles a bad command line, help and version requests on the spot, and otherwise hands the
 * options to run_game, whose answer becomes the exit code.
 */
#include "app/app_modules.h"
#include "app/app_options.h"
#include "app/run_game.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Options are read before the window system is touched, so --help works without a display.
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const zk::AppOptions options = zk::AppOptions::parse_command_line(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qPrintable(options.error), qPrintable(zk::AppOptions::usage()));
        // Sets a bad command line apart from the 1 that run_game answers when the game cannot
        // start.
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(zk::AppOptions::usage()), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(qPrintable(zk::AppOptions::version_line()), stdout);
        return 0;
    }

    QGuiApplication app(argc, argv);
    return zk::run_game(options);
}
