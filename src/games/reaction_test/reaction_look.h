#pragma once

#include "games/reaction_test/go_colours.h"
#include "games/reaction_test/reaction_round.h"

#include <QColor>
#include <QString>

namespace zk {

// What the Reaction Test panel shows at one moment: its colour and its two big texts.
struct ReactionLook
{
    QColor color;
    QString headline;
    QString hint;

    // The panel's texts: light on the neutral surface, dark on every signal colour.
    QColor label_color() const;

    // The fixed row of a state, before the go colour and the numbers are filled in.
    static ReactionLook row(ReactionRound::State state);
    // The look of the round as it stands, with the fake flash or the spot showing or not.
    static ReactionLook of(const ReactionRound &round, bool fake, bool spot_mode, const GoColours &go);
    // Everything the look depends on, so that an unchanged key means an unchanged panel.
    static QString key(ReactionRound::State state, bool fake, bool spot_mode, qsizetype reactions);

    bool operator==(const ReactionLook &) const = default;
};

} // namespace zk
