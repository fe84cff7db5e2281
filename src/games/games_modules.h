#pragma once

// Links the game boards' QML module and the modules they stand on into a program. Include it in one
// file per program only: each inclusion registers the modules again.
#include "ui/ui_modules.h"

Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
