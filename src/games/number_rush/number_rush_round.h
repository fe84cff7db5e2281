#pragma once

#include "core/random_source.h"
#include "core/round_clock.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>

namespace zk {

// Rules of one Number Rush round without drawing: numbered tiles in shuffled places, a sequence
// of targets to tap in order, and a score that falls with running time and wrong taps.
// Taps take the event's moment on the clock's time source; left out, it is the reading at the call.
class NumberRushRound
{
public:
    static constexpr int DEFAULT_TILES = 20;
    static constexpr int MIN_TILES = 4;
    static constexpr int MAX_TILES = 36;
    static constexpr int BASE_SCORE = 1000;
    static constexpr int POINTS_PER_SECOND = 20;
    static constexpr int MISTAKE_PENALTY = 25;

    enum class State { READY, RUNNING, PAUSED, FINISHED };
    enum class Tap { IGNORED, CORRECT, WRONG };

    // What a tap did: `ended` tells the board that this tap finished the round.
    struct Press
    {
        Tap answer = Tap::IGNORED;
        bool ended = false;
    };

    explicit NumberRushRound(const QVariantMap &config = {}, RoundClock::UsecSource source = {},
                             quint64 seed = 0);

    RoundClock clock;
    RandomSource rng;

    void configure(const QVariantMap &config);
    int tile_count() const { return _tile_count; }
    bool countdown() const { return _countdown; }
    bool shuffle_on_correct() const { return _shuffle_on_correct; }
    bool only_even() const { return _only_even; }

    State state() const { return _state; }
    bool is_finished() const { return _state == State::FINISHED; }
    bool accepts_presses() const { return _state == State::RUNNING; }
    int next_number() const { return _next_number; }
    int mistakes() const { return _mistakes; }
    const QList<int> &layout() const { return _layout; }
    const QList<int> &targets() const { return _targets; }

    void shuffle_layout();
    void start();
    void pause();
    void resume();
    void finish();
    Press tap_number(int number, std::optional<qint64> at = {});
    bool is_done(int number) const;
    int remaining() const { return int(_targets.size()) - _target_index; }
    qint64 elapsed_usec() const { return clock.elapsed_usec(); }
    int score() const { return score_for(elapsed_usec(), _mistakes); }

    static int score_for(qint64 elapsed_usec, int mistake_count);
    static QString badge_for(int points);
    static QString label_for(int number, bool letters);
    static QString detail_text(qint64 elapsed_usec, int mistake_count);
    // The board's keys of the round result record.
    QVariantMap result() const;

private:
    int _tile_count = DEFAULT_TILES;
    bool _countdown = false;
    bool _shuffle_on_correct = false;
    bool _only_even = false;

    State _state = State::READY;
    int _next_number = 1;
    int _mistakes = 0;
    QList<int> _layout;
    QList<int> _targets;
    // Indexed by number; tile numbers are small, so a flat table beats a set.
    std::array<bool, MAX_TILES + 1> _done{};
    int _target_index = 0;
};

} // namespace zk
