#pragma once

#include "screens/screen.h"

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zk {

// Shows the outcome of one finished round and what comes next: the personal best after classic
// play, the level's stars, unlock and hint after a ladder level, the experience and badges the
// round earned, sharing the result, an unlock by rewarded ad after a failed level, and confetti.
// Every way out passes the ads service's interstitial pacing first.
class ResultsScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString heading READ heading NOTIFY content_changed)
    Q_PROPERTY(QColor heading_color READ heading_color NOTIFY content_changed)
    Q_PROPERTY(QString game_title READ game_title NOTIFY content_changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY content_changed)
    Q_PROPERTY(bool shows_stars READ shows_stars NOTIFY content_changed)
    Q_PROPERTY(int stars_filled READ stars_filled NOTIFY stars_filled_changed)
    Q_PROPERTY(bool new_best_visible READ new_best_visible NOTIFY content_changed)
    Q_PROPERTY(QString new_best_text READ new_best_text NOTIFY content_changed)
    Q_PROPERTY(QString value_text READ value_text NOTIFY content_changed)
    Q_PROPERTY(QString unit_text READ unit_text NOTIFY content_changed)
    Q_PROPERTY(QString detail_text READ detail_text NOTIFY content_changed)
    Q_PROPERTY(QString badge_text READ badge_text NOTIFY content_changed)
    Q_PROPERTY(QString best_line READ best_line NOTIFY content_changed)
    Q_PROPERTY(QColor best_line_color READ best_line_color NOTIFY content_changed)
    Q_PROPERTY(QString xp_line READ xp_line NOTIFY content_changed)
    Q_PROPERTY(QString badge_line READ badge_line NOTIFY content_changed)
    Q_PROPERTY(QString note READ note NOTIFY content_changed)
    Q_PROPERTY(QString primary_text READ primary_text NOTIFY content_changed)
    Q_PROPERTY(QString replay_text READ replay_text NOTIFY content_changed)
    Q_PROPERTY(bool replay_visible READ replay_visible NOTIFY content_changed)
    Q_PROPERTY(QString unlock_text READ unlock_text NOTIFY content_changed)
    Q_PROPERTY(bool unlock_visible READ unlock_visible NOTIFY content_changed)
    Q_PROPERTY(QString share_text READ share_text NOTIFY share_changed)
    Q_PROPERTY(QString share_status READ share_status NOTIFY share_changed)
    Q_PROPERTY(bool share_status_visible READ share_status_visible NOTIFY share_changed)
    Q_PROPERTY(bool buttons_enabled READ buttons_enabled NOTIFY buttons_changed)
    Q_PROPERTY(bool share_enabled READ share_enabled NOTIFY buttons_changed)
    // Confetti: how many pieces, whether they are being thrown now, and the six colours in order.
    Q_PROPERTY(int confetti_pieces READ confetti_pieces NOTIFY confetti_changed)
    Q_PROPERTY(bool confetti_emitting READ confetti_emitting NOTIFY confetti_changed)
    // The pieces of each colour, in the order of the colours; they add up to confetti_pieces.
    Q_PROPERTY(QVariantList confetti_shares READ confetti_shares NOTIFY confetti_changed)
    Q_PROPERTY(double confetti_burst_seconds READ confetti_burst_seconds CONSTANT)
    Q_PROPERTY(QVariantList confetti_colors READ confetti_colors CONSTANT)

public:
    static constexpr double INPUT_LOCK_SECONDS = 0.6;
    static constexpr double STAR_STEP_SECONDS = 0.35;
    static inline const QString COPIED_MESSAGE =
        QStringLiteral("Challenge copied! Paste it into WhatsApp or any chat.");
    static inline const QString SHARE_CAPTION = QStringLiteral("Share Challenge");
    static inline const QString PREPARING_CAPTION = QStringLiteral("Preparing…");
    static constexpr int CELEBRATION_PIECES = 160;
    static constexpr int ORDINARY_PIECES = 60;
    // The pieces leave the emitter over this long, then it stops.
    static constexpr double CONFETTI_BURST_SECONDS = 0.5;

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

    QString heading() const { return _heading; }
    QColor heading_color() const { return _heading_color; }
    QString game_title() const { return _game_title; }
    QColor accent() const { return _accent; }
    bool shows_stars() const { return _level > 0; }
    int stars_filled() const { return _stars_filled; }
    bool new_best_visible() const { return _new_best_visible; }
    QString new_best_text() const { return _new_best_text; }
    QString value_text() const { return _value_text; }
    QString unit_text() const { return _unit_text; }
    QString detail_text() const { return _detail_text; }
    QString badge_text() const { return _badge_text; }
    QString best_line() const { return _best_line; }
    QColor best_line_color() const { return _best_line_color; }
    QString xp_line() const { return _xp_line; }
    QString badge_line() const { return _badge_line; }
    QString note() const { return _note; }
    QString primary_text() const { return _primary_text; }
    QString replay_text() const { return _replay_text; }
    bool replay_visible() const { return _replay_visible; }
    QString unlock_text() const { return _unlock_text; }
    bool unlock_visible() const { return _unlock_visible; }
    QString share_text() const { return _sharing ? PREPARING_CAPTION : SHARE_CAPTION; }
    QString share_status() const { return _share_status; }
    bool share_status_visible() const { return !_share_status.isEmpty(); }
    bool buttons_enabled() const { return !_locked && !_leaving && !_watching_ad; }
    bool share_enabled() const { return buttons_enabled() && !_sharing; }
    int confetti_pieces() const { return _confetti_pieces; }
    bool confetti_emitting() const { return _confetti_emitting; }
    QVariantList confetti_shares() const;
    double confetti_burst_seconds() const { return CONFETTI_BURST_SECONDS; }
    static QVariantList confetti_colors();

    bool is_sharing() const { return _sharing; }
    bool is_watching_ad() const { return _watching_ad; }
    bool is_celebrating() const { return _celebrating; }

signals:
    void content_changed();
    void stars_filled_changed();
    void share_changed();
    void buttons_changed();
    void confetti_changed();

private:
    bool fill_classic();
    bool fill_level();
    bool fill_rewards();
    void fill_star_animation(int remaining);
    void offer_unlock();
    void on_rewarded_availability(bool available);
    void on_unlock_ad_closed();
    void show_next_level_unlocked();
    bool next_level_open() const;
    // Still the screen on display: a later answer touches nothing of a screen that has gone.
    bool is_shown() const;
    void leave(std::function<void()> destination);
    void after(double seconds, std::function<void()> action);

    QString _game_id;
    QVariantMap _result;
    int _level = 0;
    int _stars = 0;
    bool _entered = false;
    bool _locked = true;
    bool _leaving = false;
    bool _sharing = false;
    bool _watching_ad = false;
    bool _celebrating = false;
    bool _primary_opens_next = false;

    QString _heading;
    QColor _heading_color;
    QString _game_title;
    QColor _accent;
    int _stars_filled = 0;
    bool _new_best_visible = false;
    QString _new_best_text;
    QString _value_text;
    QString _unit_text;
    QString _detail_text;
    QString _badge_text;
    QString _best_line;
    QColor _best_line_color;
    QString _xp_line;
    QString _badge_line;
    QString _note;
    QString _primary_text;
    QString _replay_text;
    bool _replay_visible = false;
    QString _unlock_text;
    bool _unlock_visible = false;
    QString _share_status;
    int _confetti_pieces = ORDINARY_PIECES;
    bool _confetti_emitting = false;
};

} // namespace zk
