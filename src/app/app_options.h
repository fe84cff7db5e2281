#pragma once

#include <QString>
#include <QStringList>

namespace zk {

// What the command line asked for. Parsing never exits: the caller prints and picks the exit code.
struct AppOptions
{
    QString data_dir; // empty: the platform's user-data directory
    bool help = false;
    QString error;    // non-empty when the command line could not be understood

    static AppOptions parse(const QStringList &arguments);
    static QString usage();
};

} // namespace zk
