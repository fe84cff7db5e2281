#pragma once

#include "ui/drawn_item.h"

#include <QColor>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <array>

class QPainter;

namespace zk {

// The player's face: a coloured disc with eyes, a mouth and an extra.
struct AvatarFace
{
    enum class Eyes { DOT, HAPPY, COOL, WINK };
    enum class Mouth { SMILE, GRIN, OPEN, TONGUE };
    enum class Extra { NONE, CHEEKS, CROWN, BOLT };
    Eyes eyes;
    Mouth mouth;
    Extra extra;
};

// Avatar `index` (held within the twelve faces) filling the circle inscribed in `rect`; with
// `ring`, a white ring 2 inside the edge marks the chosen avatar and the face shrinks by 7.
void paint_avatar(QPainter &painter, const QRectF &rect, int index, bool ring);

// A display-only avatar face; its implicit size is a square of 96.
class Avatar : public zk::DrawnItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index READ index WRITE set_index NOTIFY index_changed)
    Q_PROPERTY(bool ring READ ring WRITE set_ring NOTIFY ring_changed)

public:
    static constexpr double DEFAULT_SIZE = 96;
    static const std::array<QColor, 6> COLORS;
    static const std::array<AvatarFace, 12> FACES;

    explicit Avatar(QQuickItem *parent = nullptr);

    static int clamped_index(int index);
    static QColor disc_color(int index);
    // Yellow, except on a yellow disc, where it is orange.
    static QColor crown_color(int index);

    int index() const { return _index; }
    void set_index(int index);
    bool ring() const { return _ring; }
    void set_ring(bool ring);

    void paint(QPainter *painter) override;

signals:
    void index_changed();
    void ring_changed();

private:
    int _index = 0;
    bool _ring = false;
};

} // namespace zk
