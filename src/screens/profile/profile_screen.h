#pragma once

#include "core/profile.h"

#include "core/scheduler.h"
#include "screens/screen.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zk {

// The player's own page: the chosen avatar with a picker of all of them, the nickname with its
// save button, and the player level, title and experience read once when the screen is built.
class ProfileScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int avatar READ avatar NOTIFY avatar_changed)
    Q_PROPERTY(bool picker_open READ picker_open NOTIFY picker_open_changed)
    // One accessible name per avatar of the picker, in index order.
    Q_PROPERTY(QStringList avatar_names READ avatar_names CONSTANT)
    Q_PROPERTY(QString nickname READ nickname NOTIFY nickname_changed)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(int nickname_max READ nickname_max CONSTANT)
    Q_PROPERTY(QString save_caption READ save_caption NOTIFY save_caption_changed)
    Q_PROPERTY(QString level_text READ level_text NOTIFY progress_changed)
    Q_PROPERTY(double xp_percent READ xp_percent NOTIFY progress_changed)
    Q_PROPERTY(QString xp_text READ xp_text NOTIFY progress_changed)
    // The layout's Nickname field, whose text the save reads and replaces with the cleaned one.
    Q_PROPERTY(QQuickItem *nickname_field READ nickname_field WRITE set_nickname_field NOTIFY nickname_field_changed)

public:
    static inline const QString SAVE = QStringLiteral("Save");
    static inline const QString SAVED = QStringLiteral("Saved!");
    static inline const QString PLACEHOLDER = QStringLiteral("Your nickname (optional)");
    static constexpr qint64 SAVED_MS = 1200;

    using Screen::Screen;
    static void open(AppState &app_state, const OpenArgs &args);

    void entered_tree() override;

    // A tab of the bottom navigation other than this screen's.
    Q_INVOKABLE void open_tab(const QString &screen_id);
    bool handle_back() override;

    // Shows the picker when it is hidden, hides it when it is shown.
    Q_INVOKABLE void toggle_picker();
    // Saves the avatar at once, shows it large and closes the picker.
    Q_INVOKABLE void pick_avatar(int index);
    // Saves the field's text as cleaned by the nickname rule, shows the cleaned text in the field
    // and reads "Saved!" on the button for a while.
    Q_INVOKABLE void save_nickname();

    int avatar() const { return _avatar; }
    bool picker_open() const { return _picker_open; }
    QStringList avatar_names() const;
    QString nickname() const { return _nickname; }
    QString placeholder() const { return PLACEHOLDER; }
    int nickname_max() const { return Profile::NICKNAME_MAX; }
    QString save_caption() const { return _save_caption; }
    QString level_text() const { return _level_text; }
    double xp_percent() const { return _xp_percent; }
    QString xp_text() const { return _xp_text; }
    QQuickItem *nickname_field() const { return _nickname_field; }
    void set_nickname_field(QQuickItem *field);

signals:
    void avatar_changed();
    void picker_open_changed();
    void nickname_changed();
    void save_caption_changed();
    void progress_changed();
    void nickname_field_changed();

private:
    void set_avatar(int avatar);
    void set_picker_open(bool open);
    void set_nickname(const QString &nickname);
    void set_save_caption(const QString &caption);

    // The "Saved!" wait when the root hands in no scheduler of its own.
    QtScheduler _own_scheduler;
    QPointer<QQuickItem> _nickname_field;
    int _avatar = 0;
    bool _picker_open = false;
    QString _nickname;
    QString _save_caption = SAVE;
    QString _level_text;
    double _xp_percent = 0.0;
    QString _xp_text;
};

} // namespace zk
