#include "games/game_board.h"

#include "services/feedback.h"

#include <QDateTime>

namespace zk {

GameBoard::GameBoard(QQuickItem *parent) : QQuickItem(parent) {}

void GameBoard::configure(const QVariantMap &config)
{
    _config = config;
}

void GameBoard::start() {}

void GameBoard::pause() {}

void GameBoard::resume() {}

void GameBoard::finish()
{
    report();
}

QVariantMap GameBoard::get_result() const
{
    return {};
}

void GameBoard::process(double) {}

void GameBoard::touch_pressed(int, QPointF, qint64) {}

void GameBoard::touch_released(int, QPointF, qint64) {}

void GameBoard::touch_cancelled() {}

void GameBoard::set_time_source(RoundClock::UsecSource source)
{
    _time_source = source ? std::move(source) : RoundClock::UsecSource(&RoundClock::steady_usec);
}

void GameBoard::set_seed_source(SeedSource source)
{
    _seed_source = source ? std::move(source) : SeedSource(&GameBoard::time_seed);
}

void GameBoard::set_feedback(Feedback *feedback)
{
    _feedback = feedback;
}

quint64 GameBoard::time_seed()
{
    // Wall time and the steady clock together: two boards built in one millisecond still differ.
    return quint64(QDateTime::currentMSecsSinceEpoch()) * 1'000'003ULL ^ quint64(RoundClock::steady_usec());
}

void GameBoard::play_sound(const QString &event)
{
    if (_feedback)
        _feedback->play(event);
}

void GameBoard::set_up() {}

void GameBoard::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window && !_set_up) {
        _set_up = true;
        set_up();
    }
}

bool GameBoard::report()
{
    if (_reported)
        return false;
    // Set before emitting: a slot that calls finish() again must find the board reported.
    _reported = true;
    emit reported_changed();
    emit finished(get_result());
    return true;
}

} // namespace zk
