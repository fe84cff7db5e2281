#pragma once

#include "screens/results/confetti_plan.h"
#include "screens/results/results_actions.h"
#include "screens/results/results_lines.h"
#include "screens/results/star_reveal.h"
#include "screens/screen.h"

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zk {

// Shows the outcome of one finished round and what comes next: the personal best after classic
// play, the level's stars, unlock and hint after a ladder level, the experience and badges the
// round earned, sharing the result, an unlock by rewarded ad after a failed level, and confetti.
// Every way out passes the ads service's interstitial pacing first. The layout binds to four
// helpers: the lines it shows, the stars' reveal, the confetti and the buttons' actions.
class ResultsScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zk::ResultsLines *lines READ lines CONSTANT)
    Q_PROPERTY(zk::StarReveal *reveal READ reveal CONSTANT)
    Q_PROPERTY(zk::ConfettiPlan *confetti READ confetti CONSTANT)
    Q_PROPERTY(zk::ResultsActions *actions READ actions CONSTANT)

public:
    static constexpr double INPUT_LOCK_SECONDS = 0.6;

    explicit ResultsScreen(QQuickItem *parent = nullptr);
    static void open(AppState &app_state, const OpenArgs &args);

    void setup(const QVariantMap &params) override;
    bool handle_back() override;
    void entered_tree() override;

    Q_INVOKABLE void press_primary();
    Q_INVOKABLE void press_replay();
    Q_INVOKABLE void press_unlock();
    Q_INVOKABLE void press_share();
    Q_INVOKABLE void press_levels();
    Q_INVOKABLE void press_home();

    ResultsLines *lines() const { return _lines; }
    StarReveal *reveal() const { return _reveal; }
    ConfettiPlan *confetti() const { return _confetti; }
    ResultsActions *actions() const { return _actions; }

    bool is_celebrating() const;

private:
    // Still the screen on display: a later answer touches nothing of a screen that has gone.
    bool is_shown() const;
    void after(double seconds, std::function<void()> action);

    QString _game_id;
    QVariantMap _result;
    bool _entered = false;
    ResultsLines *_lines;
    StarReveal *_reveal;
    ConfettiPlan *_confetti;
    ResultsActions *_actions;
};

} // namespace zk
