#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zk {

class SaveManager;

// What the results screen says about one finished round: its heading, the big value with its
// words, the best or the level's news and hint, the experience and badges, and the captions of the
// buttons that lead on. Filled once from the round's result record and the save store.
class ResultsLines : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the results screen.")
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QColor heading_color READ heading_color NOTIFY changed)
    Q_PROPERTY(QString game_title READ game_title NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(bool shows_stars READ shows_stars NOTIFY changed)
    Q_PROPERTY(bool new_best_visible READ new_best_visible NOTIFY changed)
    Q_PROPERTY(QString new_best_text READ new_best_text NOTIFY changed)
    Q_PROPERTY(QString value_text READ value_text NOTIFY changed)
    Q_PROPERTY(QString unit_text READ unit_text NOTIFY changed)
    Q_PROPERTY(QString detail_text READ detail_text NOTIFY changed)
    Q_PROPERTY(QString badge_text READ badge_text NOTIFY changed)
    Q_PROPERTY(QString best_line READ best_line NOTIFY changed)
    // Under the value: where a classic round stands among the game's kept rounds, or "".
    Q_PROPERTY(QString standing_line READ standing_line NOTIFY changed)
    Q_PROPERTY(QColor best_line_color READ best_line_color NOTIFY changed)
    Q_PROPERTY(QString xp_line READ xp_line NOTIFY changed)
    Q_PROPERTY(QString badge_line READ badge_line NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    // Empty, or the line that says progress is not being saved.
    Q_PROPERTY(QString save_note READ save_note NOTIFY changed)
    Q_PROPERTY(QString primary_text READ primary_text NOTIFY changed)
    Q_PROPERTY(QString replay_text READ replay_text NOTIFY changed)
    Q_PROPERTY(bool replay_visible READ replay_visible NOTIFY changed)
    Q_PROPERTY(QString unlock_text READ unlock_text NOTIFY changed)

public:
    explicit ResultsLines(QObject *parent = nullptr);

    // The store tells what the record does not: whether the next level is open, the expert door.
    void fill(const QString &game_id, const QVariantMap &result, const SaveManager *store);
    // After an ad opened the next level: the row announces it and the primary button leads there.
    void show_next_level_unlocked();

    int level() const { return _level; }
    // The record's stars, 0 to 3.
    int stars() const { return _stars; }
    // A new best, a newly opened level or a new player level.
    bool celebrates() const { return _celebrates; }
    // A failed level whose next level may be bought with a rewarded ad.
    bool offers_unlock() const { return _offers_unlock; }
    bool primary_opens_next() const { return _primary_opens_next; }

    QString heading() const { return _heading; }
    QColor heading_color() const { return _heading_color; }
    QString game_title() const { return _game_title; }
    QColor accent() const { return _accent; }
    bool shows_stars() const { return _level > 0; }
    bool new_best_visible() const { return _new_best_visible; }
    QString new_best_text() const { return _new_best_text; }
    QString value_text() const { return _value_text; }
    QString unit_text() const { return _unit_text; }
    QString detail_text() const { return _detail_text; }
    QString badge_text() const { return _badge_text; }
    QString best_line() const { return _best_line; }
    QString standing_line() const { return _standing_line; }
    QColor best_line_color() const { return _best_line_color; }
    QString xp_line() const { return _xp_line; }
    QString badge_line() const { return _badge_line; }
    QString note() const { return _note; }
    QString save_note() const { return _save_note; }
    QString primary_text() const { return _primary_text; }
    QString replay_text() const { return _replay_text; }
    bool replay_visible() const { return _replay_visible; }
    QString unlock_text() const { return _unlock_text; }

signals:
    void changed();

private:
    // `kept`: the store wrote the round, so a new best is one.
    bool _fill_classic(const QVariantMap &result, bool kept);
    bool _fill_level(const QString &game_id, const QVariantMap &result, const SaveManager *store);
    bool _fill_rewards(const QVariantMap &result);

    int _level = 0;
    int _stars = 0;
    bool _celebrates = false;
    bool _offers_unlock = false;
    bool _primary_opens_next = false;

    QString _heading;
    QColor _heading_color;
    QString _game_title;
    QColor _accent;
    bool _new_best_visible = false;
    QString _new_best_text;
    QString _value_text;
    QString _unit_text;
    QString _detail_text;
    QString _badge_text;
    QString _best_line;
    QString _standing_line;
    QColor _best_line_color;
    QString _xp_line;
    QString _badge_line;
    QString _note;
    QString _save_note;
    QString _primary_text;
    QString _replay_text;
    bool _replay_visible = false;
    QString _unlock_text;
};

} // namespace zk
