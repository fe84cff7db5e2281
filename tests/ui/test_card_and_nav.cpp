/*
 * Tests the game card and the bottom navigation bar together in one QML host, and the C++ helpers
 * behind them on their own. The tests that need the controls call build(), which fills in the
 * card's game and best text and the bar's active tab, then look up parts by object name and click
 * them. The box looks and the mapping from tab to requested screen are checked directly on
 * GameCardInfo, BottomNavTabs and AppState, without building the host.
 */
#include "ui/ui_modules.h"
#include "core/game_registry.h"
#include "services/app_state.h"
#include "services/feedback.h"
#include "ui/bottom_nav_tabs.h"
#include "ui/drawn_icon.h"
#include "ui/game_card_info.h"
#include "ui/game_icon.h"
#include "ui/theme.h"
#include "ui/ui_tokens.h"

#include "../support/color_text.h"
#include "../support/control_fixture.h"
#include "../support/item_input.h"
#include "../support/item_search.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace zk;

namespace {

// The object names "Card" and "Nav" are what build() and the tests search for, so they must change
// together with those lookups.
const QByteArray HOST = R"(
import QtQuick
import ZorpKix.Ui
Item {
    width: 1080; height: 900
    property alias card: card
    property alias nav: nav
    GameCard { id: card; objectName: "Card"; width: 1000; x: 40; y: 40 }
    BottomNav { id: nav; objectName: "Nav"; width: 1080; y: 700 }
}
)";

} // namespace

// The fixture owns the window and is replaced for every data row; _host only points at the item
// made in it and is null until build() has run.
class TestCardAndNav : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ControlFixture> _fix;
    QQuickItem *_host = nullptr;

    // The host with a card for `game_id` and a bar whose active tab is `active`, shown.
    void build(const QString &game_id, const QString &best_text, const QString &active)
    {
        _host = _fix->create(HOST, QUrl(), [&](QQuickItem &host) {
            auto *card = host.findChild<QObject *>(QStringLiteral("Card"));
            card->setProperty("game", GameRegistry::get_game(game_id));
            card->setProperty("best_text", best_text);
            host.findChild<QObject *>(QStringLiteral("Nav"))->setProperty("active", active);
        });
        QVERIFY(_host);
        QVERIFY(_fix->show());
    }

    // Searches below _host, so build() must come first. T narrows the result to a C++ type where a
    // test needs that type's own getters, as with DrawnIcon and GameIcon.
    template<typename T = QQuickItem>
    T *part(const QString &name) const
    {
        return find_item<T>(_host, name);
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        click_centre(&_fix->window, *item);
    }

private slots:
    void init()
    {
        _fix = std::make_unique<ControlFixture>(QSize(1080, 900));
    }

    void cleanup()
    {
        // Cleared before the fixture goes, so the pointer never outlives what it was made with.
        _host = nullptr;
        _fix.reset();
    }

    void card_texts_data()
    {
        QTest::addColumn<QString>("game_id");
        QTest::addColumn<QString>("best_text");
        QTest::addColumn<QString>("best_label");
        QTest::addColumn<QString>("accessible_name");
        // The accessible name is title, tagline and best label joined by ". ". The tagline keeps
        // its own mark, which gives "seconds?. Best: 42 taps".
        QTest::newRow("with a best") << "fast_tap" << "42 taps" << "Best: 42 taps"
                                     << "Fast Tap. How many taps in 10 seconds?. Best: 42 taps";
        // With no best text the label is a sentence of its own, not "Best: " with nothing after
        // it.
        QTest::newRow("without a best") << "reaction_test" << "" << "No classic best yet"
                                        << "Reaction Test. Wait for green, then tap!. No classic best yet";
    }

    void card_texts()
    {
        QFETCH(QString, game_id);
        QFETCH(QString, best_text);
        QFETCH(QString, best_label);
        QFETCH(QString, accessible_name);
        build(game_id, best_text, QStringLiteral("home"));
        // Title and tagline are compared with the registry, but the accessible name is spelled out
        // in the rows, so rewording a game there means changing its row here too.
        const QVariantMap game = GameRegistry::get_game(game_id);
        QCOMPARE(part(QStringLiteral("Title"))->property("text").toString(), game.value(QStringLiteral("title")).toString());
        QCOMPARE(part(QStringLiteral("Tagline"))->property("text").toString(), game.value(QStringLiteral("tagline")).toString());
        QCOMPARE(part(QStringLiteral("BestLabel"))->property("text").toString(), best_label);
        // The crown shows in both rows, with a best or without one.
        QVERIFY(part(QStringLiteral("Crown"))->isVisible());
        QCOMPARE(part<DrawnIcon>(QStringLiteral("Crown"))->color(), UiTokens::YELLOW);
        auto *card = part(QStringLiteral("Card"));
        // Accessible.name is an attached property, so it is read through QQmlProperty with the
        // card's own context, whose imports resolve the name Accessible.
        QCOMPARE(QQmlProperty(card, QStringLiteral("Accessible.name"), qmlContext(card)).read().toString(), accessible_name);
        for (const char *name : {"Title", "Tagline", "Icon", "IconHolder", "BestPill", "BestLabel", "Crown", "Chevron"})
            QVERIFY2(part(QString::fromLatin1(name)), name);
    }

    void card_icon_takes_the_accent()
    {
        build(QStringLiteral("number_rush"), QString(), QStringLiteral("home"));
        auto *icon = part<GameIcon>(QStringLiteral("Icon"));
        QVERIFY(icon);
        // The accent expected for number_rush. The disc takes it at 0.18 alpha, the symbol takes
        // it in full, and the number keeps the text colour meant for accents.
        const QColor accent(0xFF, 0x7A, 0x00);
        QCOMPARE(icon->game_id(), QStringLiteral("number_rush"));
        // Compared as hex text, which has 8 bits per channel, so finer rounding of the fractional
        // alpha does not matter.
        QCOMPARE(hex(icon->disc_color()), hex(UiTokens::with_alpha(accent, 0.18)));
        QCOMPARE(icon->symbol_color(), accent);
        QCOMPARE(icon->number_color(), UiTokens::TEXT_ON_ACCENT);
    }

    void card_boxes_per_state_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<double>("border_alpha");
        QTest::addColumn<double>("glow_alpha");
        QTest::newRow("normal") << false << false << 0.8 << 0.45;
        QTest::newRow("hover") << false << true << 1.0 << 0.7;
        // Pressed without hover, so this row shows that pressing alone gives the stronger border
        // and glow.
        QTest::newRow("pressed") << true << false << 1.0 << 0.7;
    }

    void card_boxes_per_state()
    {
        QFETCH(bool, pressed);
        QFETCH(bool, hovered);
        QFETCH(double, border_alpha);
        QFETCH(double, glow_alpha);
        GameCardInfo info;
        // The info object gets the theme's base look and the game before it is asked for a box.
        info.set_base_look(_fix->theme->button(QStringLiteral("GameCard")));
        info.setup(GameRegistry::get_game(QStringLiteral("reaction_test")));
        const BoxStyle box = info.box_for(pressed, hovered);
        const QColor green(0x39, 0xFF, 0x14);
        // A fully transparent fill: the card's box consists of its border and glow in the game's
        // colour, here green for reaction_test.
        QCOMPARE(box.fill.alpha(), 0);
        QCOMPARE(box.radius_top_left, 30);
        QCOMPARE(box.radius_bottom_right, 30);
        QCOMPARE(box.border_top, 3);
        QCOMPARE(box.border_left, 3);
        QCOMPARE(hex(box.border_color), hex(UiTokens::with_alpha(green, border_alpha)));
        QCOMPARE(hex(box.shadow_color), hex(UiTokens::with_alpha(green, glow_alpha)));
        QCOMPARE(box.shadow_size, UiTokens::GLOW_SIZE);
        // No offset, so the glow spreads evenly on all sides.
        QCOMPARE(box.shadow_offset, QPointF());
    }

    void pressing_the_card_chooses_its_game()
    {
        build(QStringLiteral("reaction_test"), QString(), QStringLiteral("home"));
        // The spy uses the string form of the signal because part() returns a plain QQuickItem,
        // which has no game_chosen member to point to.
        QSignalSpy chosen(part(QStringLiteral("Card")), SIGNAL(game_chosen(QString)));
        // Counted after build(), so that only sounds caused by the click enter the difference.
        const qsizetype plays_before = _fix->output.plays.size();
        click(part(QStringLiteral("Card")));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toString(), QStringLiteral("reaction_test"));
        QCOMPARE(_fix->output.plays.size() - plays_before, 1);
    }

    // The tab of the current screen is pink with its indicator and does not navigate; the others
    // are muted and each announces its own screen.
    void tabs_data()
    {
        QTest::addColumn<QString>("active");
        // One row per tab, so each tab takes its turn as the active one.
        for (const auto &tab : BottomNavTabs::TABS)
            QTest::newRow(tab.screen_id) << QString::fromLatin1(tab.screen_id);
    }

    void tabs()
    {
        QFETCH(QString, active);
        build(QStringLiteral("fast_tap"), QString(), active);
        auto *nav = part(QStringLiteral("Nav"));
        QSignalSpy chosen(nav, SIGNAL(tab_chosen(QString)));
        const qsizetype plays_before = _fix->output.plays.size();
        // Filled in the order the tabs are clicked, so the comparison at the end checks the order
        // of the announcements as well as their number. With "home" active, three ids are expected
        // while four clicks sound.
        QStringList expected;
        for (const auto &tab : BottomNavTabs::TABS) {
            const QString id = QString::fromLatin1(tab.screen_id);
            auto *button = part(QStringLiteral("Tab_") + id);
            QVERIFY2(button, qPrintable(id));
            QVERIFY(button->height() >= 104);
            QCOMPARE(button->property("text").toString(), QString::fromLatin1(tab.label));
            // Searched below this button and not below the host, since every tab has parts with
            // these same names.
            auto *icon = find_item<DrawnIcon>(button, QStringLiteral("TabIcon"));
            auto *indicator = find_item<QQuickItem>(button, QStringLiteral("TabIndicator"));
            QCOMPARE(icon->kind(), QString::fromLatin1(tab.icon));
            QCOMPARE(icon->color(), id == active ? UiTokens::PINK : UiTokens::TEXT_MUTED);
            QCOMPARE(indicator->isVisible(), id == active);
            click(button);
            if (id != active)
                expected << id;
        }
        QStringList announced;
        for (const QList<QVariant> &args : chosen)
            announced << args.first().toString();
        QCOMPARE(announced, expected);
        // Every tab clicks, the active one too.
        QCOMPARE(_fix->output.plays.size() - plays_before, 4);
    }

    void each_tab_requests_its_screen_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("params");
        QTest::newRow("home") << "home" << "home" << QVariantMap();
        // The one tab whose request carries a parameter; the other rows expect an empty map.
        QTest::newRow("leaderboards: the default board") << "leaderboards" << "leaderboards"
                                                         << QVariantMap{{QStringLiteral("game_id"), QString()}};
        QTest::newRow("stats") << "stats" << "stats" << QVariantMap();
        QTest::newRow("profile") << "profile" << "profile" << QVariantMap();
    }

    void each_tab_requests_its_screen()
    {
        QFETCH(QString, tab);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, params);
        AppState app_state([](const QString &, int) { return true; });
        // Whatever was opened before, the leaderboards tab asks for the default board.
        app_state.open_leaderboards(GameRegistry::NUMBER_RUSH);
        // Attached after the board above was opened, so a request made by that call is not
        // counted. If the tab reused that board, its id would turn up in the parameters compared
        // below.
        QSignalSpy requested(&app_state, &AppState::screen_requested);
        QVERIFY(BottomNavTabs::open_tab(app_state, tab));
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).toString(), screen);
        QCOMPARE(requested.first().at(1).toMap(), params);
    }

    void no_tab_no_request()
    {
        AppState app_state([](const QString &, int) { return true; });
        QSignalSpy requested(&app_state, &AppState::screen_requested);
        // "settings" is not the id of a tab: open_tab() must report false and request nothing.
        QVERIFY(!BottomNavTabs::open_tab(app_state, QStringLiteral("settings")));
        QCOMPARE(requested.count(), 0);
    }
};

QTEST_MAIN(TestCardAndNav)
#include "test_card_and_nav.moc"
