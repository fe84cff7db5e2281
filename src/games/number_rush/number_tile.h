#pragma once

#include "games/number_rush/number_tile_paint.h"
#include "ui/scaled_painted_item.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zk {

// One numbered tile of the Number Rush grid. It takes no input of its own (the board finds the
// tile under a press by its cell); it pops when tapped right and flashes and shakes when tapped
// wrong. The pop and the shake only scale and turn the item, and the flash fades two layers
// painted once over it, so no step of an animation paints anything. The animations advance
// with the board's frames.
class NumberTile : public ScaledPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The board creates its tiles.")
    Q_PROPERTY(int number READ number WRITE set_number NOTIFY number_changed)
    Q_PROPERTY(QString label READ label WRITE set_label NOTIFY label_changed)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY color_changed)
    Q_PROPERTY(bool mirror READ mirror WRITE set_mirror NOTIFY mirror_changed)
    Q_PROPERTY(bool keep_lit READ keep_lit WRITE set_keep_lit NOTIFY keep_lit_changed)
    Q_PROPERTY(bool done READ is_done NOTIFY done_changed)

public:
    static constexpr double POP_SCALE = 1.12;
    static constexpr double POP_SECONDS = 0.15;
    static constexpr double FLASH_SECONDS = 0.4;
    static constexpr double SHAKE_STEP_SECONDS = 0.05;
    // The angles the shake turns to, one step each.
    static constexpr double SHAKE_ANGLES[] = {-4.0, 4.0, -2.4, 0.0};
    static constexpr int SHAKE_STEPS = 4;

    explicit NumberTile(QQuickItem *parent = nullptr);

    int number() const { return _number; }
    void set_number(int number);
    QString label() const { return _label; }
    void set_label(const QString &label);
    QColor color() const { return _color; }
    void set_color(const QColor &color);
    bool mirror() const { return _mirror; }
    void set_mirror(bool mirror);
    bool keep_lit() const { return _keep_lit; }
    void set_keep_lit(bool keep_lit);
    bool is_done() const { return _done; }
    double wrong_flash() const { return _wrong_flash; }

    // A correct tap: done, and a pop from 1.12 back to 1.0 with an overshoot.
    void mark_done();
    // A wrong tap: a flash toward the wrong colour fading over 0.4 s, and a shake beside it.
    void flash_wrong();
    // Moves the running animations on; answers whether any is still running.
    bool advance(double delta);
    bool is_animating() const { return is_popping() || is_flashing() || is_shaking(); }
    bool is_popping() const { return _pop_time >= 0.0; }
    bool is_flashing() const { return _flash_time >= 0.0; }
    bool is_shaking() const { return _shake_time >= 0.0; }

    // What the tile shows now, the flash included, as paint_number_tile draws it.
    NumberTileLook look() const;
    // What the tile item itself paints: its look without the flash, which its layers add.
    NumberTileLook base_look() const;
    // The box inside the tile, in the tile's own coordinates.
    QRectF box() const;
    void paint(QPainter *painter) override;

signals:
    void number_changed();
    void label_changed();
    void color_changed();
    void mirror_changed();
    void keep_lit_changed();
    void done_changed();

protected:
    // The size on screen without the tile's own pop and shake, which are scene-graph transforms.
    QSize wanted_texture_size() const override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &new_geometry, const QRectF &old_geometry) override;

private:
    void stop_tween();
    void repaint_all();
    void set_flash(double flash);

    int _number = 0;
    QString _label;
    QColor _color;
    bool _mirror = false;
    bool _keep_lit = false;
    bool _done = false;
    double _wrong_flash = 0.0;
    // Seconds into the running pop, flash or shake; negative when it is not running. The pop and
    // the flash share one slot: starting one stops the other.
    double _pop_time = -1.0;
    double _flash_time = -1.0;
    double _shake_time = -1.0;
    double _shake_from = 0.0;
    QFont _font;
    class TileLayer *_flash_box = nullptr;
    class TileLayer *_flash_border = nullptr;
};

} // namespace zk
