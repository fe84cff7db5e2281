/*
 * Shows what a simulated ad network puts on screen and passes the player's answer back to it. The
 * SDK's showing state drives the panel: each change signal refreshes the texts and visible parts,
 * then lays them out. The parts are bare items that draw nothing; painting and hit testing both
 * read their geometry back, so the two cannot disagree. An answer goes to the SDK only, and the
 * panel changes when the SDK next signals. The SDK is held by a guarded pointer, so a destroyed
 * one counts as showing nothing.
 */
#include "app/ad_stand_in.h"

#include "screens/main/main_screen.h"
#include "ui/ui_tokens.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

namespace zk {

namespace {

// The texts for one state of the SDK. With `form` set the panel offers the consent and refuse
// buttons, otherwise the close button.
struct Look
{
    QString title;
    QString body;
    bool form = false;
};

// Nothing gives an empty Look whose `form` is false, just as for an ad, so a caller that must tell
// the two apart has to test for Nothing itself.
Look look_of(SimulatedAdSdk::Showing showing)
{
    using Showing = SimulatedAdSdk::Showing;
    switch (showing) {
    case Showing::ConsentForm:
        return {QStringLiteral("Consent form (simulated)"),
                QStringLiteral("The ad network asks whether it may show you ads. On a phone its own form asks here."),
                true};
    case Showing::PrivacyForm:
        return {QStringLiteral("Privacy options (simulated)"),
                QStringLiteral("Change whether the ad network may show you ads."), true};
    case Showing::Interstitial:
        return {QStringLiteral("Ad (simulated)"), QStringLiteral("An ad between screens would show here."), false};
    case Showing::Rewarded:
        return {QStringLiteral("Rewarded ad (simulated)"),
                QStringLiteral("Watching this ad to the end earns its reward."), false};
    case Showing::Nothing:
        break;
    }
    return {};
}

} // namespace

// `parent` must not be null: its size signals are connected here, and the panel takes its size
// from it.
AdStandIn::AdStandIn(SimulatedAdSdk &sdk, QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , _sdk(&sdk)
    , _title(make_part(QStringLiteral("StandInTitle")))
    , _body(make_part(QStringLiteral("StandInBody")))
    , _consent(make_part(QStringLiteral("ConsentButton")))
    , _refuse(make_part(QStringLiteral("RefuseButton")))
    , _close(make_part(QStringLiteral("CloseAdButton")))
{
    setObjectName(QStringLiteral("StandIn"));
    setZ(1000);
    // A QQuickItem gets no mouse presses until it accepts a button, and touch has to be switched
    // on separately.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    _consent->setProperty("text", QStringLiteral("Consent"));
    _refuse->setProperty("text", QStringLiteral("Do not consent"));
    _close->setProperty("text", QStringLiteral("Close ad"));
    connect(parent, &QQuickItem::widthChanged, this, &AdStandIn::lay_out);
    connect(parent, &QQuickItem::heightChanged, this, &AdStandIn::lay_out);
    connect(&sdk, &SimulatedAdSdk::showing_changed, this, &AdStandIn::follow_sdk);
    // The signal tells of changes only, so a form or ad already showing is picked up here.
    follow_sdk();
}

QQuickItem *AdStandIn::make_part(const QString &name)
{
    // The constructor argument makes this item both the owner and the visual parent, so part
    // positions are in the panel's own coordinates.
    auto *part = new QQuickItem(this);
    part->setObjectName(name);
    return part;
}

QList<QQuickItem *> AdStandIn::buttons() const
{
    // Hidden buttons are in the list too, so callers check isVisible() before they draw or hit
    // one.
    return {_consent, _refuse, _close};
}

void AdStandIn::follow_sdk()
{
    const SimulatedAdSdk::Showing showing = _sdk ? _sdk->showing() : SimulatedAdSdk::Showing::Nothing;
    const Look look = look_of(showing);
    _title->setProperty("text", look.title);
    _body->setProperty("text", look.body);
    _consent->setVisible(look.form);
    _refuse->setVisible(look.form);
    // `form` is false for Nothing as well, hence the first test.
    _close->setVisible(showing != SimulatedAdSdk::Showing::Nothing && !look.form);
    setVisible(showing != SimulatedAdSdk::Showing::Nothing);
    // After the texts are set, because the panel's height depends on the wrapped body.
    lay_out();
}

// The panel is laid out in the base layout's units and scaled as the root scales the screens.
void AdStandIn::lay_out()
{
    const QQuickItem *parent = parentItem();
    if (!parent)
        return;
    // Comes first, as the scale below is computed from this item's own size.
    setSize(parent->size());
    const double s = MainScreen::scale_for(size());
    const double width = UiTokens::PANEL_WIDTH_DIALOG * s;
    const double margin = UiTokens::SPACE_L * s;
    const double button_h = UiTokens::BUTTON_HEIGHT * s;
    const double title_h = UiTokens::FONT_HEADING * 1.6 * s;
    // The panel holds its texts and buttons and no more, so a short text leaves no hole above them.
    QFont font = QGuiApplication::font();
    // Qt refuses a pixel size of zero or less, which a tiny window's scale would round down to.
    font.setPixelSize(std::max(1, int(UiTokens::FONT_BODY * s)));
    const double text_width = width - 2 * margin;
    // The height of 1e6 is as good as unlimited, so only the width wraps the text. Font, width and
    // wrap flag must match those in paint(), or the measured height will not fit the drawn text.
    const double body_h = std::ceil(QFontMetricsF(font)
                                        .boundingRect(QRectF(0, 0, text_width, 1e6), Qt::AlignHCenter | Qt::TextWordWrap,
                                                      _body->property("text").toString())
                                        .height());
    const bool form = _sdk && look_of(_sdk->showing()).form;
    const int button_rows = form ? 2 : 1;
    // With margin m, title t, body b and button h, an ad's panel is t + b + h + 4m high and a
    // form's t + b + 2h + 5m. A changed gap below needs the same change here.
    const double height = margin + title_h + margin + body_h + button_rows * (margin + button_h) + margin;
    _panel = QRectF((this->width() - width) / 2, (this->height() - height) / 2, width, height);
    const QRectF inner = _panel.adjusted(margin, margin, -margin, -margin);
    _title->setPosition(inner.topLeft());
    _title->setSize({inner.width(), title_h});
    _body->setPosition({inner.left(), _title->y() + _title->height() + margin});
    _body->setSize({inner.width(), body_h});
    // Buttons are placed upwards from the bottom edge; the sum above leaves exactly one margin
    // between the body and the topmost one.
    _refuse->setPosition({inner.left(), inner.bottom() - button_h});
    _refuse->setSize({inner.width(), button_h});
    _consent->setPosition({inner.left(), _refuse->y() - margin - button_h});
    _consent->setSize({inner.width(), button_h});
    // The close button shares the refusal's rectangle, which works because the two are never
    // visible together.
    _close->setPosition(_refuse->position());
    _close->setSize(_refuse->size());
    // A new text can leave the geometry as it was, so the repaint is asked for explicitly.
    update();
}

void AdStandIn::paint(QPainter *painter)
{
    const double s = MainScreen::scale_for(size());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(boundingRect(), UiTokens::with_alpha(UiTokens::BG, UiTokens::SHADE_OVERLAY));
    painter->setPen(QPen(UiTokens::CYAN, 3 * s));
    painter->setBrush(UiTokens::SURFACE);
    painter->drawRoundedRect(_panel, UiTokens::RADIUS * s, UiTokens::RADIUS * s);

    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, int(UiTokens::FONT_HEADING * s)));
    painter->setFont(font);
    painter->setPen(UiTokens::TEXT);
    painter->drawText(QRectF(_title->position(), _title->size()), Qt::AlignHCenter | Qt::AlignVCenter,
                      _title->property("text").toString());
    font.setPixelSize(std::max(1, int(UiTokens::FONT_BODY * s)));
    painter->setFont(font);
    painter->setPen(UiTokens::TEXT_MUTED);
    painter->drawText(QRectF(_body->position(), _body->size()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                      _body->property("text").toString());
    for (const QQuickItem *button : buttons()) {
        if (!button->isVisible())
            continue;
        const QRectF box(button->position(), button->size());
        const bool main = button != _refuse;
        // The refusal is an answer as good as consent: outlined in the accent, never greyed out.
        const double edge = 3 * s;
        painter->setPen(main ? QPen(Qt::NoPen) : QPen(UiTokens::CYAN, edge));
        painter->setBrush(main ? UiTokens::CYAN : UiTokens::SURFACE);
        // A pen is centred on its path, so the outline is drawn half its width further in: at
        // scale 1 the 3-unit edge moves in by 1.5 and stays inside the button's box.
        painter->drawRoundedRect(main ? box : box.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2),
                                 UiTokens::RADIUS * s, UiTokens::RADIUS * s);
        painter->setPen(main ? UiTokens::TEXT_ON_ACCENT : UiTokens::TEXT);
        painter->drawText(box, Qt::AlignCenter, button->property("text").toString());
    }
}

// Returns whether the gesture was used up. A hidden panel returns false and leaves it to others.
bool AdStandIn::answer_back()
{
    if (!_sdk || !isVisible())
        return false;
    if (look_of(_sdk->showing()).form)
        _sdk->answer_form(false);
    else
        _sdk->close_ad();
    return true;
}

// Only the place of release counts, not where the press began. A release outside the visible
// buttons does nothing.
void AdStandIn::released_at(QPointF at)
{
    if (!_sdk)
        return;
    for (QQuickItem *button : buttons()) {
        if (!button->isVisible() || !QRectF(button->position(), button->size()).contains(at))
            continue;
        if (button == _close)
            _sdk->close_ad();
        else
            _sdk->answer_form(button == _consent);
        // The answer may change what shows before it returns. Going on could then hit the close
        // button, which lies exactly where the refusal was.
        return;
    }
}

void AdStandIn::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press brings the matching release to this item and keeps the press from the
    // screens underneath.
    event->accept();
}

void AdStandIn::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    released_at(event->position());
}

void AdStandIn::touchEvent(QTouchEvent *event)
{
    event->accept();
    for (const QEventPoint &point : event->points()) {
        if (point.state() == QEventPoint::Released)
            released_at(point.position());
    }
}

} // namespace zk
