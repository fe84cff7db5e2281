#pragma once

#include "platform/simulated_ad_sdk.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace zk {

// What the simulated ad network shows in the window while it waits for the player: its consent
// or privacy form with a button to consent and one to refuse, or an ad with a button that closes
// it. It covers the whole window and takes every touch while it shows. Parts: `StandInTitle` and
// `StandInBody` (their texts as `text`), `ConsentButton`, `RefuseButton`, `CloseAdButton`.
class AdStandIn : public QQuickPaintedItem
{
    Q_OBJECT

public:
    AdStandIn(SimulatedAdSdk &sdk, QQuickItem *parent);

    void paint(QPainter *painter) override;
    // The back gesture while the panel shows: a form is refused, an ad closed, as on a phone.
    bool answer_back();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    void follow_sdk();
    void lay_out();
    // The player's press ends on `at`, in this item's coordinates.
    void released_at(QPointF at);
    QQuickItem *make_part(const QString &name);
    QList<QQuickItem *> buttons() const;

    QPointer<SimulatedAdSdk> _sdk;
    QQuickItem *_title;
    QQuickItem *_body;
    QQuickItem *_consent;
    QQuickItem *_refuse;
    QQuickItem *_close;
    QRectF _panel;
};

} // namespace zk
