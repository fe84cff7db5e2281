/*
 * Pins down the colours, sizes and box shapes that zk::build_theme() hands out, together with the
 * colour helpers and the choice of a game's accent. The functions at the top flatten parts of a
 * BoxStyle into short strings, so one table cell can describe a whole box and a mismatch shows
 * which part moved. Most tests fetch a variation name and expected texts from their _data slot,
 * build a theme and compare. For the bar, panels and text field the work is turned round: the data
 * slot builds the theme and formats the actual strings, and the test only compares them.
 */
#include "core/game_registry.h"
#include "ui/game_accent.h"
#include "ui/theme.h"
#include "ui/ui_tokens.h"

#include "../support/color_text.h"

#include <QTest>

using zk::BoxStyle;
using zk::Theme;
using zk::UiTokens;

namespace {

// Lists the widths as left, top, right, bottom, the same order as margins(), so "1 1 1 1" is a one
// pixel border all round.
QString sides(const BoxStyle &box)
{
    return QStringLiteral("%1 %2 %3 %4").arg(box.border_left).arg(box.border_top).arg(box.border_right).arg(box.border_bottom);
}

// Goes clockwise from the top left corner, unlike sides() and margins(), which start at the left
// side.
QString corners(const BoxStyle &box)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(box.radius_top_left)
        .arg(box.radius_top_right)
        .arg(box.radius_bottom_right)
        .arg(box.radius_bottom_left);
}

QString margins(const BoxStyle &box)
{
    return QStringLiteral("%1 %2 %3 %4").arg(box.margin_left).arg(box.margin_top).arg(box.margin_right).arg(box.margin_bottom);
}

QString glow(const BoxStyle &box)
{
    // Size alone decides whether there is a glow; a shadow colour left set on a box of size 0
    // still reads "none". Otherwise the text looks like "#7300E5FF 6 at 0,0".
    if (box.shadow_size == 0)
        return QStringLiteral("none");
    return QStringLiteral("%1 %2 at %3,%4")
        .arg(hex(box.shadow_color))
        .arg(box.shadow_size)
        .arg(box.shadow_offset.x())
        .arg(box.shadow_offset.y());
}

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void colour_operations_data()
    {
        QTest::addColumn<QColor>("actual");
        QTest::addColumn<QString>("expected");
        // Each channel moves 20% of its way to 255: in #00E5FF, 0 becomes 51 (33), 229 becomes
        // 234.2 (EA) and 255 stays. The string literals arrive in the QString column because QTest
        // turns a const char pointer into a QString.
        QTest::newRow("cyan lightened by 20%") << UiTokens::lightened(UiTokens::CYAN, 0.2) << "#FF33EAFF";
        QTest::newRow("green lightened by 20%") << UiTokens::lightened(UiTokens::GREEN, 0.2) << "#FF61FF43";
        QTest::newRow("pink lightened by 20%") << UiTokens::lightened(UiTokens::PINK, 0.2) << "#FFFF55DE";
        QTest::newRow("surface darkened by 15%") << UiTokens::darkened(UiTokens::SURFACE, 0.15) << "#FF101024";
        QTest::newRow("surface darkened by 30%") << UiTokens::darkened(UiTokens::SURFACE, 0.3) << "#FF0D0D1D";
        // Darkening scales each channel and rounds to the nearest step: 229 * 0.85 is 194.65,
        // giving 195 (C3), and 255 * 0.85 is 216.75, giving 217 (D9). Truncation would fail this
        // row.
        QTest::newRow("cyan darkened by 15%") << UiTokens::darkened(UiTokens::CYAN, 0.15) << "#FF00C3D9";
        QTest::newRow("green darkened by 15%") << UiTokens::darkened(UiTokens::GREEN, 0.15) << "#FF30D911";
        QTest::newRow("pink darkened by 15%") << UiTokens::darkened(UiTokens::PINK, 0.15) << "#FFD925B6";
        // An opacity of 0.5 is 127.5 of 255, rounded to 128 (80). The colour channels must match
        // the opaque rows above, so only alpha may differ.
        QTest::newRow("lightening keeps opacity")
            << UiTokens::lightened(UiTokens::with_alpha(UiTokens::CYAN, 0.5), 0.2) << "#8033EAFF";
        QTest::newRow("darkening keeps opacity")
            << UiTokens::darkened(UiTokens::with_alpha(UiTokens::SURFACE, 0.5), 0.3) << "#800D0D1D";
        QTest::newRow("white stays white when lightened") << UiTokens::lightened(Qt::white, 0.2) << "#FFFFFFFF";
        // 0.45 * 255 is 114.75, which rounds to 115, or 73 in hex. The same 73 prefix appears in
        // the glow colours of the buttons and pills further down.
        QTest::newRow("colour at 45%") << UiTokens::with_alpha(UiTokens::CYAN, 0.45) << "#7300E5FF";
        QTest::newRow("opacity above one is full") << UiTokens::with_alpha(UiTokens::CYAN, 3.0) << "#FF00E5FF";
        // The expected side is computed from the other token instead of written out, so this row
        // ties the two tokens together whatever their value.
        QTest::newRow("text on accent is the backdrop colour") << UiTokens::TEXT_ON_ACCENT << hex(UiTokens::BG);
    }

    void colour_operations()
    {
        QFETCH(QColor, actual);
        QFETCH(QString, expected);
        QCOMPARE(hex(actual), expected);
    }

    // Every screen turns a game record into its colour the same way, with one fallback.
    void game_accents_data()
    {
        QTest::addColumn<QVariantMap>("game");
        QTest::addColumn<QColor>("expected");
        // The first three rows read real registry records by id, so changing a game's accent there
        // changes the result here. Green and orange show that the record is used, since cyan is
        // also the fallback.
        QTest::newRow("fast tap") << zk::GameRegistry::get_game("fast_tap") << UiTokens::CYAN;
        QTest::newRow("reaction test") << zk::GameRegistry::get_game("reaction_test") << UiTokens::GREEN;
        QTest::newRow("number rush") << zk::GameRegistry::get_game("number_rush") << UiTokens::ORANGE;
        QTest::newRow("lower-case hex") << QVariantMap{{"accent", "#ff2bd6"}} << UiTokens::PINK;
        QTest::newRow("no record") << QVariantMap() << UiTokens::CYAN;
        QTest::newRow("empty accent") << QVariantMap{{"accent", ""}} << UiTokens::CYAN;
        // Five hex digits fit none of the forms Qt parses, such as #RGB, #RRGGBB or #AARRGGBB, so
        // the fallback applies. The number in the next row names no colour even when read as text.
        QTest::newRow("accent that is no colour") << QVariantMap{{"accent", "#12345"}} << UiTokens::CYAN;
        QTest::newRow("accent of another type") << QVariantMap{{"accent", 42}} << UiTokens::CYAN;
    }

    void game_accents()
    {
        QFETCH(QVariantMap, game);
        QFETCH(QColor, expected);
        QCOMPARE(hex(zk::accent_of(game)), hex(expected));
    }

    void label_variations_data()
    {
        QTest::addColumn<QString>("variation");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("pill");

        // In the outline column this stands for a label without glow, and in the pill column for
        // one without background.
        const QString none = QStringLiteral("none");
        QTest::newRow("plain label") << "Label" << 30 << "#FFF8F8FF" << none << none;
        // Both an empty and an unknown name must give exactly the values of "Label", so a mistyped
        // variation shows up as ordinary text, not as an error.
        QTest::newRow("no variation is the plain label") << "" << 30 << "#FFF8F8FF" << none << none;
        QTest::newRow("unknown variation is the plain label") << "NoSuchLabel" << 30 << "#FFF8F8FF" << none << none;
        QTest::newRow("title") << "TitleLabel" << 84 << "#FFFFE600" << "#B3FFE600" << none;
        QTest::newRow("screen title") << "ScreenTitleLabel" << 60 << "#FFF8F8FF" << none << none;
        QTest::newRow("heading") << "HeadingLabel" << 40 << "#FFF8F8FF" << none << none;
        QTest::newRow("muted") << "MutedLabel" << 30 << "#FF9B9DC6" << none << none;
        QTest::newRow("accent") << "AccentLabel" << 40 << "#FF00E5FF" << "#B300E5FF" << none;
        QTest::newRow("score") << "ScoreLabel" << 150 << "#FFFFE600" << "#B3FFE600" << none;
        // Here the outline colour differs from the text colour, whereas the other glowing labels
        // use their own text colour with alpha B3, which is 179 of 255 or about 70%.
        QTest::newRow("big text glows in cyan") << "BigLabel" << 140 << "#FFF8F8FF" << "#B300E5FF" << none;
        // A pill text reads as fill, corner radii after "r", margins after "m" and then the glow,
        // in the format that label_variations() assembles.
        QTest::newRow("badge on the pink pill")
            << "BadgeLabel" << 40 << "#FF07070F" << none << "#FFFF2BD6 r 48 48 48 48 m 40 10 40 10 glow #73FF2BD6 14 at 0,0";
        QTest::newRow("new best on a yellow pill with its own margins")
            << "NewBestLabel" << 30 << "#FF07070F" << none << "#FFFFE600 r 48 48 48 48 m 28 6 28 6 glow #73FFE600 14 at 0,0";
    }

    void label_variations()
    {
        QFETCH(QString, variation);
        QFETCH(int, size);
        QFETCH(QString, color);
        QFETCH(QString, outline);
        QFETCH(QString, pill);

        const auto theme = zk::build_theme();
        const zk::LabelStyle label = theme->label(variation);
        QCOMPARE(label.font_size, size);
        QCOMPARE(hex(label.color), color);
        // The outline colour varies by row, but its width of 8 and the half-opaque black shadow 5
        // pixels below are the same for each glowing label. Without a glow those fields are not
        // looked at.
        if (outline == QLatin1String("none")) {
            QVERIFY(!label.has_glow);
        } else {
            QVERIFY(label.has_glow);
            QCOMPARE(hex(label.outline_color), outline);
            QCOMPARE(label.outline_size, 8);
            QCOMPARE(hex(label.shadow_color), QStringLiteral("#80000000"));
            QCOMPARE(label.shadow_offset, QPointF(0, 5));
        }
        const BoxStyle &box = label.background;
        // The background is formatted only when the label claims one, so the contents of an unused
        // box cannot fail a row.
        const QString actual_pill =
            label.has_background ? QStringLiteral("%1 r %2 m %3 glow %4").arg(hex(box.fill), corners(box), margins(box), glow(box))
                                 : QStringLiteral("none");
        QCOMPARE(actual_pill, pill);
    }

    void button_looks_data()
    {
        QTest::addColumn<QString>("variation");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("hover");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("glows");
        QTest::addColumn<QString>("shape");

        // Three colours for normal, hover and pressed, in that order: the border is about 70%
        // opaque at rest and fully opaque in the other two states.
        const QString cyan_edges = QStringLiteral("#B300E5FF #FF00E5FF #FF00E5FF");
        // Joined with a bar because each glow text contains spaces itself.
        const QString cyan_glows = QStringLiteral("#7300E5FF 6 at 0,0|#7300E5FF 6 at 0,0|#7300E5FF 6 at 0,0");
        QTest::newRow("plain button") << "Button" << "#FF13132A" << "#FF1E1E40" << "#FF101024" << "#FFF8F8FF" << 30
                                      << cyan_edges << cyan_glows << "r 20 20 20 20 b 2 2 2 2";
        QTest::newRow("unknown variation is the plain button")
            << "NoSuchButton" << "#FF13132A" << "#FF1E1E40" << "#FF101024" << "#FFF8F8FF" << 30 << cyan_edges
            << cyan_glows << "r 20 20 20 20 b 2 2 2 2";
        // Hover and pressed repeat results from colour_operations_data(): cyan lightened by 20%
        // and darkened by 15%. The toggle and share buttons follow the same pattern with green and
        // pink, so changing one of these accents moves all three fills.
        QTest::newRow("primary") << "PrimaryButton" << "#FF00E5FF" << "#FF33EAFF" << "#FF00C3D9" << "#FF07070F" << 40
                                 << "none none none"
                                 << "#7300E5FF 14 at 0,0|#7300E5FF 14 at 0,0|#7300E5FF 14 at 0,0" << "r 20 20 20 20 b 0 0 0 0";
        QTest::newRow("toggle on") << "ToggleOn" << "#FF39FF14" << "#FF61FF43" << "#FF30D911" << "#FF07070F" << 30
                                   << "none none none"
                                   << "#7339FF14 14 at 0,0|#7339FF14 14 at 0,0|#7339FF14 14 at 0,0" << "r 20 20 20 20 b 0 0 0 0";
        QTest::newRow("share") << "ShareButton" << "#FFFF2BD6" << "#FFFF55DE" << "#FFD925B6" << "#FF07070F" << 40
                               << "none none none"
                               << "#73FF2BD6 14 at 0,0|#73FF2BD6 14 at 0,0|#73FF2BD6 14 at 0,0" << "r 20 20 20 20 b 0 0 0 0";
        // Apart from radius 28 and border width 3, each value equals the plain button's.
        QTest::newRow("game card is rounder with a thicker edge")
            << "GameCard" << "#FF13132A" << "#FF1E1E40" << "#FF101024" << "#FFF8F8FF" << 30 << cyan_edges << cyan_glows
            << "r 28 28 28 28 b 3 3 3 3";
    }

    void button_looks()
    {
        QFETCH(QString, variation);
        QFETCH(QString, normal);
        QFETCH(QString, hover);
        QFETCH(QString, pressed);
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(QString, edges);
        QFETCH(QString, glows);
        QFETCH(QString, shape);

        const auto theme = zk::build_theme();
        const zk::ButtonStyle look = theme->button(variation);
        QCOMPARE(hex(look.normal.fill), normal);
        QCOMPARE(hex(look.hover.fill), hover);
        QCOMPARE(hex(look.pressed.fill), pressed);

        QStringList edge_colours, glow_texts;
        // The order of this list must match the order of the edges and glows columns. Shape and
        // margins are compared inside the loop, as all three states have to agree on them;
        // otherwise a button's outline or content would shift on hover or press.
        for (const BoxStyle &box : {look.normal, look.hover, look.pressed}) {
            // The left width stands for the whole border, whose four sides the shape check below
            // compares. A colour without width draws nothing, so it reads "none".
            edge_colours << (box.border_left > 0 ? hex(box.border_color) : QStringLiteral("none"));
            glow_texts << glow(box);
            QCOMPARE(QStringLiteral("r %1 b %2").arg(corners(box), sides(box)), shape);
            QCOMPARE(margins(box), QStringLiteral("32 16 32 16"));
        }
        QCOMPARE(edge_colours.join(' '), edges);
        QCOMPARE(glow_texts.join('|'), glows);

        // Every variation shares the disabled box and the focus frame.
        QCOMPARE(hex(look.disabled.fill), QStringLiteral("#FF0D0D1D"));
        QCOMPARE(sides(look.disabled), QStringLiteral("1 1 1 1"));
        // The muted text colour #9B9DC6 with alpha 4D, 77 of 255 or about 30%.
        QCOMPARE(hex(look.disabled.border_color), QStringLiteral("#4D9B9DC6"));
        QCOMPARE(glow(look.disabled), QStringLiteral("none"));
        // Only alpha matters here: the focus frame must have no fill, or it would cover the button
        // it is drawn with.
        QCOMPARE(look.focus.fill.alpha(), 0);
        QCOMPARE(sides(look.focus), QStringLiteral("4 4 4 4"));
        QCOMPARE(hex(look.focus.border_color), QStringLiteral("#FFFFE600"));

        // Text and icon share one colour in all of these states, so a variation's text column has
        // a single value. Only the disabled colour differs, and it is the same for each variation.
        for (const QColor &colour : {look.font_color, look.font_hover_color, look.font_pressed_color,
                                     look.font_hover_pressed_color, look.font_focus_color, look.icon_color})
            QCOMPARE(hex(colour), text);
        QCOMPARE(hex(look.font_disabled_color), QStringLiteral("#FF9B9DC6"));
        QCOMPARE(look.font_size, size);
    }

    void button_state_selection_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("text");
        // PrimaryButton has a distinct fill for each state, so the fill alone tells which box was
        // picked. The rows fix the precedence: disabled first, then pressed, then hovered, then
        // normal.
        QTest::newRow("normal") << true << false << false << "#FF00E5FF" << "#FF07070F";
        QTest::newRow("hovered") << true << false << true << "#FF33EAFF" << "#FF07070F";
        QTest::newRow("pressed wins over hover") << true << true << true << "#FF00C3D9" << "#FF07070F";
        QTest::newRow("disabled wins over pressed") << false << true << true << "#FF0D0D1D" << "#FF9B9DC6";
    }

    void button_state_selection()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, pressed);
        QFETCH(bool, hovered);
        QFETCH(QString, fill);
        QFETCH(QString, text);
        // The theme is a temporary that ends with this statement; the style is kept as a value of
        // its own for the two checks.
        const zk::ButtonStyle look = zk::build_theme()->button(QStringLiteral("PrimaryButton"));
        QCOMPARE(hex(look.box_for(enabled, pressed, hovered).fill), fill);
        // The fourth argument stays false in each row, so only the first three flags are varied
        // here.
        QCOMPARE(hex(look.text_color_for(enabled, pressed, hovered, false)), text);
    }

    void other_looks_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // One theme serves all rows. It may go away when this slot returns, because the rows hold
        // finished strings.
        const auto theme = zk::build_theme();
        const zk::ProgressBarStyle bar = theme->progress_bar();
        const zk::TextFieldStyle field = theme->text_field();
        const BoxStyle card = theme->panel(QStringLiteral("CardPanel"));
        const BoxStyle plain = theme->panel(QString());

        QTest::newRow("default text size") << QString::number(theme->default_font_size()) << "30";
        // Passing all strings to one arg() call replaces the markers in a single pass. That
        // overload takes strings only, which is why rows with a plain number chain a second arg()
        // or convert it first.
        QTest::newRow("bar track") << QStringLiteral("%1 r %2 m %3 b %4 %5 glow %6")
                                              .arg(hex(bar.track.fill), corners(bar.track), margins(bar.track),
                                                   sides(bar.track), hex(bar.track.border_color), glow(bar.track))
                                   << "#80000000 r 12 12 12 12 m 0 0 0 0 b 1 1 1 1 #5900E5FF glow none";
        // The fill has the track's radius of 12 and no margins, so its rounded ends match those of
        // the track. Only the fill glows.
        QTest::newRow("bar fill") << QStringLiteral("%1 r %2 m %3 b %4 glow %5")
                                             .arg(hex(bar.fill.fill), corners(bar.fill), margins(bar.fill),
                                                  sides(bar.fill), glow(bar.fill))
                                  << "#FF00E5FF r 12 12 12 12 m 0 0 0 0 b 0 0 0 0 glow #7300E5FF 8 at 0,0";
        QTest::newRow("bar text") << QStringLiteral("%1 %2").arg(hex(bar.font_color)).arg(bar.font_size)
                                  << "#FF07070F 22";
        QTest::newRow("card panel") << QStringLiteral("%1 r %2 m %3 b %4 %5 glow %6")
                                               .arg(hex(card.fill), corners(card), margins(card), sides(card),
                                                    hex(card.border_color), glow(card))
                                    << "#EB13132A r 20 20 20 20 m 28 20 28 20 b 1 1 1 1 #4000E5FF glow none";
        // An empty panel name gives a box with no fill, border or glow, unlike labels and buttons,
        // where an unknown name falls back to a visible style.
        QTest::newRow("plain panel draws nothing")
            << QStringLiteral("%1 b %2 glow %3").arg(plain.fill.alpha()).arg(sides(plain), glow(plain))
            << "0 b 0 0 0 0 glow none";
        QTest::newRow("text field") << QStringLiteral("%1 r %2 m %3 b %4 %5")
                                               .arg(hex(field.normal.fill), corners(field.normal), margins(field.normal),
                                                    sides(field.normal), hex(field.normal.border_color))
                                    << "#73000000 r 20 20 20 20 m 32 16 32 16 b 2 2 2 2 #8000E5FF";
        // Focus raises the edge from alpha 80 to FF; the fill and the 2 pixel width stay as in the
        // row above.
        QTest::newRow("focused text field only changes its edge")
            << QStringLiteral("%1 %2 %3").arg(hex(field.focus.border_color), hex(field.focus.fill), sides(field.focus))
            << "#FF00E5FF #73000000 2 2 2 2";
        QTest::newRow("text field colours")
            << QStringLiteral("%1 %2 %3").arg(hex(field.font_color), hex(field.placeholder_color), hex(field.caret_color))
            << "#FFF8F8FF #FF9B9DC6 #FF00E5FF";
    }

    void other_looks()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void each_build_is_a_new_theme()
    {
        const auto first = zk::build_theme();
        const auto second = zk::build_theme();
        // Both themes are alive at this point, so different addresses prove separate objects; a
        // freed theme's address could be reused.
        QVERIFY(first.get() != second.get());
        // Separate objects must still list the same names in the same order, and the plain label
        // has to come first in its list.
        QCOMPARE(first->button_variations(), second->button_variations());
        QCOMPARE(first->label_variations().first(), Theme::PLAIN_LABEL);
    }
};

QTEST_GUILESS_MAIN(TestTheme)
#include "test_theme.moc"
