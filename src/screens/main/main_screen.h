#pragma once

#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QUrl>
#include <QVariantMap>

#include "screens/screen_services.h"

#include <functional>
#include <optional>
#include <QtQml/qqmlregistration.h>

class QPropertyAnimation;
class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace zk {

class AppState;
class Device;
class InputFilter;
class KeyboardWatch;
class Screen;
struct TouchPoint;

// The root of the window: hosts one screen at a time, builds a fresh one for every request of
// AppState and fades it in, turns the back gesture into the screen's answer or the default, keeps
// the screens clear of the phone's notches and scales the base layout to the window.
class MainScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Margins of SafeArea in root-view units; they stay 0 on a desktop.
    Q_PROPERTY(int margin_left READ margin_left NOTIFY margins_changed)
    Q_PROPERTY(int margin_top READ margin_top NOTIFY margins_changed)
    Q_PROPERTY(int margin_right READ margin_right NOTIFY margins_changed)
    Q_PROPERTY(int margin_bottom READ margin_bottom NOTIFY margins_changed)

public:
    using ScreenTable = QHash<QString, QUrl>;

    // Screen id -> the screen's QML file; screens add themselves with zk_register_screen in CMake.
    static const ScreenTable SCREENS;
    static constexpr double FADE_SECONDS = 0.12;
    static inline const QUrl LAYOUT{QStringLiteral("qrc:/ZorpKix/Screens/main/Main.qml")};

    // Builds the root from its layout into `window`, then starts it: it subscribes to the requests
    // of `services.app_state`, lays itself out and asks for the home screen. Every screen it builds
    // gets `services`. Null (with the errors logged) if it cannot load.
    // `first_request` makes the first request instead of home, e.g. the screen a command line names.
    static MainScreen *create(QQmlEngine &engine, QQuickWindow &window, const ScreenServices &services,
                              const Device &device, const ScreenTable &screens = SCREENS,
                              const std::function<void(AppState &)> &first_request = {});

    // Scale s = min(w / 1080, h / 1920) of the base layout; the root view is the window / s.
    static double scale_for(QSizeF window);
    // SafeArea margins for a window in device pixels, or none when the window has no size.
    static std::optional<QMargins> safe_margins(QSize window_px, QRect safe_area_px, QSizeF view);

    explicit MainScreen(QQuickItem *parent = nullptr);
    ~MainScreen() override;

    int margin_left() const;
    int margin_top() const;
    int margin_right() const;
    int margin_bottom() const;

    // The screen on display, null before the first request that found a scene.
    QQuickItem *current() const;
    // The fade-in of the current screen is over (or there is nothing to fade).
    bool is_settled() const;
    // A screen's layout could not be loaded or built (its errors were logged).
    bool has_failed() const;
    // The layouts of the other screens, loaded in the background once the first has faded in,
    // are not all loaded yet.
    bool is_loading_screens() const;
    // A panel over the screens (a form or an ad the phone shows) that answers the back gesture
    // while it is up: `answer` returns true when it took the gesture. The latest added is asked
    // first, before the screen; the answer goes with `owner`.
    void add_back_answer(QObject *owner, std::function<bool()> answer);

public slots:
    void show_screen(const QString &screen, const QVariantMap &params);
    void back();
    // The platform's application state: backgrounding or losing focus pauses the current screen.
    void application_state_changed(Qt::ApplicationState state);
    void app_paused();

signals:
    void margins_changed();
    // The latest screen has faded in completely.
    void screen_shown();
    // Back on the home screen: the app should end.
    void quit_requested();
    // A screen's layout has just failed; has_failed() now answers true.
    void layout_failed();

private:
    void start(QQmlEngine &engine, QQuickWindow &window, const ScreenServices &services,
               const Device &device, const ScreenTable &screens,
               const std::function<void(AppState &)> &first_request);
    void update_layout();
    void apply_safe_area();
    void fit_current();
    void deliver_press(const TouchPoint &point);
    void deliver_release(const TouchPoint &point);
    QQmlComponent *component_for(const QString &screen);
    void load_other_screens();
    void _fail(const QQmlComponent *component);
    void focus_first(Screen &screen);
    void give_focus(QQuickItem *target);
    void first_frame();
    void release_replaced();
    qint64 now_usec() const;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QPointer<QQmlEngine> _engine;
    ScreenTable _screens;
    QPointer<QQuickWindow> _window;
    ScreenServices _services;
    const Device *_device = nullptr;
    QHash<QString, QQmlComponent *> _components;
    QQuickItem *_host = nullptr;
    QPointer<QQuickItem> _current;
    struct BackAnswer
    {
        QPointer<QObject> owner;
        std::function<bool()> answer;
    };
    QList<BackAnswer> _back_answers;
    QPointer<QPropertyAnimation> _fade;
    qint64 _requested_usec = 0;
    QMetaObject::Connection _first_frame_hook;
    // Waits for a screen's first control that was held back, to hand it the keyboard.
    QMetaObject::Connection _held_focus;
    // Screens taken off display and not deleted yet: the request may have come from inside them.
    QList<QPointer<QQuickItem>> _replaced;
    InputFilter *_input = nullptr;
    KeyboardWatch *_keys = nullptr;
    QMargins _margins;
    bool _app_active = true;
    bool _others_requested = false;
    bool _failed = false;
};

} // namespace zk
