#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zk {

// What the command line asked for. Parsing never exits: the caller prints and picks the exit code.
struct AppOptions
{
    // Largest window side --size accepts, in device pixels.
    static constexpr int MAX_WINDOW_SIDE = 16384;

    QString data_dir; // empty: the platform's user-data directory
    bool help = false;
    bool version = false;
    // Ads and the games service run against scripted stand-ins instead of the absent desktop ones.
    bool simulate_services = false;
    // A screen to request once the app is up, through AppState's guards like any other request.
    QString open_screen;
    QString open_game;
    int open_level = 0;
    QSize window_size{540, 960}; // device pixels
    // When set: save the drawn window as a PNG here once the screen has faded in, then quit.
    QString grab_file;
    QString error;    // non-empty when the command line could not be understood

    static AppOptions parse(const QStringList &arguments);
    // The command line as the process got it: a --data-dir that is not valid text in the
    // system's encoding is refused rather than decoded into the name of another folder.
    static AppOptions parse_command_line(const QList<QByteArray> &arguments);
    static QString usage();
    // What --version prints: the program and the build's version text ("dev" when it has none).
    static QString version_line();
};

} // namespace zk
