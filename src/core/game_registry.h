#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace zk {

// The catalogue of the games built in, as records over their definitions (core/game_definition.h).
class GameRegistry
{
public:
    // The three games' ids by name, for tests and tools; the code itself goes by the definitions.
    static inline const QString FAST_TAP = QStringLiteral("fast_tap");
    static inline const QString REACTION_TEST = QStringLiteral("reaction_test");
    static inline const QString NUMBER_RUSH = QStringLiteral("number_rush");

    // Catalogue order: the listing order and the tie-break order everywhere.
    static const QVariantList &all();
    static QVariantMap get_game(const QString &id);
    static bool is_playable(const QString &id);
    // Whether the play screen counts in before the round starts or resumes ("countdown", default true).
    static bool counts_in(const QString &id);
    static QStringList ids();

    GameRegistry() = delete;
};

} // namespace zk
