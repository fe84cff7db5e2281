#include "app/app_window.h"

#include "app/app_font.h"
#include "app/composition_root.h"
#include "app/open_request.h"
#include "app/window_grab.h"
#include "screens/home/home_screen.h"
#include "screens/main/main_screen.h"
#include "services/app_state.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QScreen>
#include <QTimer>

namespace zk {

AppWindow::AppWindow(const AppOptions &options)
    : _options(options)
{
    _engine.addImportPath(QStringLiteral("qrc:/"));
    QList<QUrl> layouts{MainScreen::LAYOUT, MainScreen::SCREENS.value(AppState::HOME)};
    if (!options.open_screen.isEmpty())
        layouts << MainScreen::SCREENS.value(options.open_screen);
    for (const QUrl &layout : layouts) {
        if (layout.isValid())
            _preloads.push_back(std::make_unique<QQmlComponent>(&_engine, layout, QQmlComponent::Asynchronous));
    }
}

AppWindow::AppWindow(CompositionRoot &services, const AppOptions &options)
    : AppWindow(options)
{
    start(services);
}

AppWindow::~AppWindow() = default;

bool AppWindow::start(CompositionRoot &services)
{
    _services = &services;
    // Made now, after the app's font: a window that sees a font added lays out all its text again.
    _window = std::make_unique<QQuickWindow>();
    _window->setTitle(QStringLiteral("ZORP KIX!"));
    const qreal ratio = _window->screen() ? _window->screen()->devicePixelRatio() : 1.0;
    _window->resize(_options.window_size / ratio);
    // A screen named by --open is the first request, made by show(), so home is not built only to
    // be thrown away.
    std::function<void(AppState &)> first_request;
    if (!_options.open_screen.isEmpty())
        first_request = [](AppState &) {};
    warm_app_font(HomeScreen::TEXT_SIZES);
    _root = MainScreen::create(_engine, *_window, services.screen_services(), services.device(), MainScreen::SCREENS,
                               first_request);
    _preloads.clear();
    services.show_stand_ins(*_window);
    if (!_root)
        return false;
    // Queued: the back key is still being handled when the root asks to quit.
    QObject::connect(_root, &MainScreen::quit_requested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return true;
}

MainScreen *AppWindow::root() const
{
    return _root;
}

QQuickWindow &AppWindow::window()
{
    return *_window;
}

void AppWindow::show()
{
    _window->show();
    if (!_root)
        return;
    const bool refused = !_options.open_screen.isEmpty() && !open_requested_screen(_services->app_state(), _options);
    // Refused, the request leaves home on display, as after any start.
    if (refused)
        _services->app_state().go_home();
    if (refused && !_options.grab_file.isEmpty()) {
        // A picture of whatever was on display before would pass for the screen that was asked for.
        qCritical().noquote() << QStringLiteral("Could not open %1: the request was refused.").arg(_options.open_screen);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
        return;
    }
    if (!_options.grab_file.isEmpty())
        grab_when_settled(
            *_window, *_root, _options.grab_file, [](int code) { QCoreApplication::exit(code); },
            [services = _services] { return services->simulated_answers_pending(); });
}

} // namespace zk
