#pragma once

#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zk {

// Base of every game board: the control the play screen configures, starts, pauses, resumes and
// listens to. A board runs its round by itself and speaks back only through `finished`, which the
// report helper emits at most once.
class GameBoard : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("GameBoard is the base of the game boards.")
    Q_PROPERTY(bool reported READ is_reported NOTIFY reported_changed)

public:
    explicit GameBoard(QQuickItem *parent = nullptr);

    // Stores the level config record; called once, before the board enters the display tree.
    Q_INVOKABLE virtual void configure(const QVariantMap &config);
    Q_INVOKABLE virtual void start();
    Q_INVOKABLE virtual void pause();
    Q_INVOKABLE virtual void resume();
    // Ends the round at once and reports unless that already happened.
    Q_INVOKABLE virtual void finish();
    Q_INVOKABLE virtual QVariantMap get_result() const;

    // Per-frame work with the frame's elapsed seconds.
    virtual void process(double delta);
    // Raw touches of the whole screen, in scene coordinates, stamped on the rounds' time source.
    virtual void touch_pressed(int finger, QPointF scene_pos, qint64 at_usec);
    virtual void touch_released(int finger, QPointF scene_pos, qint64 at_usec);
    // The platform took every finger away (a cancelled touch sequence).
    virtual void touch_cancelled();

    const QVariantMap &config() const { return _config; }
    bool is_reported() const { return _reported; }

signals:
    void finished(const QVariantMap &result);
    void reported_changed();

protected:
    // The one way a board reports: sets the reported flag and emits `finished` with
    // get_result(), or does nothing when the board has reported already. Answers whether it did.
    bool report();

private:
    QVariantMap _config;
    bool _reported = false;
};

} // namespace zk
