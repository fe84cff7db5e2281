#pragma once

#include "screens/screen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zk {

// Sound and vibration switches bound to their save fields, the way to the privacy policy and to the
// ad network's privacy options, and the version. Entering the screen only reads; each flip by the
// player saves at once and previews the setting when it turns on.
class SettingsScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool sound_on READ sound_on NOTIFY toggles_changed)
    Q_PROPERTY(bool vibration_on READ vibration_on NOTIFY toggles_changed)
    // The vibration row only on a phone.
    Q_PROPERTY(bool vibration_row_visible READ vibration_row_visible NOTIFY entered)
    // Only where the consent rules ask for an entry point to the ad network's privacy options.
    Q_PROPERTY(bool ad_privacy_visible READ ad_privacy_visible NOTIFY entered)
    Q_PROPERTY(QString version_text READ version_text CONSTANT)

public:
    static inline const QString SOUND_PREVIEW = QStringLiteral("correct");
    static inline const QString VIBRATION_PREVIEW = QStringLiteral("wrong");

    using Screen::Screen;
    static void open(AppState &app_state, const OpenArgs &args);

    void entered_tree() override;

    bool sound_on() const { return _sound_on; }
    bool vibration_on() const { return _vibration_on; }
    bool vibration_row_visible() const { return _vibration_row_visible; }
    bool ad_privacy_visible() const { return _ad_privacy_visible; }
    QString version_text() const;

    // "Version %s" with the build's version, or "dev" when the build carries none.
    static QString version_for(const QString &build_version);

    Q_INVOKABLE void flip_sound();
    Q_INVOKABLE void flip_vibration();
    Q_INVOKABLE void open_privacy();
    Q_INVOKABLE void show_ad_privacy();
    Q_INVOKABLE void go_home();

signals:
    void toggles_changed();
    void entered();

private:
    // Stores the new state, then previews it when it is on: the feedback service reads the
    // setting just saved, so a sound switched on is heard and a vibration switched on is felt.
    void flip(const QString &key, bool &state, const QString &preview);
    bool saved(const QString &key) const;

    bool _sound_on = true;
    bool _vibration_on = true;
    bool _vibration_row_visible = false;
    bool _ad_privacy_visible = false;
};

} // namespace zk
