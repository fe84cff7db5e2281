#pragma once

#include "core/round_clock.h"
#include "services/feedback.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace zk {

// Base of every game board: the control the play screen configures, starts, pauses, resumes and
// listens to. A board runs its round by itself and speaks back only through `finished`, which the
// report helper emits at most once. The clock, the seed and the sound are handed in here, the same
// way for every board, by the play screen or a test.
class GameBoard : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("GameBoard is the base of the game boards.")
    Q_PROPERTY(bool reported READ is_reported NOTIFY reported_changed)
    // The board's latest news for a screen reader ("TAP NOW!"), which the play screen passes on.
    Q_PROPERTY(QString announcement READ announcement NOTIFY announced)

public:
    using SeedSource = std::function<quint64()>;

    explicit GameBoard(QQuickItem *parent = nullptr);

    // Stores the level config record; called once, before the board enters the display tree.
    Q_INVOKABLE virtual void configure(const QVariantMap &config);
    Q_INVOKABLE void start() { apply(Command::START); }
    Q_INVOKABLE void pause() { apply(Command::PAUSE); }
    Q_INVOKABLE void resume() { apply(Command::RESUME); }
    // Ends the round at once and reports unless that already happened.
    Q_INVOKABLE void finish();
    Q_INVOKABLE virtual QVariantMap get_result() const;

    // Per-frame work with the frame's elapsed seconds.
    virtual void process(double delta);
    // Raw touches of the whole screen, in scene coordinates, stamped on the board's time source.
    virtual void touch_pressed(int finger, QPointF scene_pos, qint64 at_usec);
    virtual void touch_released(int finger, QPointF scene_pos, qint64 at_usec);
    // The platform took every finger away (a cancelled touch sequence).
    virtual void touch_cancelled();

    // The round clock's time base in microseconds; null restores the steady clock.
    void set_time_source(RoundClock::UsecSource source);
    // Where the board's random generators get their seed when it is set up; null restores the
    // time-based seed.
    void set_seed_source(SeedSource source);
    void set_feedback(Feedback *feedback);
    Feedback *feedback() const { return _feedback; }

    const QVariantMap &config() const { return _config; }
    bool is_reported() const { return _reported; }
    bool is_set_up() const { return _set_up; }
    const QString &announcement() const { return _announcement; }

    // A seed that differs from call to call and from run to run.
    static quint64 time_seed();

    // The finger that Space and Enter press with, one that no touchscreen hands out.
    static constexpr int KEY_FINGER = 31;

signals:
    void finished(const QVariantMap &result);
    void reported_changed();
    // Also for news the same as the last, which a reader should hear again.
    void announced(const QString &text);

protected:
    // What the play screen asks of the round.
    enum class Command { START, PAUSE, RESUME, FINISH };

    // The board's round follows a command; after FINISH the base reports, so no board can end a
    // round without its record.
    virtual void apply(Command command);
    // The round's own start, pause, resume or finish for a command.
    template <typename Round>
    static void pass_on(Round &round, Command command)
    {
        switch (command) {
        case Command::START:
            round.start();
            break;
        case Command::PAUSE:
            round.pause();
            break;
        case Command::RESUME:
            round.resume();
            break;
        case Command::FINISH:
            round.finish();
            break;
        }
    }

    // The one way a board reports: sets the reported flag and emits `finished` with
    // get_result(), or does nothing when the board has reported already. Answers whether it did.
    bool report();

    qint64 now_usec() const { return _time_source(); }
    const RoundClock::UsecSource &time_source() const { return _time_source; }
    quint64 take_seed() { return _seed_source(); }
    // Plays a feedback event when the board has a Feedback service.
    void play_sound(const QString &event);
    void announce(const QString &text);

    // Runs once, when the board first enters a window: the board applies its config to its parts,
    // seeds them and shows the round's starting state there.
    virtual void set_up();

    // Where Space or Enter taps, in scene coordinates: the one place a tap can mean on this board,
    // or none where the player would have to choose one.
    virtual std::optional<QPointF> key_tap_point() const;
    // An arrow key moves the board's keyboard choice by (dx, dy) cells; answers whether it did.
    virtual bool key_move(int dx, int dy);

    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // A tap key let go while another control holds the keyboard never reaches the board.
    void focusOutEvent(QFocusEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QVariantMap _config;
    RoundClock::UsecSource _time_source{&RoundClock::steady_usec};
    SeedSource _seed_source{&GameBoard::time_seed};
    QPointer<Feedback> _feedback;
    bool _reported = false;
    bool _set_up = false;
    QString _announcement;
    // Where the held Space or Enter pressed, so that its release lifts the same finger there.
    std::optional<QPointF> _key_press;

    // Lifts the finger of a held Space or Enter, if one is down.
    void lift_key();
};

} // namespace zk
