/*
 * Carries out what the results buttons ask for, with a few flags deciding what is allowed at any
 * moment. set_round comes first, since the other steps use the services, game, level and result it
 * stores. Leaving, the unlock ad and sharing each raise a flag and signal the change before they
 * hand over to a service, whose answer comes back through a callback. The ad and share callbacks
 * hold a guarded pointer, because the screen may be gone by then.
 */
#include "screens/results/results_actions.h"

#include "core/levels.h"
#include "services/ads.h"
#include "services/progress_recorder.h"
#include "services/save_manager.h"
#include "services/share_manager.h"

#include <QPointer>

namespace zk {

ResultsActions::ResultsActions(QObject *parent)
    : QObject(parent)
{
}

void ResultsActions::set_round(const Services &services, const QString &game_id, int level,
                               const QVariantMap &result, std::function<bool()> is_shown)
{
    _services = services;
    _game_id = game_id;
    _level = level;
    _result = result;
    _is_shown = std::move(is_shown);
}

void ResultsActions::set_locked(bool locked)
{
    if (_locked == locked)
        return;
    _locked = locked;
    emit buttons_changed();
}

bool ResultsActions::next_level_open() const
{
    // The level count is tested first, so the store is never asked about a level past the last
    // one.
    return _level < Levels::COUNT && _services.store && _services.store->is_level_unlocked(_game_id, _level + 1);
}

void ResultsActions::_set_unlock_visible(bool visible)
{
    if (_unlock_visible == visible)
        return;
    _unlock_visible = visible;
    emit unlock_changed();
}

void ResultsActions::offer_unlock()
{
    Ads *ads = _services.ads;
    _set_unlock_visible(ads && ads->is_rewarded_ready());
    // Only an offer follows the ad service; the connection ends with this object.
    if (ads)
        connect(ads, &Ads::rewarded_availability_changed, this, &ResultsActions::_on_rewarded_availability);
}

void ResultsActions::_on_rewarded_availability(bool available)
{
    // A change reported during the ad is dropped, so the offer stays as it is until the close is
    // handled.
    if (!_shown() || _watching_ad)
        return;
    _set_unlock_visible(available && !next_level_open());
}

void ResultsActions::leave(std::function<void()> destination)
{
    if (!buttons_enabled())
        return;
    // Raised before the ad service is called, so a second press is refused by buttons_enabled()
    // and cannot start another way out. Nothing here lowers it again.
    _leaving = true;
    emit buttons_changed();
    if (Ads *ads = _services.ads)
        ads->show_interstitial_then(std::move(destination));
    else
        destination();
}

void ResultsActions::watch_unlock_ad()
{
    if (!buttons_enabled() || !_unlock_visible)
        return;
    _watching_ad = true;
    emit buttons_changed();

    // The reward may be reported after the close, even after the screen went: the level opens
    // anyway, and a screen still on display shows it.
    ProgressRecorder *progress = _services.progress;
    // The reward callback works on its own copies, because the members are out of reach once this
    // object is destroyed.
    const QString game = _game_id;
    const int level = _level;
    QPointer<ResultsActions> self(this);
    const auto on_reward = [progress, game, level, self] {
        if (progress)
            progress->unlock_next_level(game, level);
        // Reward and close may come in either order, and the later one makes the announcement.
        // With the reward first, _watching_ad is still set here and the close handler finds the
        // level open; with the close first, that handler finds it shut and this line announces it.
        if (self && self->_shown() && !self->_watching_ad && self->next_level_open())
            self->_show_next_level_opened();
    };
    const auto on_closed = [self] {
        if (self)
            self->_on_unlock_ad_closed();
    };
    if (Ads *ads = _services.ads)
        ads->show_rewarded(on_reward, on_closed);
    else
        on_closed();
}

void ResultsActions::_on_unlock_ad_closed()
{
    _watching_ad = false;
    if (!_shown())
        return;
    emit buttons_changed();
    if (next_level_open())
        _show_next_level_opened();
}

void ResultsActions::_show_next_level_opened()
{
    _set_unlock_visible(false);
    emit next_level_opened();
}

void ResultsActions::share()
{
    if (_sharing || !share_enabled())
        return;
    ShareManager *share = _services.share;
    if (!share)
        return;
    // Set before the service is called, so that an answer given during the call still finds the
    // flag to lower.
    _sharing = true;
    _share_status.clear();
    emit share_changed();
    emit buttons_changed();

    QPointer<ResultsActions> self(this);
    share->share_result(_game_id, _result, [self](ShareManager::Outcome outcome) {
        if (!self || !self->_shown())
            return;
        self->_sharing = false;
        if (outcome == ShareManager::COPIED)
            self->_share_status = COPIED_MESSAGE;
        emit self->share_changed();
        emit self->buttons_changed();
    });
}

} // namespace zk
