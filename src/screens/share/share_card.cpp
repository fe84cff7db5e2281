/*
 * Lays out a finished round as a centred column of title, score panel, challenge and footer, each
 * an Item carrying its size, its paint closure and its texts. setup() copies the round's values
 * into members; texts(), content_bounds() and paint() each rebuild the items from them, so they
 * agree without a cached layout. Sizes are known before anything is painted, which lets the column
 * be centred and scaled as a whole. The closures for the icon and the stars capture `this`, so
 * items must not outlive the card.
 */
#include "screens/share/share_card.h"

#include "core/game_record.h"
#include "core/game_registry.h"
#include "core/record.h"
#include "core/round_result.h"
#include "screens/share/card_text.h"
#include "screens/share/share_card_paint.h"
#include "services/share_manager.h"
#include "ui/game_accent.h"
#include "ui/game_icon.h"
#include "ui/paint_styled_box.h"
#include "ui/star_row.h"
#include "ui/ui_tokens.h"

#include <QPainter>

#include <algorithm>
#include <functional>

namespace zk {

using T = UiTokens;

// One block of a vertical stack: its size and how to draw it into the box it is given.
struct ShareCard::Item
{
    qreal width = 0;
    qreal height = 0;
    std::function<void(QPainter &, const QRectF &)> paint;
    // The texts it draws.
    QStringList texts;
};

namespace {

// 1080 - 2 * 80 = 920 wide; the height below is 1080 - 2 * 50 = 980.
constexpr qreal COLUMN_WIDTH = ShareCard::SIZE - 2 * ShareCard::INSET_X;
constexpr qreal COLUMN_HEIGHT = ShareCard::SIZE - 2 * ShareCard::INSET_Y;
constexpr qreal PANEL_PADDING_X = 48;
constexpr qreal PANEL_PADDING_TOP = 32;
constexpr qreal PANEL_PADDING_BOTTOM = 36;
constexpr qreal PANEL_GAP = 4;
constexpr qreal ICON_SIZE = 72;
constexpr qreal ROW_GAP = 20;
constexpr qreal STAR_SIZE = 64;
constexpr qreal STAR_GAP = 16;

// The item type is a template parameter because ShareCard::Item is private and cannot be named by
// a free function.
template<typename ItemT>
qreal stack_height(const QList<ItemT> &items, qreal gap)
{
    qreal height = 0;
    for (const ItemT &item : items)
        height += item.height;
    // n items have n - 1 gaps; the max keeps an empty list from adding a negative one.
    return height + gap * std::max<qsizetype>(0, items.size() - 1);
}

template<typename ItemT>
void paint_stack(QPainter &painter, const QList<ItemT> &items, qreal left, qreal top, qreal width, qreal gap)
{
    qreal y = top;
    for (const ItemT &item : items) {
        // An item wider than the column is narrowed to it; others keep their width and are
        // centred, so 500 in 920 starts 210 from the left.
        const qreal item_width = std::min(item.width, width);
        item.paint(painter, QRectF(left + (width - item_width) / 2, y, item_width, item.height));
        y += item.height + gap;
    }
}

BoxStyle panel_style()
{
    BoxStyle box;
    box.fill = T::with_alpha(T::BG, 0.9);
    box.set_radius_all(56);
    box.set_border_all(4);
    box.border_color = T::PINK;
    box.shadow_color = T::with_alpha(T::PINK, 0.45);
    box.shadow_size = 40;
    return box;
}

} // namespace

ShareCard::ShareCard(LabelStyle badge)
    : _badge_style(std::move(badge))
{
}

void ShareCard::setup(const QString &game_id, const QVariantMap &result, bool has_store_link)
{
    _game_id = game_id;
    // An id the registry does not list is not looked up; title and accent are then read from an
    // empty map.
    const bool known = GameRegistry::ids().contains(game_id);
    const QVariantMap game = known ? GameRegistry::get_game(game_id) : QVariantMap();
    _title = record::get_text(game, game_key::TITLE);
    _accent = accent_of(game);
    // A level above zero makes the panel show the level line and the stars, and drop the badge.
    _level = int(record::get_int(result, round_key::LEVEL));
    // Clamped because the row painted from it has exactly three places.
    _stars = int(std::clamp<qint64>(record::get_int(result, round_key::STARS), 0, 3));
    _value = record::get_text(result, round_key::VALUE_TEXT);
    _unit = record::get_text(result, round_key::UNIT_TEXT);
    _detail = record::get_text(result, round_key::DETAIL_TEXT);
    _badge = record::get_text(result, round_key::BADGE);
    _nickname = record::get_text(result, round_key::NICKNAME);
    _has_store_link = has_store_link;
}

QString ShareCard::challenge_text() const
{
    return _nickname.isEmpty() ? ShareManager::CHALLENGE_QUESTION : QStringLiteral("Can you beat %1?").arg(_nickname);
}

QString ShareCard::footer_text() const
{
    return _has_store_link ? QStringLiteral("Get ZORP KIX! free on Google Play")
                           : QStringLiteral("Tiny challenges. Big bragging rights.");
}

ShareCard::Item ShareCard::score_panel() const
{
    const qreal inner = COLUMN_WIDTH - 2 * PANEL_PADDING_X;
    QList<Item> rows;
    const auto text_item = [inner](const CardText &text) {
        const CardText fitted = text.fitted(inner);
        // A wrapping row claims the full inner width so that its lines centre in it; a single line
        // claims just its own width. The closure holds a copy of the fitted text, as it runs after
        // this function has returned.
        return Item{std::min(inner, fitted.wrap ? inner : fitted.natural_width()), fitted.height(inner),
                    [fitted](QPainter &p, const QRectF &box) { paint_card_text(p, box, fitted); }, {fitted.text}};
    };

    // The game's icon and title side by side, the title shrunk if the pair is too wide.
    const CardText title =
        CardText::make(_title, 52, _accent, false).fitted(inner - ICON_SIZE - ROW_GAP);
    // The inner width is 920 - 2 * 48 = 824, which leaves the title 824 - 72 - 20 = 732 beside the
    // icon and the gap.
    const qreal title_width = title.natural_width();
    const qreal row_height = std::max(ICON_SIZE, title.height(inner));
    rows << Item{ICON_SIZE + ROW_GAP + title_width, row_height,
                 [this, title, title_width, row_height](QPainter &p, const QRectF &box) {
                     paint_game_icon(p, QRectF(box.left(), box.top() + (row_height - ICON_SIZE) / 2, ICON_SIZE, ICON_SIZE),
                                     _game_id, _accent, T::TEXT_ON_ACCENT);
                     // The extra unit of width gives slack for rounding in a box otherwise exactly
                     // as wide as the text.
                     const qreal text_height = title.height(title_width + 1);
                     paint_card_text(p, QRectF(box.left() + ICON_SIZE + ROW_GAP, box.top() + (row_height - text_height) / 2,
                                               title_width + 1, text_height), title);
                 },
                 {_title}};

    if (is_level()) {
        rows << text_item(CardText::make(QStringLiteral("LEVEL %1").arg(_level), 40, T::TEXT_MUTED, false));
        const qreal stars_width = 3 * STAR_SIZE + 2 * STAR_GAP;
        rows << Item{stars_width, STAR_SIZE, [this](QPainter &p, const QRectF &box) {
                         paint_star_row(p, box, 3, _stars, STAR_SIZE, STAR_GAP, T::YELLOW, StarRow::DEFAULT_EMPTY_COLOR);
                     },
                     {}};
    }
    rows << text_item(CardText::make(_value, 180, T::YELLOW, false).shadowed(T::with_alpha(Qt::black, 0.35), {0, 10}));
    rows << text_item(CardText::make(_unit, 48, T::TEXT, true));
    if (!_detail.isEmpty())
        rows << text_item(CardText::make(_detail, 38, T::TEXT_MUTED, true));
    if (shows_badge()) {
        const BoxStyle pill = _badge_style.background;
        const qreal pad_x = pill.margin_left + pill.margin_right;
        const qreal pad_y = pill.margin_top + pill.margin_bottom;
        // The pill's margins come off the width first, so that text plus margins stays within the
        // panel's inner width.
        const CardText badge = CardText::make(_badge, 46, T::TEXT_ON_ACCENT, false).fitted(inner - pad_x);
        const qreal width = badge.natural_width() + pad_x;
        const qreal height = badge.height(inner) + pad_y;
        rows << Item{width, height, [pill, badge](QPainter &p, const QRectF &box) {
                         paint_styled_box(p, box, pill);
                         paint_card_text(p, box.adjusted(pill.margin_left, pill.margin_top, -pill.margin_right,
                                                         -pill.margin_bottom),
                                         badge);
                     },
                     {badge.text}};
    }

    const qreal height = PANEL_PADDING_TOP + stack_height(rows, PANEL_GAP) + PANEL_PADDING_BOTTOM;
    QStringList texts;
    for (const Item &row : rows)
        texts << row.texts;
    // The panel is itself one item of the outer column; its closure keeps a copy of the rows and
    // stacks them once its box is known.
    return Item{COLUMN_WIDTH, height,
                [rows, inner](QPainter &p, const QRectF &box) {
                    paint_styled_box(p, box, panel_style());
                    paint_stack(p, rows, box.left() + PANEL_PADDING_X, box.top() + PANEL_PADDING_TOP, inner, PANEL_GAP);
                },
                texts};
}

QList<ShareCard::Item> ShareCard::column_items() const
{
    QList<Item> items = column_items(false);
    // The wrapped challenge is tried first and gives way to the one-line form when the column
    // exceeds 980. The result may still be too tall, which content_bounds() answers by scaling.
    if (stack_height(items, GAP) > COLUMN_HEIGHT)
        items = column_items(true);
    return items;
}

QList<ShareCard::Item> ShareCard::column_items(bool challenge_on_one_line) const
{
    QList<Item> items;
    const CardText title_measure = CardText::make(QStringLiteral("ZORP KIX!"), 104, T::TEXT, false).fitted(COLUMN_WIDTH);
    const QFont title_font = title_measure.font;
    // The extra 8 leaves room for the shadow, which paint_card_title() draws 8 lower. That
    // function sets its own colours, so only the fitted font is passed on.
    items << Item{title_measure.natural_width(), title_measure.height(COLUMN_WIDTH) + 8,
                  [title_font](QPainter &p, const QRectF &box) { paint_card_title(p, box, title_font); },
                  {QStringLiteral("ZORP KIX!")}};
    items << score_panel();
    const auto text_item = [](const CardText &text) {
        const CardText fitted = text.fitted(COLUMN_WIDTH);
        return Item{COLUMN_WIDTH, fitted.height(COLUMN_WIDTH),
                    [fitted](QPainter &p, const QRectF &box) { paint_card_text(p, box, fitted); }, {fitted.text}};
    };
    items << text_item(CardText::make(challenge_text(), 80, T::TEXT, !challenge_on_one_line)
                           .shadowed(T::with_alpha(Qt::black, 0.3), {0, 8}));
    items << text_item(CardText::make(footer_text(), 36, T::with_alpha(Qt::white, 0.9), true));
    return items;
}

QStringList ShareCard::texts() const
{
    QStringList texts;
    for (const Item &item : column_items())
        texts << item.texts;
    // An empty value or unit still has a row of zero height, but is no text the card shows.
    texts.removeAll(QString());
    return texts;
}

QRectF ShareCard::content_bounds() const
{
    const QList<Item> items = column_items();
    const qreal natural = stack_height(items, GAP);
    // A column taller than the card is drawn smaller about the card's centre, so it stays inside.
    const qreal scale = natural > COLUMN_HEIGHT ? COLUMN_HEIGHT / natural : 1.0;
    const qreal height = natural * scale;
    return QRectF(INSET_X + COLUMN_WIDTH * (1 - scale) / 2, INSET_Y + (COLUMN_HEIGHT - height) / 2,
                  COLUMN_WIDTH * scale, height);
}

void ShareCard::paint(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Painted before the column's transform is set, so it covers the full square whatever the
    // scale.
    paint_card_background(painter, QSizeF(SIZE, SIZE));

    const QList<Item> items = column_items();
    const QRectF bounds = content_bounds();
    // The bounds are COLUMN_WIDTH times the scale, so dividing gives it back. Translating before
    // scaling keeps the offset in card units, and the items are then laid out from 0, 0 at their
    // natural size.
    const qreal scale = bounds.width() / COLUMN_WIDTH;
    painter.translate(bounds.topLeft());
    painter.scale(scale, scale);
    paint_stack(painter, items, 0, 0, COLUMN_WIDTH, GAP);
    painter.restore();
}

QImage ShareCard::render() const
{
    QImage image(SIZE, SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter);
    // The painter must let go of the image before it is handed out.
    painter.end();
    return image;
}

} // namespace zk
