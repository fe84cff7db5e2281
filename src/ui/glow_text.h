#pragma once

#include <QColor>
#include "ui/glow_text_cache.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QQuickItem>
#include <QRawFont>
#include <QTextOption>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QPainter;

namespace zk {

class GlowTextLayer;

// The glowing-text layer behind a label: a wide soft outline and a drop shadow of the label's
// text, laid out the way the label lays out its text over the same box.
class GlowText : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY text_changed)
    Q_PROPERTY(QFont font READ font WRITE set_font NOTIFY font_changed)
    Q_PROPERTY(QColor outline_color READ outline_color WRITE set_outline_color NOTIFY look_changed)
    Q_PROPERTY(int outline_size READ outline_size WRITE set_outline_size NOTIFY look_changed)
    Q_PROPERTY(QColor shadow_color READ shadow_color WRITE set_shadow_color NOTIFY look_changed)
    Q_PROPERTY(QPointF shadow_offset READ shadow_offset WRITE set_shadow_offset NOTIFY look_changed)
    Q_PROPERTY(int horizontal_alignment READ horizontal_alignment WRITE set_horizontal_alignment NOTIFY layout_changed)
    Q_PROPERTY(int vertical_alignment READ vertical_alignment WRITE set_vertical_alignment NOTIFY layout_changed)
    // A label's Text.WrapMode and Text.TextElideMode.
    Q_PROPERTY(int wrap_mode READ wrap_mode WRITE set_wrap_mode NOTIFY layout_changed)
    Q_PROPERTY(int elide READ elide WRITE set_elide NOTIFY layout_changed)
    // A label's Text.TextFormat; marked-up text glows along its plain characters.
    Q_PROPERTY(int text_format READ text_format WRITE set_text_format NOTIFY layout_changed)

public:
    explicit GlowText(QQuickItem *parent = nullptr);

    QString text() const { return _text; }
    void set_text(const QString &text);
    QFont font() const { return _font; }
    void set_font(const QFont &font);
    QColor outline_color() const { return _outline_color; }
    void set_outline_color(const QColor &color);
    int outline_size() const { return _outline_size; }
    void set_outline_size(int size);
    QColor shadow_color() const { return _shadow_color; }
    void set_shadow_color(const QColor &color);
    QPointF shadow_offset() const { return _shadow_offset; }
    void set_shadow_offset(const QPointF &offset);
    int horizontal_alignment() const { return _horizontal_alignment; }
    void set_horizontal_alignment(int alignment);
    int vertical_alignment() const { return _vertical_alignment; }
    void set_vertical_alignment(int alignment);
    int wrap_mode() const { return _wrap_mode; }
    void set_wrap_mode(int mode);
    int elide() const { return _elide; }
    void set_elide(int mode);
    int text_format() const { return _text_format; }
    void set_text_format(int format);

    // The characters a label shows for `text` in `format` (a Text.TextFormat value).
    static QString shown_text(const QString &text, int format);

    // One glyph of a laid-out text: its font, its index in that font, its origin and the colour
    // its characters are marked up in (invalid where the markup leaves them the label's colour).
    struct PlacedGlyph
    {
        QRawFont font;
        quint32 index = 0;
        QPointF origin;
        QColor color;
    };

    // A run of the shown characters that the markup colours.
    struct ColoredRun
    {
        int start = 0;
        int length = 0;
        QColor color;
    };
    // The runs of `text` in `format` that the markup gives a colour of their own, in the
    // positions of shown_text().
    static QList<ColoredRun> colored_runs(const QString &text, int format);

    // The glyphs of `text` laid out in `box` as a label would place them, each with the colour
    // of the run in `colors` it falls in.
    static QList<PlacedGlyph> laid_out_glyphs(const QString &text, const QFont &font, const QSizeF &box,
                                              int horizontal_alignment, int vertical_alignment,
                                              int wrap_mode = QTextOption::NoWrap, int elide = Qt::ElideNone,
                                              const QList<ColoredRun> &colors = {});
    // The glyph outlines of `text` laid out in `box` as a label would place them.
    static QPainterPath text_path(const QString &text, const QFont &font, const QSizeF &box, int horizontal_alignment,
                                  int vertical_alignment, int wrap_mode = QTextOption::NoWrap,
                                  int elide = Qt::ElideNone);

    // The outline fades from the text's edge outwards in this many rings of equal width, so it
    // reads as a glow of its colour instead of a band of that colour dimmed over the background.
    static constexpr int GLOW_RINGS = GlowTextCache::RINGS;

    // Paints the glow in this item's coordinates (its box at 0,0): the shadow, and the outline
    // over it, each ring and the shadow the union of its glyphs' masks from the shared cache.
    // Characters the markup colours glow in their own colour at the outline's opacity. Under a rotating or
    // shearing transform it strokes the whole text instead, with the same look.
    void paint_glow(QPainter &painter) const { paint_glow_inked(painter); }
    // What the glow's picture is kept under in the picture cache.
    QString picture_key() const;

signals:
    void text_changed();
    void font_changed();
    void look_changed();
    void layout_changed();

private:
    // paint_glow(), saying which device pixels it inked when it knows.
    std::optional<QRect> paint_glow_inked(QPainter &painter) const;
    void paint_glow_paths(QPainter &painter, const QList<PlacedGlyph> &glyphs) const;
    // The glow colour of a glyph marked up in `color`.
    QColor glow_color(const QColor &color) const;
    void refresh();

    QString _text;
    QFont _font;
    QColor _outline_color = Qt::transparent;
    int _outline_size = 0;
    QColor _shadow_color = Qt::transparent;
    QPointF _shadow_offset;
    int _horizontal_alignment = Qt::AlignLeft;
    int _vertical_alignment = Qt::AlignTop;
    int _wrap_mode = QTextOption::NoWrap;
    int _elide = Qt::ElideNone;
    // Text.PlainText: outside text is never read as markup unless a label opts in.
    int _text_format = 0;
    GlowTextLayer *_painter = nullptr;
};

} // namespace zk
