/*
 * Shows the player's avatar, nickname and level from the save store, and writes avatar and
 * nickname changes back to it. Values are loaded once on entering the tree; later edits go through
 * the setters, which signal only real changes so bindings don't run for nothing. Without a store
 * the page keeps its defaults, and edits change only what is on show.
 */
#include "screens/profile/profile_screen.h"

#include "core/profile.h"
#include "core/save_key.h"
#include "services/app_state.h"
#include "services/save_manager.h"
#include "ui/bottom_nav_tabs.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace zk {

void ProfileScreen::open(AppState &app_state, const OpenArgs &)
{
    app_state.open_profile();
}

void ProfileScreen::entered_tree()
{
    Screen::entered_tree();
    const SaveManager *store = services().save_manager;
    if (!store)
        return;
    set_avatar(store->get_value(save_key::AVATAR).toInt());
    set_nickname(store->get_value(save_key::NICKNAME).toString());

    const qint64 xp = store->get_value(save_key::XP).toLongLong();
    const int level = Profile::level_for_xp(xp);
    _level_text = QStringLiteral("Level %1 \u00B7 %2").arg(level).arg(Profile::title_for_level(level));
    _xp_percent = Profile::level_progress(xp) * 100.0;
    // The first number is the whole stored XP, not the part earned within this level, so it is set
    // against the next level's threshold. At level 4 the text ends "to level 5".
    _xp_text = QStringLiteral("%1 / %2 XP to level %3").arg(xp).arg(Profile::xp_for_level(level + 1)).arg(level + 1);
    emit progress_changed();
}

bool ProfileScreen::handle_back()
{
    // The open picker is the topmost thing on the page: back closes it first.
    if (_picker_open) {
        set_picker_open(false);
        return true;
    }
    if (AppState *app_state = services().app_state)
        app_state->go_home();
    return true;
}

void ProfileScreen::toggle_picker()
{
    set_picker_open(!_picker_open);
}

void ProfileScreen::pick_avatar(int index)
{
    if (SaveManager *store = services().save_manager) {
        store->set_value(save_key::AVATAR, index);
        // The store holds the index within the avatars; show what it kept.
        set_avatar(store->get_value(save_key::AVATAR).toInt());
    }
    // Closes even when there is no store to take the choice.
    set_picker_open(false);
}

void ProfileScreen::save_nickname()
{
    if (!_nickname_field)
        return;
    // An on-screen keyboard may still hold a word it has not handed to the field.
    if (_nickname_field->hasActiveFocus())
        QGuiApplication::inputMethod()->commit();
    // Must come after the commit above, or the keyboard's pending word would be missing from the
    // saved name.
    const QString cleaned = Profile::clean_nickname(_nickname_field->property("text").toString());
    if (SaveManager *store = services().save_manager)
        store->set_value(save_key::NICKNAME, cleaned);
    set_nickname(cleaned);
    // Written to the field directly because set_nickname stays silent when the cleaned text equals
    // the nickname already held, which would leave the uncleaned typing on show.
    _nickname_field->setProperty("text", cleaned);
    _nickname_field->setFocus(false);
    QGuiApplication::inputMethod()->hide();

    set_save_caption(SAVED);
    // Every save has its own wait; the first to end brings "Save" back.
    Scheduler *scheduler = services().scheduler ? services().scheduler : &_own_scheduler;
    // With two saves close together, the later callback finds "Save" already back and changes
    // nothing. A screen that has left its window by then is left alone.
    scheduler->call_after(SAVED_MS, this, [this] {
        if (window())
            set_save_caption(SAVE);
    });
}

QStringList ProfileScreen::avatar_names() const
{
    QStringList names;
    // Names count from 1 while the stored index counts from 0: index 0 reads "Avatar 1".
    for (int i = 0; i < Profile::AVATAR_COUNT; ++i)
        names << QStringLiteral("Avatar %1").arg(i + 1);
    return names;
}

void ProfileScreen::set_nickname_field(QQuickItem *field)
{
    if (field == _nickname_field)
        return;
    _nickname_field = field;
    emit nickname_field_changed();
}

void ProfileScreen::set_avatar(int avatar)
{
    if (avatar == _avatar)
        return;
    _avatar = avatar;
    emit avatar_changed();
}

void ProfileScreen::set_picker_open(bool open)
{
    if (open == _picker_open)
        return;
    _picker_open = open;
    emit picker_open_changed();
}

void ProfileScreen::set_nickname(const QString &nickname)
{
    if (nickname == _nickname)
        return;
    _nickname = nickname;
    emit nickname_changed();
}

void ProfileScreen::set_save_caption(const QString &caption)
{
    if (caption == _save_caption)
        return;
    _save_caption = caption;
    emit save_caption_changed();
}

void ProfileScreen::open_tab(const QString &screen_id)
{
    if (AppState *app_state = services().app_state)
        BottomNavTabs::open_tab(*app_state, screen_id);
}

} // namespace zk
