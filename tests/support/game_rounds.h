#pragma once

#include "app_fixture.h"
#include "round_driver.h"

#include <QSignalSpy>
#include <QString>
#include <QVariantMap>

#include <utility>

// The whole app in a phone's window with one game's rounds a request away, and the player who
// plays them through the window.
template<typename Board>
struct GameRounds : AppFixture
{
    GameRounds(QString game_id, QByteArray save_text)
        : AppFixture(Options{{540, 960}, false, std::move(save_text), {}}), game(std::move(game_id))
    {
    }

    // The request a level button or the classic button makes, and the play screen fading in.
    bool open(int level)
    {
        services->app_state().play(game, level);
        settle();
        return board() != nullptr;
    }

    Board *board() const { return player.template board<Board>(); }

    QString game;
    RoundDriver player{*this};
};

// The round's result that the last screen request carried (the results screen's).
inline QVariantMap results_record(const QSignalSpy &requests)
{
    return requests.isEmpty() ? QVariantMap() : requests.last().at(1).toMap().value("result").toMap();
}
