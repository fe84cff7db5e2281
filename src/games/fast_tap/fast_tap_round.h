#pragma once

#include "core/round_clock.h"

#include <QString>
#include <QVarLengthArray>
#include <QVariantMap>

#include <optional>

namespace zk {

// Rules of one Fast Tap round without drawing: ten seconds of running time, a point for each
// press on the target made while no other finger is held, a penalty for each press on a decoy.
// Press and frame operations take the event's moment on the clock's time source; left out, it
// is the reading at the call.
class FastTapRound
{
public:
    static constexpr qint64 DURATION_USEC = 10'000'000;
    static constexpr int DECOY_PENALTY = 2;

    enum class State { READY, RUNNING, PAUSED, FINISHED };

    // What a press did: `ended` tells the board that this press found the round over, so it
    // reports at once instead of at the next frame.
    struct Press
    {
        bool counted = false;
        bool ended = false;
    };

    explicit FastTapRound(RoundClock::UsecSource source = {});

    RoundClock clock;

    State state() const { return _state; }
    int score() const { return _score; }
    int decoys_hit() const { return _decoys_hit; }
    bool is_finished() const { return _state == State::FINISHED; }
    bool accepts_presses() const { return _state == State::RUNNING; }
    int held_count() const { return int(_held.size()); }

    void start();
    void pause();
    void resume();
    void finish();
    void update(std::optional<qint64> at = {});
    qint64 remaining_usec(std::optional<qint64> at = {}) const;
    // Share of the ten seconds used up, 0 before the start and 1 at the end.
    double progress(std::optional<qint64> at = {}) const;

    Press touch_down(int index, bool on_target, std::optional<qint64> at = {});
    Press decoy_touch(int index, std::optional<qint64> at = {});
    void touch_up(int index);
    // The platform took every finger away: none of them may keep blocking later presses.
    void touch_cancel();

    static QString badge_for(int taps);
    static QString detail_text(int decoys_hit);
    // The board's keys of the round result record.
    QVariantMap result() const;

private:
    qint64 moment(std::optional<qint64> at) const { return at ? *at : clock.now(); }
    void finish_at(qint64 t);
    bool is_held(int index) const;

    State _state = State::READY;
    int _score = 0;
    int _decoys_hit = 0;
    QVarLengthArray<int, 10> _held;
};

} // namespace zk
