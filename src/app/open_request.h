#pragma once

#include "app/app_options.h"

namespace zk {

class AppState;

// Makes the request of the screen that --open names, with --game and --level, so AppState's guards
// apply and log as usual. Answers whether the request passed them.
bool open_requested_screen(AppState &app_state, const AppOptions &options);

} // namespace zk
