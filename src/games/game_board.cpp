#include "games/game_board.h"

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
