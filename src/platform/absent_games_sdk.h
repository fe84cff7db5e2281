#pragma once

#include "platform/games_sdk.h"

namespace zk {

// No games service (a desktop, or a phone build without it): it never starts and never answers.
class AbsentGamesSdk final : public GamesSdk
{
    Q_OBJECT

public:
    using GamesSdk::GamesSdk;

    bool is_present() const override { return false; }
    bool start() override { return false; }
    void check_authenticated() override {}
    void sign_in() override {}
    void load_current_player(bool) override {}
    void submit_score(const QString &, qint64) override {}
    void load_top_scores(const QString &, TimeSpan, Collection, int, bool) override {}
    void load_player_score(const QString &, TimeSpan, Collection) override {}
    void show_leaderboard(const QString &, TimeSpan) override {}
};

} // namespace zk
