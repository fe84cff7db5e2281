#pragma once

#include "screens/open_args.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zk {

class AppState;

// The screens that registered with zk_register_screen, each with the request --open makes for it.
class RegisteredScreens
{
public:
    // Makes the screen's request through AppState, so its guards apply and log as usual.
    using Open = void (*)(AppState &app_state, const OpenArgs &args);

    struct Entry
    {
        QString id;
        Open open = nullptr;
    };

    // In the order the screens' areas are listed; generated with the root's table of layouts.
    static const QList<Entry> &all();
    static QStringList ids();
    // Null for an id that no screen registered.
    static Open open_of(const QString &id);
};

} // namespace zk
