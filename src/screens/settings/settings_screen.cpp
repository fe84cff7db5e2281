/*
 * Mirrors two save fields into switches and passes the screen's other buttons on to the services.
 * Entering loads the fields and the visibility of the optional rows, then signals; a flip changes
 * the mirror, the store and the bindings in that order. Service pointers are checked for null
 * before use, so the screen also runs with some left out.
 */
#include "screens/settings/settings_screen.h"

#include "core/save_key.h"
#include "platform/device.h"
#include "services/ads.h"
#include "services/app_state.h"
#include "services/save_manager.h"
#include "zk/build_settings.h"

namespace zk {

void SettingsScreen::open(AppState &app_state, const OpenArgs &)
{
    app_state.open_settings();
}

void SettingsScreen::entered_tree()
{
    // Only reads: a visit writes nothing and sounds nothing.
    _sound_on = saved(save_key::SOUND_ENABLED);
    _vibration_on = saved(save_key::VIBRATION_ENABLED);
    _vibration_row_visible = services().device && services().device->is_mobile();
    _ad_privacy_visible = services().ads && services().ads->privacy_options_required();
    emit toggles_changed();
    emit entered();
}

QString SettingsScreen::version_for(const QString &build_version)
{
    return QStringLiteral("Version %1").arg(build_version.isEmpty() ? QStringLiteral("dev") : build_version);
}

QString SettingsScreen::version_text() const
{
    return version_for(QString::fromUtf8(build::VERSION));
}

void SettingsScreen::flip_sound()
{
    flip(save_key::SOUND_ENABLED, _sound_on, SOUND_PREVIEW);
}

void SettingsScreen::flip_vibration()
{
    flip(save_key::VIBRATION_ENABLED, _vibration_on, VIBRATION_PREVIEW);
}

void SettingsScreen::flip(const QString &key, bool &state, const QString &preview)
{
    // `state` refers to the member the switch is bound to, so the flip shows even when there is no
    // store to write to.
    state = !state;
    if (SaveManager *save = services().save_manager)
        save->set_value(key, state);
    emit toggles_changed();
    if (state)
        play_sound(preview);
}

bool SettingsScreen::saved(const QString &key) const
{
    SaveManager *save = services().save_manager;
    // No store reads as on, matching the members' initial values.
    return save ? save->get_value(key).toBool() : true;
}

void SettingsScreen::open_privacy()
{
    if (AppState *app = services().app_state)
        app->open_privacy();
}

void SettingsScreen::show_ad_privacy()
{
    if (Ads *ads = services().ads)
        ads->show_privacy_options();
}

void SettingsScreen::go_home()
{
    if (AppState *app = services().app_state)
        app->go_home();
}

} // namespace zk
