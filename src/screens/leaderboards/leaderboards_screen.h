#pragma once

#include "screens/screen.h"
#include "services/play_games.h"
#include "ui/box_style.h"
#include "ui/button_style.h"

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zk {

// One board (one per game, then the stars board) for one of three spans: the online top entries and the player's rank when the
// player is signed in and the board has a leaderboard id, the player's own local best otherwise.
// Only the latest online load of the shown board may change the rows; an answer or a timeout that
// belongs to an earlier load, another board or a signed-out player changes nothing.
class LeaderboardsScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString board READ board NOTIFY board_changed)
    Q_PROPERTY(int span READ span NOTIFY board_changed)
    // The board tabs in order: {"name", "title", "current", "accent"}.
    Q_PROPERTY(QVariantList board_tabs READ board_tabs NOTIFY board_changed)
    // The three span tabs in order: {"caption", "span", "current"}.
    Q_PROPERTY(QVariantList span_tabs READ span_tabs NOTIFY board_changed)
    Q_PROPERTY(QString board_title READ board_title NOTIFY board_changed)
    Q_PROPERTY(QColor board_accent READ board_accent NOTIFY board_changed)
    Q_PROPERTY(QString status_text READ status_text NOTIFY status_changed)
    Q_PROPERTY(bool sign_in_visible READ sign_in_visible NOTIFY status_changed)
    Q_PROPERTY(int avatar_index READ avatar_index NOTIFY status_changed)
    Q_PROPERTY(QString my_best_text READ my_best_text NOTIFY rows_changed)
    // Entries in order: {"rank", "name", "score_text", "is_me"}; the name already carries "  (you)".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rows_changed)
    Q_PROPERTY(QString note_text READ note_text NOTIFY rows_changed)
    Q_PROPERTY(bool note_visible READ note_visible NOTIFY rows_changed)
    Q_PROPERTY(bool open_native_visible READ open_native_visible NOTIFY rows_changed)

public:
    static constexpr qint64 LOAD_TIMEOUT_MS = 8000;
    // The games in catalogue order, then "stars".
    static const QStringList &board_order();

    static inline const QString LOADING = QStringLiteral("Loading…");
    static inline const QString TIMED_OUT =
        QStringLiteral("Couldn't load scores. Check your connection and tap the board again.");
    static inline const QString EMPTY_ONLINE = QStringLiteral("No scores yet for this period. Be the first!");
    static inline const QString NO_SCORE = QStringLiteral("No score on this board yet. Play a round!");
    static inline const QString SIGN_IN_NOTE = QStringLiteral("Play to improve your best. Sign in to see where you rank.");
    static inline const QString NOT_LIVE_NOTE = QStringLiteral("Leaderboards go live with the Google Play release.");
    // Signed in, but this board has no leaderboard id in this build.
    static inline const QString NOT_ONLINE_NOTE = QStringLiteral("This board isn't online yet. Your best is kept on this phone.");

    using Screen::Screen;
    static void open(AppState &app_state, const OpenArgs &args);

    void setup(const QVariantMap &params) override;
    void entered_tree() override;
    bool handle_back() override;

    QString board() const { return _board; }
    int span() const { return _span; }
    QVariantList board_tabs() const;
    QVariantList span_tabs() const;
    QString board_title() const;
    QColor board_accent() const { return board_accent_of(_board); }
    QString status_text() const { return _status_text; }
    bool sign_in_visible() const { return _sign_in_visible; }
    int avatar_index() const { return _avatar_index; }
    QString my_best_text() const { return _my_best_text; }
    QVariantList rows() const { return _rows; }
    QString note_text() const { return _note_text; }
    bool note_visible() const { return _note_visible; }
    bool open_native_visible() const { return _online; }
    int load_token() const { return _load_token; }

    Q_INVOKABLE void choose_board(const QString &board);
    Q_INVOKABLE void choose_span(int span);
    Q_INVOKABLE void sign_in();
    Q_INVOKABLE void open_native();
    Q_INVOKABLE void open_tab(const QString &screen_id);
    // The current board's tab: the plain look filled with the board's accent, dark text.
    Q_INVOKABLE zk::ButtonStyle current_board_look(const zk::ButtonStyle &plain) const;
    // A row's card: the card panel with its inner margins, the player's own row highlighted.
    Q_INVOKABLE zk::BoxStyle row_box(const zk::BoxStyle &card, bool is_me) const;

    // The accent of a board: its game's, yellow for the stars board.
    static QColor board_accent_of(const QString &board);

signals:
    void board_changed();
    void status_changed();
    void rows_changed();

private:
    void refresh();
    void update_status();
    void show_local_rows();
    void on_scores(const QString &board, int span, const QVariantList &entries);
    void on_my_score(const QString &board, int span, const QVariantMap &entry);
    void on_timeout(int token);
    // The answer belongs to the load on display.
    bool is_current_load(const QString &board, int span) const;
    qint64 local_best() const;
    QString formatted(qint64 value) const;
    QString player_name() const;
    QVariantMap row(int rank, const QString &name, const QString &score_text, bool is_me) const;
    void set_note(const QString &text, bool visible);

    QString _board = board_order().first();
    int _span = PlayGames::ALL_TIME;
    bool _entered = false;
    bool _online = false;
    bool _answered = false;
    int _load_token = 0;
    QString _status_text;
    bool _sign_in_visible = false;
    int _avatar_index = 0;
    QString _my_best_text;
    QVariantList _rows;
    QString _note_text;
    bool _note_visible = false;
};

} // namespace zk
