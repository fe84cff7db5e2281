#include "screens/main/main_screen.h"

#include "platform/device.h"
#include "screens/main/input_filter.h"
#include "screens/main/keyboard_watch.h"
#include "screens/screen.h"
#include "services/app_state.h"
#include "ui/ui_tokens.h"
#include "ui/quick_item_accessible.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace zk {

namespace {

void log_errors(const QQmlComponent &component)
{
    for (const QQmlError &error : component.errors())
        qCritical().noquote() << error.toString();
}

} // namespace

MainScreen *MainScreen::create(QQmlEngine &engine, QQuickWindow &window, const ScreenServices &services,
                               const Device &device, const ScreenTable &screens,
                               const std::function<void(AppState &)> &first_request)
{
    // The root scales the base layout, so the bus must map rectangles through that scale.
    QuickItemAccessible::install();
    QQmlComponent component(&engine, LAYOUT, QQmlComponent::PreferSynchronous);
    QObject *object = component.beginCreate(engine.rootContext());
    auto *root = qobject_cast<MainScreen *>(object);
    if (!root) {
        log_errors(component);
        delete object;
        return nullptr;
    }
    root->setParent(window.contentItem());
    root->setParentItem(window.contentItem());
    component.completeCreate();
    root->start(engine, window, services, device, screens, first_request);
    return root;
}

double MainScreen::scale_for(QSizeF window)
{
    return std::min(window.width() / double(UiTokens::BASE_WIDTH), window.height() / double(UiTokens::BASE_HEIGHT));
}

std::optional<QMargins> MainScreen::safe_margins(QSize window_px, QRect safe_area_px, QSizeF view)
{
    if (window_px.width() <= 0 || window_px.height() <= 0 || safe_area_px.isEmpty())
        return std::nullopt;
    const double fx = view.width() / window_px.width();
    const double fy = view.height() / window_px.height();
    // Cut toward zero: a margin never grows past what the device reports.
    return QMargins(static_cast<int>(std::trunc(safe_area_px.left() * fx)),
                    static_cast<int>(std::trunc(safe_area_px.top() * fy)),
                    static_cast<int>(std::trunc((window_px.width() - (safe_area_px.x() + safe_area_px.width())) * fx)),
                    static_cast<int>(std::trunc((window_px.height() - (safe_area_px.y() + safe_area_px.height())) * fy)));
}

MainScreen::MainScreen(QQuickItem *parent)
    : QQuickItem(parent)
{
    setTransformOrigin(QQuickItem::TopLeft);
}

MainScreen::~MainScreen()
{
    if (_window)
        _window->removeEventFilter(this);
    if (_window && _input)
        _window->removeEventFilter(_input);
    if (_window && _keys)
        _window->removeEventFilter(_keys);
}

int MainScreen::margin_left() const
{
    return _margins.left();
}

int MainScreen::margin_top() const
{
    return _margins.top();
}

int MainScreen::margin_right() const
{
    return _margins.right();
}

int MainScreen::margin_bottom() const
{
    return _margins.bottom();
}

QQuickItem *MainScreen::current() const
{
    return _current;
}

bool MainScreen::is_settled() const
{
    return !_fade || _fade->state() != QAbstractAnimation::Running;
}

bool MainScreen::has_failed() const
{
    return _failed;
}

bool MainScreen::is_loading_screens() const
{
    if (!_engine)
        return false;
    if (!_others_requested)
        return true;
    return std::any_of(_components.cbegin(), _components.cend(),
                       [](const QQmlComponent *component) { return component->isLoading(); });
}

void MainScreen::_fail(const QQmlComponent *component)
{
    if (component)
        log_errors(*component);
    _failed = true;
    emit layout_failed();
}

void MainScreen::start(QQmlEngine &engine, QQuickWindow &window, const ScreenServices &services,
                       const Device &device, const ScreenTable &screens,
                       const std::function<void(AppState &)> &first_request)
{
    _window = &window;
    _services = services;
    _device = &device;
    _host = findChild<QQuickItem *>(QStringLiteral("ScreenHost"));
    if (!_host) {
        qCritical("The root layout has no ScreenHost.");
        _host = this;
    }
    // Behind every screen, and alone while no screen is on display.
    window.setColor(UiTokens::BG);

    // The first screen's layout is compiled when it is asked for; the others load in the
    // background once it has faded in, so a later change of screen only builds an instance.
    _engine = &engine;
    _screens = screens;
    connect(this, &MainScreen::screen_shown, this, &MainScreen::load_other_screens,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));

    _input = new InputFilter(this, this);
    window.installEventFilter(_input);
    // A press counts only on the screen it began on, once that screen has faded in: the second
    // tap of a quick double tap must not land on the screen the first one opened.
    _input->set_gate([this] { return is_settled(); });
    connect(_input, &InputFilter::pressed, this, &MainScreen::deliver_press);
    connect(_input, &InputFilter::released, this, &MainScreen::deliver_release);
    connect(_input, &InputFilter::back_requested, this, &MainScreen::back);
    _keys = new KeyboardWatch(this);
    window.installEventFilter(_keys);
    window.installEventFilter(this);
    // The first screen's fade counts from its request, so the first frame already shows it.
    _first_frame_hook = connect(&window, &QQuickWindow::afterAnimating, this, &MainScreen::first_frame);

    if (services.app_state)
        connect(services.app_state, &AppState::screen_requested, this, &MainScreen::show_screen);
    connect(&window, &QWindow::widthChanged, this, &MainScreen::update_layout);
    connect(&window, &QWindow::heightChanged, this, &MainScreen::update_layout);
    connect(this, &QQuickItem::widthChanged, this, &MainScreen::apply_safe_area);
    connect(this, &QQuickItem::heightChanged, this, &MainScreen::apply_safe_area);
    connect(_host, &QQuickItem::widthChanged, this, &MainScreen::fit_current);
    connect(_host, &QQuickItem::heightChanged, this, &MainScreen::fit_current);
    _app_active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &MainScreen::application_state_changed);

    update_layout();
    apply_safe_area();
    if (services.app_state && first_request)
        first_request(*services.app_state);
    else if (services.app_state)
        services.app_state->go_home();
}

QQmlComponent *MainScreen::component_for(const QString &screen)
{
    QQmlComponent *component = _components.value(screen);
    if ((component && !component->isLoading()) || !_engine || !_screens.contains(screen))
        return component;
    // Not loaded yet, or still loading in the background: the type loader completes it now.
    auto *now = new QQmlComponent(_engine, _screens.value(screen), QQmlComponent::PreferSynchronous, this);
    if (now->isError())
        _fail(now);
    delete component;
    _components.insert(screen, now);
    return now;
}

void MainScreen::load_other_screens()
{
    if (!_engine)
        return;
    _others_requested = true;
    for (auto it = _screens.cbegin(); it != _screens.cend(); ++it) {
        if (_components.contains(it.key()))
            continue;
        auto *component = new QQmlComponent(_engine, it.value(), QQmlComponent::Asynchronous, this);
        if (component->isError())
            _fail(component);
        else if (component->isLoading())
            connect(component, &QQmlComponent::statusChanged, this, [this, component](QQmlComponent::Status status) {
                if (status == QQmlComponent::Error)
                    _fail(component);
            });
        _components.insert(it.key(), component);
    }
}

void MainScreen::show_screen(const QString &screen, const QVariantMap &params)
{
    const qint64 requested_usec = now_usec();
    QQmlComponent *component = component_for(screen);
    if (!component) {
        qCritical().noquote() << QStringLiteral("No scene registered for screen: %1").arg(screen);
        _fail(nullptr);
        return;
    }
    QObject *object = component->beginCreate(component->engine()->rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        _fail(component);
        delete object;
        return;
    }
    auto *screen_item = qobject_cast<Screen *>(item);
    if (screen_item) {
        screen_item->set_services(_services);
        screen_item->setup(params);
    }
    component->completeCreate();

    // The request often comes from a handler inside the old screen, so it must outlive this call.
    if (QQuickItem *old = _current) {
        old->setVisible(false);
        old->setParentItem(nullptr);
        old->deleteLater();
        _replaced.append(old);
    }

    _current = item;
    if (_input)
        _input->drop_held();
    item->setParent(_host);
    item->setParentItem(_host);
    fit_current();

    _fade = new QPropertyAnimation(item, "opacity", item);
    _fade->setDuration(static_cast<int>(FADE_SECONDS * 1000));
    _fade->setStartValue(0.0);
    _fade->setEndValue(1.0);
    _fade->setEasingCurve(QEasingCurve::Linear);
    connect(_fade, &QAbstractAnimation::finished, this, [this, item] {
        if (item == _current)
            emit screen_shown();
    });
    item->setOpacity(0.0);
    _fade->start();
    _requested_usec = requested_usec;

    if (screen_item) {
        screen_item->entered_tree();
        focus_first(*screen_item);
        // A screen that names another first control later (a pause panel opening) hands it the
        // keyboard the same way.
        connect(screen_item, &Screen::first_focus_changed, this, [this, screen_item] {
            if (screen_item == _current)
                focus_first(*screen_item);
        });
    }
}

qint64 MainScreen::now_usec() const
{
    if (_services.round_clock)
        return _services.round_clock();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void MainScreen::first_frame()
{
    // Only the window's first frame with a screen: later fades keep their look from the frame
    // after the request on.
    if (!_current)
        return;
    disconnect(_first_frame_hook);
    if (!_fade || _fade->state() != QAbstractAnimation::Running)
        return;
    const qint64 since_ms = (now_usec() - _requested_usec) / 1000;
    if (since_ms > _fade->currentTime())
        _fade->setCurrentTime(static_cast<int>(std::min<qint64>(since_ms, _fade->duration())));
}

bool MainScreen::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
        release_replaced();
        break;
    default:
        break;
    }
    return QQuickItem::eventFilter(watched, event);
}

void MainScreen::release_replaced()
{
    // A queue of presses is handled in one pass, which would keep every screen they replaced
    // until its end. Qt delivers a deletion here only once the handler that asked for it has
    // returned, so a screen whose handler is still running stays.
    for (const QPointer<QQuickItem> &old : std::as_const(_replaced)) {
        if (old)
            QCoreApplication::sendPostedEvents(old, QEvent::DeferredDelete);
    }
    _replaced.removeIf([](const QPointer<QQuickItem> &old) { return old.isNull(); });
}

void MainScreen::focus_first(Screen &screen)
{
    QQuickItem *target = screen.first_focus();
    if (!target) {
        QQuickItem *next = screen.nextItemInFocusChain(true);
        target = next && screen.isAncestorOf(next) ? next : nullptr;
    }
    QObject::disconnect(_held_focus);
    if (!target)
        return;
    // A first control held back (the results' buttons while the stars count, or while an ad
    // plays) takes the keyboard whenever it can be pressed again and nothing else on its screen
    // holds it.
    _held_focus = connect(target, &QQuickItem::enabledChanged, this, [this, target, shown = QPointer(&screen)] {
        QQuickItem *focused = _window ? _window->activeFocusItem() : nullptr;
        if (target->isEnabled() && shown && shown == _current && (!focused || !shown->isAncestorOf(focused)))
            give_focus(target);
    });
    if (target->isEnabled())
        give_focus(target);
}

void MainScreen::give_focus(QQuickItem *target)
{
    // The focus frame shows only to a player on the keyboard, never after a tap.
    const bool by_keyboard = _keys && _keys->keyboard_in_use();
    target->forceActiveFocus(by_keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void MainScreen::add_back_answer(QObject *owner, std::function<bool()> answer)
{
    _back_answers.append({owner, std::move(answer)});
}

void MainScreen::back()
{
    // What stands over the screen answers first, the topmost before the rest.
    for (auto it = _back_answers.crbegin(); it != _back_answers.crend(); ++it) {
        if (it->owner && it->answer())
            return;
    }
    if (auto *screen = qobject_cast<Screen *>(_current.data()); screen && screen->handle_back())
        return;
    if (!_services.app_state)
        return;
    if (_services.app_state->current_screen() == AppState::HOME)
        emit quit_requested();
    else
        _services.app_state->go_home();
}

void MainScreen::application_state_changed(Qt::ApplicationState state)
{
    // Only leaving the foreground pauses; moving on from inactive to suspended is the same absence.
    const bool was_active = _app_active;
    _app_active = state == Qt::ApplicationActive;
    if (was_active && !_app_active)
        app_paused();
}

void MainScreen::app_paused()
{
    if (auto *screen = qobject_cast<Screen *>(_current.data()))
        screen->app_paused();
}

void MainScreen::update_layout()
{
    if (!_window)
        return;
    const QSizeF window_size = _window->size();
    const double s = scale_for(window_size);
    if (!(s > 0.0))
        return;
    setScale(s);
    setPosition({0.0, 0.0});
    setSize(window_size / s);
    // A window that grows in proportion keeps the view's size but changes the pixels per unit.
    apply_safe_area();
}

void MainScreen::apply_safe_area()
{
    if (!_device || !_window || !_device->is_mobile())
        return;
    const QSize window_px = _window->size() * _window->devicePixelRatio();
    const auto margins = safe_margins(window_px, _device->safe_area(), size());
    if (!margins || *margins == _margins)
        return;
    _margins = *margins;
    emit margins_changed();
}

void MainScreen::fit_current()
{
    if (_current && _host)
        _current->setSize(_host->size());
}

void MainScreen::deliver_press(const TouchPoint &point)
{
    if (auto *screen = qobject_cast<Screen *>(_current.data()))
        screen->touch_pressed(point);
}

void MainScreen::deliver_release(const TouchPoint &point)
{
    if (auto *screen = qobject_cast<Screen *>(_current.data()))
        screen->touch_released(point);
}

} // namespace zk
