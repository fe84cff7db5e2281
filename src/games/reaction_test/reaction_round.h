#pragma once

#include "core/random_source.h"
#include "core/round_clock.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QVarLengthArray>
#include <QVariantMap>

#include <optional>

namespace zk {

// State machine of one Reaction Test round without drawing: a random wait (with fake flashes on
// some levels), a go signal, and one or more timed reactions that are averaged. Tap and frame
// operations take the event's moment on the clock's time source; left out, it is the reading
// at the call.
class ReactionRound
{
public:
    static constexpr qint64 MIN_DELAY_USEC = 1'500'000;
    static constexpr qint64 MAX_DELAY_USEC = 5'000'000;
    static constexpr qint64 LONG_MAX_DELAY_USEC = 8'000'000;
    // The shortest reaction that counts: anything faster is a guess.
    static constexpr qint64 MIN_VALID_USEC = 100'000;
    static constexpr qint64 TIMEOUT_USEC = 5'000'000;
    static constexpr qint64 RETRY_GUARD_USEC = 500'000;
    static constexpr qint64 FAKE_FLASH_USEC = 600'000;
    static constexpr qint64 FAKE_EARLIEST_USEC = 400'000;
    static constexpr qint64 FAKE_SLOT_USEC = FAKE_FLASH_USEC + 400'000;
    static constexpr int MAX_FAKES = 3;

    enum class State { READY, WAITING, GREEN, TOO_SOON, MISSED, BETWEEN, PAUSED, FINISHED };

    // What a tap did: `ended` tells the board that this tap finished the round; `since_go_usec`
    // is the time it measured from the shown go signal, valid or not (none without one).
    struct Press
    {
        bool ended = false;
        std::optional<qint64> since_go_usec;
    };

    using Fakes = QVarLengthArray<qint64, MAX_FAKES>;

    explicit ReactionRound(const QVariantMap &config = {}, RoundClock::UsecSource source = {},
                           quint64 seed = 0);

    RoundClock clock;
    RandomSource rng;

    // Set by a board that reports, with mark_go_shown, when a frame with the go signal reached
    // the screen; reactions are then timed from that moment and a tap before it is a false
    // start. Left false, the frame update that notices the go signal counts as showing it.
    bool await_go_shown = false;

    void configure(const QVariantMap &config);
    int attempts_needed() const { return _attempts_needed; }
    bool random_spot() const { return _random_spot; }
    bool fake_flash() const { return _fake_flash; }
    int fake_count() const { return _fake_count; }
    bool long_wait() const { return _long_wait; }

    State state() const { return _state; }
    bool is_finished() const { return _state == State::FINISHED; }
    // Presses reach the round in every state of a started round but a pause and its end: the
    // retry states are left only by a tap.
    bool accepts_presses() const;
    // The go signal is up but the board has not yet shown it.
    bool is_go_pending() const { return _state == State::GREEN && !_go_shown; }
    qint64 reaction_usec() const { return _reaction_usec; }
    int false_starts() const { return _false_starts; }
    const QList<qint64> &attempt_usecs() const { return _attempt_usecs; }

    void start();
    void pause();
    void resume();
    void finish();
    void update(std::optional<qint64> at = {});
    Press tap(bool on_spot = true, std::optional<qint64> at = {});
    // The frame showing the go signal was presented at `present_usec` (time source reading).
    void mark_go_shown(std::optional<qint64> present_usec = {});

    bool is_fake_flash_showing(std::optional<qint64> at = {}) const;
    int reaction_ms() const { return rounded_ms(_reaction_usec); }
    int last_attempt_ms() const;
    qint64 delay_usec() const { return _delay_usec; }
    qint64 fake_at_usec() const { return _fake_usecs.isEmpty() ? -1 : _fake_usecs.first(); }
    QList<qint64> fake_usecs() const { return {_fake_usecs.begin(), _fake_usecs.end()}; }
    qint64 green_at_usec() const { return _green_at_usec; }

    // Fake-flash starts for a wait of `delay_usec`: rising, at least a slot apart, the first no
    // earlier than 0.4 s, the last ending at least 0.4 s before the go signal.
    static Fakes plan_fakes(qint64 delay_usec, int wanted_count, RandomSource &rng);
    // A spot centre kept `radius` + 10 inside a panel; a panel too small for that uses its middle.
    static QPointF spot_center(RandomSource &rng, double width, double height, double radius);
    static int rounded_ms(qint64 usec);
    static QString badge_for(int ms);
    static QString false_start_text(int count);
    QString unit_text() const;
    QString detail_text() const;
    // The board's keys of the round result record.
    QVariantMap result() const;

private:
    qint64 moment(std::optional<qint64> at) const { return at ? *at : clock.now(); }
    void advance(qint64 t, bool from_frame);
    void new_wait(qint64 t);
    void false_start(qint64 now);

    int _attempts_needed = 1;
    bool _random_spot = false;
    bool _fake_flash = false;
    int _fake_count = 1;
    bool _long_wait = false;

    State _state = State::READY;
    qint64 _reaction_usec = 0;
    int _false_starts = 0;
    QList<qint64> _attempt_usecs;
    qint64 _delay_usec = 0;
    Fakes _fake_usecs;
    qint64 _green_at_usec = 0;
    bool _go_shown = false;
    qint64 _retry_at_usec = 0;
};

} // namespace zk
