#pragma once

#include "games/game_board.h"

#include "frame_steps.h"
#include "quick_fixture.h"
#include "sound_log.h"

#include <QQuickItem>
#include <QRectF>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <cmath>

// One board from its real layout in an offscreen window, configured, seeded and sounding into a
// log, on a clock the test moves: `now` is the board's time source in microseconds.
template<typename Board>
struct BoardFixture
{
    BoardFixture(const QUrl &layout, const QVariantMap &config, quint64 seed, QRectF place, qint64 start_usec)
        : now(start_usec)
    {
        board = quick.create<Board>(layout, [&](Board &b) {
            zk::GameBoard &base = b;
            base.configure(config);
            base.set_time_source([this] { return now; });
            base.set_seed_source([seed] { return seed; });
            base.set_feedback(&sounds.feedback);
        });
        if (!board)
            return;
        board->setSize(place.size());
        board->setPosition(place.topLeft());
        board->setParentItem(quick.window.contentItem());
    }

    ~BoardFixture() { delete board; }

    BoardFixture(const BoardFixture &) = delete;
    BoardFixture &operator=(const BoardFixture &) = delete;

    // Frames that add up to exactly `seconds`.
    void frames(double seconds, double fps = 60.0)
    {
        run_frames(now, seconds, fps, [this](double delta) { board->process(delta); });
    }
    void frame(double delta)
    {
        run_frame(now, delta, [this](double d) { board->process(d); });
    }

    // The text a named label of the board shows.
    QString text(const char *name) const
    {
        auto *label = board->template findChild<QQuickItem *>(QString::fromLatin1(name));
        return label ? label->property("text").toString() : QStringLiteral("<missing>");
    }

    LoggedFeedback sounds;
    QuickFixture quick{QSize(1080, 1600)};
    qint64 now;
    Board *board = nullptr;
};

// The script steps every board knows: "start", "pause", "resume", "frames S" (through the
// fixture's own frames) and "wait S" (time passes, no frame). False for any other step.
template<typename Fixture>
bool run_board_step(Fixture &fixture, const QStringList &word)
{
    const QString &op = word[0];
    if (op == "start")
        fixture.board->start();
    else if (op == "pause")
        fixture.board->pause();
    else if (op == "resume")
        fixture.board->resume();
    else if (op == "frames")
        fixture.frames(word[1].toDouble());
    else if (op == "wait")
        fixture.now += std::llround(word[1].toDouble() * 1e6);
    else
        return false;
    return true;
}
