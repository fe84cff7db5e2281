#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zk {

class Ads;
class ProgressRecorder;
class SaveManager;
class ShareManager;

// What the results screen's buttons may do and are doing: the input lock at entry, leaving through
// the ads service's interstitial pacing, opening the next level with a rewarded ad, and sharing the
// result. A service left null is absent: leaving goes straight on, no ad is offered, nothing is
// shared.
class ResultsActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the results screen.")
    Q_PROPERTY(bool buttons_enabled READ buttons_enabled NOTIFY buttons_changed)
    Q_PROPERTY(bool share_enabled READ share_enabled NOTIFY buttons_changed)
    Q_PROPERTY(QString share_text READ share_text NOTIFY share_changed)
    Q_PROPERTY(QString share_status READ share_status NOTIFY share_changed)
    Q_PROPERTY(bool share_status_visible READ share_status_visible NOTIFY share_changed)
    Q_PROPERTY(bool unlock_visible READ unlock_visible NOTIFY unlock_changed)

public:
    static inline const QString COPIED_MESSAGE =
        QStringLiteral("Challenge copied! Paste it into WhatsApp or any chat.");
    static inline const QString SHARE_CAPTION = QStringLiteral("Share Challenge");
    static inline const QString PREPARING_CAPTION = QStringLiteral("Preparing…");

    struct Services
    {
        Ads *ads = nullptr;
        ShareManager *share = nullptr;
        ProgressRecorder *progress = nullptr;
        SaveManager *store = nullptr;
    };

    explicit ResultsActions(QObject *parent = nullptr);

    // The round the actions are about, and whether its screen is still on display: an answer that
    // arrives after the screen went touches nothing.
    void set_round(const Services &services, const QString &game_id, int level, const QVariantMap &result,
                   std::function<bool()> is_shown);

    void set_locked(bool locked);
    // Shows the unlock while a rewarded ad is ready, and follows the ad service from now on.
    void offer_unlock();
    // Disables every button, then goes to `destination` once the ads service lets it.
    void leave(std::function<void()> destination);
    void watch_unlock_ad();
    void share();

    bool next_level_open() const;
    bool is_sharing() const { return _sharing; }
    bool is_watching_ad() const { return _watching_ad; }

    bool buttons_enabled() const { return !_locked && !_leaving && !_watching_ad; }
    bool share_enabled() const { return buttons_enabled() && !_sharing; }
    QString share_text() const { return _sharing ? PREPARING_CAPTION : SHARE_CAPTION; }
    QString share_status() const { return _share_status; }
    bool share_status_visible() const { return !_share_status.isEmpty(); }
    bool unlock_visible() const { return _unlock_visible; }

signals:
    void buttons_changed();
    void share_changed();
    void unlock_changed();
    // The rewarded ad opened the next level while the screen shows.
    void next_level_opened();

private:
    bool _shown() const { return _is_shown && _is_shown(); }
    void _on_rewarded_availability(bool available);
    void _on_unlock_ad_closed();
    void _show_next_level_opened();
    void _set_unlock_visible(bool visible);

    Services _services;
    QString _game_id;
    int _level = 0;
    QVariantMap _result;
    std::function<bool()> _is_shown;

    bool _locked = true;
    bool _leaving = false;
    bool _sharing = false;
    bool _watching_ad = false;
    bool _unlock_visible = false;
    QString _share_status;
};

} // namespace zk
