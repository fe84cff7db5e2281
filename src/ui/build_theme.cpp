/*
 * Builds the whole theme in code from the shared tokens and hands its ownership to the caller. The
 * helpers each create or change one style value, and a look is made by stacking them: base_box
 * gives the shape, then add_border and add_glow write its edge and shadow. The last write to a
 * field wins, so adjustments to a radius, margin or border have to come after the helper that
 * first sets it.
 */
#include "ui/theme.h"
#include "ui/ui_tokens.h"

namespace zk {

namespace {

using T = UiTokens;

// Starts without border or shadow, so a caller adds only what sets its box apart from the shared
// radius and margins.
BoxStyle base_box(const QColor &fill)
{
    BoxStyle box;
    box.fill = fill;
    box.set_radius_all(T::RADIUS);
    box.set_margins(32, 16, 32, 16);
    box.anti_aliased = true;
    return box;
}

// Replaces any shadow the box already had. With a zero offset the glow spreads evenly, and its
// size is then exactly what BoxStyle::bleed reports.
void add_glow(BoxStyle &box, const QColor &color, int size = T::GLOW_SIZE)
{
    box.shadow_color = T::with_alpha(color, 0.45);
    box.shadow_size = size;
    box.shadow_offset = QPointF(0, 0);
}

void add_border(BoxStyle &box, int width, const QColor &color)
{
    box.set_border_all(width);
    box.border_color = color;
}

LabelStyle label_variation(int size, const QColor &color)
{
    LabelStyle label;
    label.font_size = size;
    label.color = color;
    return label;
}

// Works on its own copy of the label, so calls can be nested. The glow colour goes into the
// outline fields, while the shadow stays black and sits 5 below the text.
LabelStyle glowing(LabelStyle label, const QColor &glow)
{
    label.has_glow = true;
    label.outline_color = T::with_alpha(glow, 0.7);
    label.outline_size = 8;
    label.shadow_color = T::with_alpha(Qt::black, 0.5);
    label.shadow_offset = QPointF(0, 5);
    return label;
}

LabelStyle with_pill(LabelStyle label, const BoxStyle &pill)
{
    label.has_background = true;
    label.background = pill;
    return label;
}

// The default edge is an invalid QColor, which selects the borderless look: a glow of GLOW_SIZE in
// the base colour. A valid edge gives a border 2 wide and a smaller glow of 6, both in the edge
// colour.
ButtonStyle button_look(const QColor &base, const QColor &hover, const QColor &text, int font_size,
                        const QColor &edge = QColor())
{
    ButtonStyle look;
    look.normal = base_box(base);
    look.hover = base_box(hover);
    look.pressed = base_box(T::darkened(base, 0.15));
    if (edge.isValid()) {
        // Only the resting border is faded, to 0.7, so hovering or pressing brings the edge to its
        // full colour.
        add_border(look.normal, 2, T::with_alpha(edge, 0.7));
        add_border(look.hover, 2, edge);
        add_border(look.pressed, 2, edge);
        for (BoxStyle *box : {&look.normal, &look.hover, &look.pressed})
            add_glow(*box, edge, 6);
    } else {
        for (BoxStyle *box : {&look.normal, &look.hover, &look.pressed})
            add_glow(*box, base);
    }

    // Takes nothing from base or edge and gets no glow, so the button variations share one
    // disabled box.
    look.disabled = base_box(T::darkened(T::SURFACE, 0.3));
    add_border(look.disabled, 1, T::with_alpha(T::TEXT_MUTED, 0.3));

    // The transparent fill draws nothing, which leaves just a yellow frame and keeps whatever lies
    // beneath it visible.
    look.focus = base_box(Qt::transparent);
    add_border(look.focus, 4, T::YELLOW);

    // One text colour serves each enabled state, so text_color_for gives a different answer only
    // for a disabled button.
    look.font_color = look.font_hover_color = look.font_pressed_color = text;
    look.font_hover_pressed_color = look.font_focus_color = text;
    look.font_disabled_color = T::TEXT_MUTED;
    look.icon_color = text;
    look.font_size = font_size;
    return look;
}

} // namespace

std::unique_ptr<Theme> build_theme()
{
    auto theme = std::make_unique<Theme>();
    theme->set_default_font_size(T::FONT_BODY);

    theme->set_label(Theme::PLAIN_LABEL, label_variation(T::FONT_BODY, T::TEXT));
    theme->set_label(QStringLiteral("TitleLabel"), glowing(label_variation(T::FONT_TITLE, T::YELLOW), T::YELLOW));
    theme->set_label(QStringLiteral("ScreenTitleLabel"), label_variation(T::FONT_SCREEN_TITLE, T::TEXT));
    theme->set_label(QStringLiteral("HeadingLabel"), label_variation(T::FONT_HEADING, T::TEXT));
    theme->set_label(QStringLiteral("MutedLabel"), label_variation(T::FONT_BODY, T::TEXT_MUTED));
    theme->set_label(QStringLiteral("AccentLabel"), glowing(label_variation(T::FONT_HEADING, T::CYAN), T::CYAN));
    theme->set_label(QStringLiteral("ScoreLabel"), glowing(label_variation(T::FONT_SCORE, T::YELLOW), T::YELLOW));
    theme->set_label(QStringLiteral("BigLabel"), glowing(label_variation(T::FONT_BIG, T::TEXT), T::CYAN));

    BoxStyle badge_pill = base_box(T::PINK);
    badge_pill.set_radius_all(48);
    badge_pill.set_margins(40, 10, 40, 10);
    add_glow(badge_pill, T::PINK);
    theme->set_label(QStringLiteral("BadgeLabel"),
                     with_pill(label_variation(T::FONT_HEADING, T::TEXT_ON_ACCENT), badge_pill));

    // Copied to keep the badge's radius of 48. The glow has to be replaced along with the fill, or
    // a pink glow would stay around the yellow pill.
    BoxStyle new_best_pill = badge_pill;
    new_best_pill.fill = T::YELLOW;
    new_best_pill.set_margins(28, 6, 28, 6);
    add_glow(new_best_pill, T::YELLOW);
    theme->set_label(QStringLiteral("NewBestLabel"),
                     with_pill(label_variation(T::FONT_BODY, T::TEXT_ON_ACCENT), new_best_pill));

    theme->set_button(Theme::PLAIN_BUTTON, button_look(T::SURFACE, T::SURFACE_HI, T::TEXT, T::FONT_BODY, T::CYAN));
    theme->set_button(QStringLiteral("PrimaryButton"),
                      button_look(T::CYAN, T::lightened(T::CYAN, 0.2), T::TEXT_ON_ACCENT, T::FONT_HEADING));
    theme->set_button(QStringLiteral("ToggleOn"),
                      button_look(T::GREEN, T::lightened(T::GREEN, 0.2), T::TEXT_ON_ACCENT, T::FONT_BODY));
    theme->set_button(QStringLiteral("ShareButton"),
                      button_look(T::PINK, T::lightened(T::PINK, 0.2), T::TEXT_ON_ACCENT, T::FONT_HEADING));
    ButtonStyle game_card = button_look(T::SURFACE, T::SURFACE_HI, T::TEXT, T::FONT_BODY, T::CYAN);
    // Changes widths and corners only, so the cyan edge colours from button_look remain. The
    // disabled and focus boxes are left out and keep the shared radius and their borders of 1 and
    // 4.
    for (BoxStyle *box : {&game_card.normal, &game_card.hover, &game_card.pressed}) {
        box->set_radius_all(28);
        box->set_border_all(3);
    }
    theme->set_button(QStringLiteral("GameCard"), game_card);

    ProgressBarStyle bar;
    bar.track = base_box(T::with_alpha(Qt::black, 0.5));
    bar.track.set_radius_all(12);
    // Zero margins here and on the fill drop the 32 and 16 set by base_box, and the equal radius
    // of 12 lets the corners of both boxes match.
    bar.track.set_margins(0, 0, 0, 0);
    add_border(bar.track, 1, T::with_alpha(T::CYAN, 0.35));
    bar.fill = base_box(T::CYAN);
    bar.fill.set_radius_all(12);
    bar.fill.set_margins(0, 0, 0, 0);
    add_glow(bar.fill, T::CYAN, 8);
    bar.font_color = T::TEXT_ON_ACCENT;
    bar.font_size = 22;
    theme->set_progress_bar(bar);

    // A default box has a transparent fill and no border or shadow, so a plain panel draws
    // nothing.
    theme->set_panel(Theme::PLAIN_PANEL, BoxStyle());
    BoxStyle card_panel = base_box(T::with_alpha(T::SURFACE, 0.92));
    card_panel.set_margins(28, 20, 28, 20);
    add_border(card_panel, 1, T::with_alpha(T::CYAN, 0.25));
    theme->set_panel(QStringLiteral("CardPanel"), card_panel);

    TextFieldStyle field;
    field.normal = base_box(T::with_alpha(Qt::black, 0.45));
    add_border(field.normal, 2, T::with_alpha(T::CYAN, 0.5));
    // Copied after the border is added, so the focused field keeps its width of 2 and differs only
    // in going from half to full cyan.
    field.focus = field.normal;
    field.focus.border_color = T::CYAN;
    field.font_color = T::TEXT;
    field.placeholder_color = T::TEXT_MUTED;
    field.caret_color = T::CYAN;
    field.font_size = T::FONT_BODY;
    theme->set_text_field(field);

    return theme;
}

} // namespace zk
