/*
 * Looks up the opener registered for the named screen and listens for screen_requested while it
 * runs to learn whether the request passed.
 */
#include "app/open_request.h"

#include "screens/registered_screens.h"
#include "services/app_state.h"

namespace zk {

bool open_requested_screen(AppState &app_state, const AppOptions &options)
{
    const RegisteredScreens::Open open = RegisteredScreens::open_of(options.open_screen);
    if (!open)
        return false;
    bool passed = false;
    const QMetaObject::Connection watch =
        QObject::connect(&app_state, &AppState::screen_requested, &app_state, [&passed] { passed = true; });
    open(app_state, {options.open_screen, options.open_game, options.open_level});
    // The lambda writes to the local `passed`, so the connection must not outlive this call.
    QObject::disconnect(watch);
    return passed;
}

} // namespace zk
