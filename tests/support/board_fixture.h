#pragma once

#include "games/game_board.h"

#include "frame_steps.h"
#include "quick_fixture.h"
#include "sound_log.h"

#include <QQuickItem>
#include <QRectF>
#include <QUrl>
#include <QVariantMap>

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
