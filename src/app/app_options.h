#pragma once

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
    static QString usage();
};

} // namespace zk
