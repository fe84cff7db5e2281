#include "screens/share/share_card.h"
#include "screens/share/share_card_paint.h"
#include "ui/theme.h"
#include "ui/ui_tokens.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

using zk::ShareCard;
using zk::ShareCardColors;
using zk::UiTokens;

namespace {

const QVariantMap CLASSIC{{"level", 0}, {"value_text", "57"}, {"unit_text", "taps in 10 seconds"},
                          {"badge", "Lightning Fingers"}, {"stars", 3}};
const QVariantMap LEVEL{{"level", 7}, {"stars", 2}, {"value_text", "243"}, {"unit_text", "ms average of 3"},
                        {"detail_text", "251 · 238 · 240 ms"}, {"badge", "Quick"}};
// The longest nickname of the widest letters, and a level result with a long detail line.
const QVariantMap WORST{{"level", 20}, {"stars", 3}, {"value_text", "1000"}, {"unit_text", "points"},
                        {"detail_text", "Time 59.99 s · 9999 misses · counting down · letters and mirrored tiles all round"},
                        {"nickname", "WWWWWWWWWWWWWWWW"}};

bool close_to(const QColor &a, const QColor &b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor over(const QColor &below, const QColor &color, double alpha, int times)
{
    double r = below.redF(), g = below.greenF(), b = below.blueF();
    for (int i = 0; i < times; ++i) {
        r += (color.redF() - r) * alpha;
        g += (color.greenF() - g) * alpha;
        b += (color.blueF() - b) * alpha;
    }
    return QColor::fromRgbF(float(r), float(g), float(b));
}

// Pixels of `image` within `tolerance` of `color`.
int count_near(const QImage &image, const QColor &color, int tolerance = 24)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += close_to(image.pixelColor(x, y), color, tolerance);
    return count;
}

// Pixels that differ by more than the few levels that glyph edges vary by from one drawing to the next.
int differing_pixels(const QImage &a, const QImage &b, int tolerance = 32)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += !close_to(a.pixelColor(x, y), b.pixelColor(x, y), tolerance);
    return count;
}

} // namespace

class TestShareCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<zk::Theme> _theme;

    ShareCard card(const QString &game, const QVariantMap &record, bool store = false) const
    {
        ShareCard made(_theme->label("BadgeLabel"));
        made.setup(game, record, store);
        return made;
    }

private slots:
    void initTestCase()
    {
        // The app's typeface, so text measures here as it does in the app.
        const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        QVERIFY2(id >= 0, "Quicksand Bold is missing: run tools/install-deps.sh");
        QFont font(QFontDatabase::applicationFontFamilies(id).first());
        font.setBold(true);
        QGuiApplication::setFont(font);
        _theme = zk::build_theme();
    }

    void texts_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<bool>("store");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("stars");
        QTest::addColumn<bool>("badge");

        QTest::newRow("classic: badge pill, no level line, no stars")
            << "fast_tap" << CLASSIC << true
            << QStringList{"ZORP KIX!", "Fast Tap", "57", "taps in 10 seconds", "Lightning Fingers",
                           "Can you beat my score?", "Get ZORP KIX! free on Google Play"}
            << false << true;
        QTest::newRow("level: level line and stars, never the badge")
            << "reaction_test" << LEVEL << false
            << QStringList{"ZORP KIX!", "Reaction Test", "LEVEL 7", "243", "ms average of 3", "251 · 238 · 240 ms",
                           "Can you beat my score?", "Tiny challenges. Big bragging rights."}
            << true << false;
        QTest::newRow("nickname: the challenge names the player")
            << "number_rush" << QVariantMap{{"value_text", "812"}, {"unit_text", "points"}, {"nickname", "Ace"}} << false
            << QStringList{"ZORP KIX!", "Number Rush", "812", "points", "Can you beat Ace?",
                           "Tiny challenges. Big bragging rights."}
            << false << false;
    }

    void texts()
    {
        QFETCH(QString, game);
        QFETCH(QVariantMap, record);
        QFETCH(bool, store);
        QFETCH(QStringList, texts);
        QFETCH(bool, stars);
        QFETCH(bool, badge);
        const ShareCard made = card(game, record, store);
        QCOMPARE(made.texts(), texts);
        QCOMPARE(made.shows_stars(), stars);
        QCOMPARE(made.shows_badge(), badge);
    }

    void badge_pill_is_drawn_only_after_classic_play()
    {
        QVariantMap plain = CLASSIC;
        plain.remove("badge");
        const int pill = count_near(card("fast_tap", CLASSIC).render(), UiTokens::PINK)
                       - count_near(card("fast_tap", plain).render(), UiTokens::PINK);
        QVERIFY2(pill > 15000, qPrintable(QString::number(pill)));

        QVariantMap level_plain = LEVEL;
        level_plain.remove("badge");
        // The first text drawn at a new size comes out a few pixels apart from every later one
        // (the font engine fills its glyph cache), so both are compared after a first drawing.
        card("reaction_test", LEVEL).render();
        QCOMPARE(differing_pixels(card("reaction_test", LEVEL).render(), card("reaction_test", level_plain).render()), 0);
    }

    void stars_are_drawn_lit_as_earned_only_on_levels()
    {
        QVariantMap none = LEVEL;
        none["stars"] = 0;
        QVariantMap all = LEVEL;
        all["stars"] = 3;
        const int lit = count_near(card("reaction_test", all).render(), UiTokens::YELLOW, 8)
                      - count_near(card("reaction_test", none).render(), UiTokens::YELLOW, 8);
        // Three stars of size 64 cover a few thousand pixels.
        QVERIFY2(lit > 2000, qPrintable(QString::number(lit)));

        QVariantMap classic_none = CLASSIC;
        classic_none["stars"] = 0;
        QCOMPARE(differing_pixels(card("fast_tap", CLASSIC).render(), card("fast_tap", classic_none).render()), 0);
    }

    void corners_show_the_gradient_under_the_glows()
    {
        const QImage image = card("fast_tap", CLASSIC).render();
        QCOMPARE(image.size(), QSize(1080, 1080));
        // Neither glow reaches the top-left and bottom-right corners; the pink one covers the
        // top-right corner with 8 of its 12 circles, the cyan one the bottom-left with 9.
        QVERIFY(close_to(image.pixelColor(0, 0), ShareCardColors::GRADIENT_TOP_LEFT));
        QVERIFY(close_to(image.pixelColor(1079, 1079), ShareCardColors::GRADIENT_BOTTOM_RIGHT));
        // Each circle's opacity is stored in eight bits and rounds a little at every layer.
        QVERIFY(close_to(image.pixelColor(1079, 0), over(ShareCardColors::GRADIENT_MIDDLE, UiTokens::PINK, 0.02, 8), 6));
        QVERIFY(close_to(image.pixelColor(0, 1079), over(ShareCardColors::GRADIENT_MIDDLE, UiTokens::CYAN, 0.018, 9), 6));
        // All twelve circles there would be well off.
        QVERIFY(!close_to(image.pixelColor(1079, 0), over(ShareCardColors::GRADIENT_MIDDLE, UiTokens::PINK, 0.02, 12), 6));
    }

    // Only a column too tall for the square is drawn smaller; everyday cards keep their size.
    void ordinary_cards_keep_their_full_size_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<bool>("store");
        QTest::newRow("classic") << "fast_tap" << CLASSIC << false;
        QTest::newRow("classic with the store link") << "fast_tap" << CLASSIC << true;
        QTest::newRow("level") << "reaction_test" << LEVEL << false;
        QVariantMap named = CLASSIC;
        named["nickname"] = "Zed";
        QTest::newRow("classic with a nickname") << "number_rush" << named << true;
    }

    void ordinary_cards_keep_their_full_size()
    {
        QFETCH(QString, game);
        QFETCH(QVariantMap, record);
        QFETCH(bool, store);
        QCOMPARE(card(game, record, store).content_bounds().width(), 1080 - 2 * ShareCard::INSET_X);
    }

    void worst_case_stays_inside_the_square()
    {
        const ShareCard worst = card("number_rush", WORST, true);
        const QRectF inside(ShareCard::INSET_X, ShareCard::INSET_Y, 1080 - 2 * ShareCard::INSET_X,
                            1080 - 2 * ShareCard::INSET_Y);
        QVERIFY(inside.contains(worst.content_bounds().adjusted(1, 1, -1, -1)));

        // Nothing but the backdrop in a band along the edges: no text ran out of the column.
        QImage backdrop(1080, 1080, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&backdrop);
            zk::paint_card_background(painter, QSizeF(1080, 1080));
        }
        const QImage image = worst.render();
        constexpr int BAND = 30;
        const QImage inner_only = [&] {
            QImage copy = image;
            QPainter painter(&copy);
            painter.drawImage(QRect(BAND, BAND, 1080 - 2 * BAND, 1080 - 2 * BAND), backdrop,
                              QRect(BAND, BAND, 1080 - 2 * BAND, 1080 - 2 * BAND));
            return copy;
        }();
        QCOMPARE(differing_pixels(inner_only, backdrop, 0), 0);
    }

    void worst_case_nickname_is_shrunk_not_cut()
    {
        const ShareCard worst = card("number_rush", WORST, true);
        QVERIFY(worst.texts().contains("Can you beat WWWWWWWWWWWWWWWW?"));
    }
};

QTEST_MAIN(TestShareCard)
#include "test_share_card.moc"
