#pragma once

#include "screens/screen.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zk {

class ProgressRecorder;
class SaveManager;

// The player's progress at a glance, read once when the screen is built: three headline numbers,
// the key facts row by row, and every badge of the catalogue, earned or locked.
class StatsScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    // Headline tiles in order: records of "icon", "icon_size", "value", "caption", "color".
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY stats_changed)
    // Fact rows in order: records of "key" and "value".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stats_changed)
    Q_PROPERTY(QString badge_count READ badge_count NOTIFY stats_changed)
    // One record per catalogue badge, in catalogue order: "badge", "earned", "order".
    Q_PROPERTY(QVariantList badge_tiles READ badge_tiles NOTIFY stats_changed)
    // One record per game, in catalogue order: "game_id", "title", "accent", "values" (the kept
    // scores, oldest first), "lower_is_better", "has_trend", "words", "spoken", "histogram" (shown
    // or not), "spread" (the words under it) and "histogram_spoken".
    Q_PROPERTY(QVariantList trends READ trends NOTIFY stats_changed)

public:
    static inline const QString NONE = QStringLiteral("\u2014");
    static inline const QString NO_TREND = QStringLiteral("Play 3 classic rounds to see your trend");

    using Screen::Screen;
    static void open(AppState &app_state, const OpenArgs &args);

    void entered_tree() override;

    // A tab of the bottom navigation other than this screen's.
    Q_INVOKABLE void open_tab(const QString &screen_id);

    QVariantList tiles() const { return _tiles; }
    QVariantList rows() const { return _rows; }
    QString badge_count() const { return _badge_count; }
    QVariantList badge_tiles() const { return _badge_tiles; }
    QVariantList trends() const { return _trends; }

signals:
    void stats_changed();

private:
    void read(const SaveManager &store, const ProgressRecorder &progress);

    QVariantList _tiles;
    QVariantList _rows;
    QString _badge_count;
    QVariantList _badge_tiles;
    QVariantList _trends;
};

} // namespace zk
