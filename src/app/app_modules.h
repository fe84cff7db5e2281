#pragma once

// Links every QML module of the app into a program, as the game itself runs. Include it in one file
// per program only: each inclusion registers the modules again.
#include "games/games_modules.h"

Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)
