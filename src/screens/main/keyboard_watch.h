#pragma once

#include <QObject>

namespace zk {

// Watches one window for the way the player last acted: a key, or a touch or a click. A screen
// brought up by the keyboard shows where its focus starts; one brought up by a finger does not.
class KeyboardWatch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

    bool keyboard_in_use() const { return _keyboard; }

private:
    bool _keyboard = false;
};

} // namespace zk
