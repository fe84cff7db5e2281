/*
 * Turns the state of a round into the panel's colour, headline and hint. of() first picks a base
 * look, falling back on row() for states that need no go colour, and then writes the measured
 * times and attempt counts over its texts. key() condenses the same inputs into a string that a
 * caller can compare before building a look.
 */
#include "games/reaction_test/reaction_look.h"

#include "ui/ui_tokens.h"

namespace zk {

namespace {

// `format` must hold exactly one %s; asprintf reads that argument as UTF-8, hence the conversion.
QString filled(const char *format, const QString &name)
{
    return QString::asprintf(format, qUtf8Printable(name));
}

} // namespace

QColor ReactionLook::label_color() const
{
    return color == UiTokens::SURFACE ? UiTokens::TEXT : UiTokens::TEXT_ON_ACCENT;
}

ReactionLook ReactionLook::row(ReactionRound::State state)
{
    using State = ReactionRound::State;
    switch (state) {
    case State::READY:
        return {UiTokens::SURFACE, QStringLiteral("Get ready\u2026"), QString()};
    // of() answers WAITING and GREEN itself with the level's go colour, so these two green rows
    // serve only direct callers of row().
    case State::WAITING:
        return {UiTokens::CORAL, QStringLiteral("Wait for green\u2026"), QStringLiteral("Tap when the screen turns green.")};
    case State::GREEN:
        return {UiTokens::GREEN, QStringLiteral("TAP NOW!"), QString()};
    case State::TOO_SOON:
        return {UiTokens::YELLOW, QStringLiteral("Too soon!"), QStringLiteral("Tap to try again.")};
    case State::MISSED:
        return {UiTokens::PURPLE, QStringLiteral("Too slow!"), QStringLiteral("Tap to try again.")};
    case State::BETWEEN:
        return {UiTokens::CYAN, QString(), QStringLiteral("Tap for the next one.")};
    case State::PAUSED:
        return {UiTokens::SURFACE, QStringLiteral("Paused"), QString()};
    case State::FINISHED:
        return {UiTokens::CYAN, QString(), QStringLiteral("Nice reflexes!")};
    }
    return {};
}

ReactionLook ReactionLook::of(const ReactionRound &round, bool fake, bool spot_mode, const GoColours &go)
{
    using State = ReactionRound::State;
    const State state = round.state();
    ReactionLook look;
    // A fake flash happens during WAITING and the spot shows during GREEN, so both are tested
    // before the plain states, which would otherwise hide them. With a spot the panel keeps the
    // waiting colour.
    if (fake)
        look = {go.fake, QStringLiteral("Hold it\u2026"), filled("That's not %s!", go.name)};
    else if (spot_mode)
        look = {go.wait, QString(), filled("Tap the %s spot!", go.name)};
    else if (state == State::GREEN)
        look = {go.go, QStringLiteral("TAP NOW!"), QString()};
    else if (state == State::WAITING)
        look = {go.wait, filled("Wait for %s\u2026", go.name), filled("Tap when the screen turns %s.", go.name)};
    else
        look = row(state);

    // With 2 of 5 reactions recorded, BETWEEN says "2 of 5 done" and the next WAITING says
    // "Reaction 3 of 5". A fake flash keeps its own hint.
    const auto done = int(round.attempt_usecs().size());
    if (state == State::FINISHED) {
        look.headline = QString::asprintf("%d ms", round.reaction_ms());
    } else if (state == State::BETWEEN) {
        look.headline = QString::asprintf("%d ms", round.last_attempt_ms());
        look.hint = QString::asprintf("%d of %d done. Tap for the next one.", done, round.attempts_needed());
    } else if (state == State::WAITING && round.attempts_needed() > 1 && !fake) {
        look.hint = QString::asprintf("Reaction %d of %d. Tap when it turns %s.", done + 1, round.attempts_needed(),
                                      qUtf8Printable(go.name));
    }
    return look;
}

// The count stands in for the measured times, as each new one is appended to the list. WAITING
// with two reactions done and nothing showing gives "1|0|0|2".
QString ReactionLook::key(ReactionRound::State state, bool fake, bool spot_mode, qsizetype reactions)
{
    return QStringLiteral("%1|%2|%3|%4").arg(int(state)).arg(int(fake)).arg(int(spot_mode)).arg(reactions);
}

} // namespace zk
