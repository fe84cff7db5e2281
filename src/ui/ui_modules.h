#pragma once

// Links the services and controls QML modules, built statically, into a program. Include it in one
// file per program only: each inclusion registers the modules again.
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
