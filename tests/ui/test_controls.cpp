/*
 * Checks the look and behaviour of the basic controls: buttons, labels with their pill and glow,
 * the text field, the progress bar, the panel and the styled box. Most tests pass a QML snippet to
 * make(), then read properties of the control and of its named inner parts, sometimes after
 * changing state or sending input to the window. The text layout of the glow is also tested
 * directly through GlowText. The last two tests grab the window and compare pixels, so they depend
 * on make() placing the item at (20, 20).
 */
#include "ui/ui_modules.h"
#include "services/feedback.h"
#include "ui/box_style.h"
#include "ui/glow_text.h"
#include "ui/theme.h"
#include "ui/ui_tokens.h"

#include "../support/color_text.h"
#include "../support/control_fixture.h"
#include "../support/item_input.h"

#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include "ui/scaled_painted_item.h"
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

using zk::BoxStyle;
using zk::UiTokens;

// Every data row gets its own fixture and window from init(), so focus, hover and controls left by
// one row cannot reach the next.
class TestControls : public QObject
{
    Q_OBJECT

private:
    // Buttons sound through the Feedback service; these tests only look, with the sound off.
    std::unique_ptr<ControlFixture> _fix;
    QQuickItem *_root = nullptr;

    // Builds `qml` (one control, with import lines added) in the window at (20, 20).
    QQuickItem *make(const QByteArray &qml)
    {
        // The imports are put before the snippet, so a snippet holds just the object itself.
        QQuickItem *item =
            _fix->create("import QtQuick\nimport ZorpKix.Ui\n" + qml, QUrl(QStringLiteral("qrc:/test/Control.qml")));
        if (!item)
            return nullptr;
        // Tests that work with fixed scene coordinates count on this offset: a 200 by 100 button
        // has its centre at (120, 70).
        item->setPosition(QPointF(20, 20));
        // Keeps the QML engine's garbage collector from deleting the item while a test still holds
        // a plain pointer to it.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        return item;
    }

    // Finds a part by object name at any depth below the control, and gives null if there is none
    // of type T.
    template<typename T = QQuickItem>
    static T *part(QObject *control, const char *name)
    {
        return control->findChild<T *>(QString::fromLatin1(name));
    }

    static BoxStyle box_of(QObject *control, const char *name)
    {
        QObject *box = control->findChild<QObject *>(QString::fromLatin1(name));
        // A missing box gives a default BoxStyle, so the caller can compare fields without
        // checking for null first.
        return box ? box->property("style").value<BoxStyle>() : BoxStyle();
    }

    static QString text_color(QObject *button)
    {
        // The result reads #AARRGGBB, alpha first, as in the literals the tests compare it with.
        return hex(part(button, "ButtonText")->property("color").value<QColor>());
    }

private slots:
    void init()
    {
        _fix = std::make_unique<ControlFixture>(QSize(600, 400), false);
        // The window is shown while still empty; each test then adds its control to a live window.
        QVERIFY(_fix->show());
        _root = _fix->window.contentItem();
    }

    void cleanup()
    {
        _root = nullptr;
        _fix.reset();
    }

    void disabled_button_is_dark_and_muted_data()
    {
        QTest::addColumn<QString>("variation");
        QTest::addColumn<QString>("enabled_text");
        // The enabled colours differ, light on some variations and dark on others, so the shared
        // muted colour checked later must come from the disabled state and not from the variation.
        QTest::newRow("plain") << "Button" << "#FFF8F8FF";
        QTest::newRow("primary") << "PrimaryButton" << "#FF07070F";
        QTest::newRow("toggle on") << "ToggleOn" << "#FF07070F";
        QTest::newRow("share") << "ShareButton" << "#FF07070F";
        QTest::newRow("game card") << "GameCard" << "#FFF8F8FF";
    }

    void disabled_button_is_dark_and_muted()
    {
        QFETCH(QString, variation);
        QFETCH(QString, enabled_text);
        QQuickItem *button = make("ZkButton { text: \"Go\"; variation: \"" + variation.toUtf8() + "\" }");
        QVERIFY(button);
        QCOMPARE(text_color(button), enabled_text);

        // The same live button is disabled, so its text and box have to update without being built
        // again.
        button->setEnabled(false);
        QCOMPARE(text_color(button), hex(UiTokens::TEXT_MUTED));
        const BoxStyle box = box_of(button, "ButtonBox");
        QCOMPARE(hex(box.fill), QStringLiteral("#FF0D0D1D"));
        // A disabled button has no glow and only a thin edge.
        QCOMPARE(box.shadow_size, 0);
        QCOMPARE(box.border_left, 1);
    }

    void variation_picks_the_look()
    {
        QQuickItem *button = make("ZkButton { text: \"Start\" }");
        QVERIFY(button);
        QCOMPARE(hex(box_of(button, "ButtonBox").fill), hex(UiTokens::SURFACE));
        QCOMPARE(part(button, "ButtonText")->property("font").value<QFont>().pixelSize(), 30);

        // Changed on the existing button: fill, font size, text colour and padding must all
        // follow, the font going from 30 to 40 pixels.
        button->setProperty("variation", QStringLiteral("PrimaryButton"));
        QCOMPARE(hex(box_of(button, "ButtonBox").fill), hex(UiTokens::CYAN));
        QCOMPARE(part(button, "ButtonText")->property("font").value<QFont>().pixelSize(), 40);
        QCOMPARE(text_color(button), hex(UiTokens::TEXT_ON_ACCENT));
        QCOMPARE(button->property("leftPadding").toReal(), 32.0);
    }

    void hover_and_press_change_the_box()
    {
        QQuickItem *button = make("ZkButton { text: \"Tap\"; width: 200; height: 100 }");
        QVERIFY(button);
        QSignalSpy clicked(button, SIGNAL(clicked()));
        const QPoint centre = centre_in_scene(*button);

        QTest::mouseMove(&_fix->window, centre);
        // Hover may take a moment to arrive, so it is waited for. The box is read only once the
        // button reports it.
        QTRY_VERIFY(button->property("hovered").toBool());
        QCOMPARE(hex(box_of(button, "ButtonBox").fill), hex(UiTokens::SURFACE_HI));

        QTest::mousePress(&_fix->window, Qt::LeftButton, {}, centre);
        // The pointer is still over the button, so this also shows that the pressed look wins over
        // the hovered one.
        QCOMPARE(hex(box_of(button, "ButtonBox").fill), QStringLiteral("#FF101024"));
        QTest::mouseRelease(&_fix->window, Qt::LeftButton, {}, centre);
        QCOMPARE(clicked.count(), 1);
        // The release does not move the pointer, so the box goes back to the hovered fill and not
        // to the normal one.
        QCOMPARE(hex(box_of(button, "ButtonBox").fill), hex(UiTokens::SURFACE_HI));
    }

    void focus_frame_lies_over_the_state_box()
    {
        QQuickItem *button = make("ZkButton { text: \"Focus\"; variation: \"ShareButton\" }");
        QVERIFY(button);
        QQuickItem *frame = part(button, "FocusFrame");
        QVERIFY(frame);
        QVERIFY(!frame->isVisible());

        // The reason matters: Qt Quick Controls count Tab as keyboard focus and set visualFocus
        // for it, which the default reason of forceActiveFocus() would not do.
        button->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(frame->isVisible());
        QCOMPARE(hex(box_of(button, "FocusFrame").border_color), hex(UiTokens::YELLOW));
        QCOMPARE(box_of(button, "FocusFrame").border_top, 4);
        // Focus leaves the state box as it was. The frame is a separate item with a higher z, so
        // the pink fill stays visible under the yellow edge.
        QCOMPARE(hex(box_of(button, "ButtonBox").fill), hex(UiTokens::PINK));
        QVERIFY(frame->z() > part(button, "ButtonBox")->z());
    }

    void flat_button_draws_no_box()
    {
        QQuickItem *button = make("ZkButton { text: \"Home\"; flat: true }");
        QVERIFY(button);
        // The box is still there but hidden; the text keeps its normal colour.
        QVERIFY(!part(button, "ButtonBox")->isVisible());
        QCOMPARE(text_color(button), hex(UiTokens::TEXT));
    }

    void toggle_button_flips_on_each_click()
    {
        // The fixed size gives the clicks a known target. Two clicks take the button from off to
        // on and back to off.
        QQuickItem *button = make("ZkButton { text: \"OFF\"; checkable: true; width: 200; height: 100 }");
        QVERIFY(button);
        QTest::mouseClick(&_fix->window, Qt::LeftButton, {}, centre_in_scene(*button));
        QVERIFY(button->property("checked").toBool());
        QTest::mouseClick(&_fix->window, Qt::LeftButton, {}, centre_in_scene(*button));
        QVERIFY(!button->property("checked").toBool());
    }

    void accessible_name_follows_the_text_unless_set()
    {
        QQuickItem *plain = make("ZkButton { text: \"Play\" }");
        // The text is empty, so the name can come only from the explicit Accessible.name.
        QQuickItem *named = make("ZkButton { text: \"\"; Accessible.name: \"Avatar 3\" }");
        QVERIFY(plain && named);
        // The item's own context is needed to resolve the attached type Accessible.
        QCOMPARE(QQmlProperty::read(plain, QStringLiteral("Accessible.name"), qmlContext(plain)).toString(),
                 QStringLiteral("Play"));
        QCOMPARE(QQmlProperty::read(named, QStringLiteral("Accessible.name"), qmlContext(named)).toString(),
                 QStringLiteral("Avatar 3"));
    }

    void label_variations_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("pill");
        QTest::addColumn<bool>("glow");
        // Shows the margins of the pill: 40 for the badge, 28 for the new best label and 0 for the
        // labels without a pill.
        QTest::addColumn<int>("left_padding");
        QTest::newRow("plain") << QByteArray("ZkLabel { text: \"a\" }") << 30 << "#FFF8F8FF" << false << false << 0;
        QTest::newRow("title glows") << QByteArray("ZkLabel { text: \"a\"; variation: \"TitleLabel\" }") << 84
                                     << "#FFFFE600" << false << true << 0;
        QTest::newRow("badge sits on its pill") << QByteArray("ZkLabel { text: \"a\"; variation: \"BadgeLabel\" }")
                                                << 40 << "#FF07070F" << true << false << 40;
        QTest::newRow("new best pill has its own margins")
            << QByteArray("ZkLabel { text: \"a\"; variation: \"NewBestLabel\" }") << 30 << "#FF07070F" << true << false
            << 28;
        // Values set where the label is used win over those of its variation, for colour and font
        // size alike.
        QTest::newRow("screen overrides colour and size")
            << QByteArray("ZkLabel { text: \"a\"; variation: \"HeadingLabel\"; color: UiTokens.pink; font.pixelSize: 32 }")
            << 32 << "#FFFF2BD6" << false << false << 0;
        QTest::newRow("rich text glows too")
            << QByteArray("ZkLabel { text: \"<b>a</b>\"; textFormat: Text.RichText; variation: \"ScoreLabel\" }") << 150
            << "#FFFFE600" << false << true << 0;
    }

    void label_variations()
    {
        QFETCH(QByteArray, qml);
        QFETCH(int, size);
        QFETCH(QString, color);
        QFETCH(bool, pill);
        QFETCH(bool, glow);
        QFETCH(int, left_padding);
        QQuickItem *label = make(qml);
        QVERIFY(label);
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), size);
        QCOMPARE(hex(label->property("color").value<QColor>()), color);
        // Each label has both a pill and a glow item; the variation decides which of them is
        // visible.
        QCOMPARE(part(label, "LabelPill")->isVisible(), pill);
        QCOMPARE(part(label, "LabelGlow")->isVisible(), glow);
        QCOMPARE(label->property("leftPadding").toInt(), left_padding);
    }

    void glow_follows_the_shown_characters_data()
    {
        QTest::addColumn<QString>("text");
        // Passed as int because the formats come from two enums, Qt's and that of the QML Text
        // item, which share these values.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain text keeps its brackets") << "<b>a</b>" << int(Qt::PlainText) << "<b>a</b>";
        QTest::newRow("rich text loses its markup") << "<b>a</b>" << int(Qt::RichText) << "a";
        // 2 is the automatic format, where the text itself decides whether it is markup. Here the
        // font tags are dropped and the space between the two runs stays; the plain digits of the
        // last row pass through unchanged.
        QTest::newRow("coloured runs read as one line")
            << "<font color=\"#FFE600\">ZORP</font> <font color=\"#FF2BD6\">KIX!</font>" << 2 << "ZORP KIX!";
        QTest::newRow("automatic format without markup") << "1234" << 2 << "1234";
    }

    void glow_follows_the_shown_characters()
    {
        QFETCH(QString, text);
        QFETCH(int, format);
        QFETCH(QString, shown);
        QCOMPARE(zk::GlowText::shown_text(text, format), shown);
    }

    void glow_is_laid_out_like_the_label_data()
    {
        // Both directions travel in one value, and the test splits them with Qt's masks because
        // the label has a property for each.
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("centred") << int(Qt::AlignHCenter | Qt::AlignVCenter);
        QTest::newRow("right and bottom") << int(Qt::AlignRight | Qt::AlignBottom);
    }

    void glow_is_laid_out_like_the_label()
    {
        QFETCH(int, alignment);
        QQuickItem *label = make("ZkLabel { width: 600; height: 220; text: \"1234\"; variation: \"ScoreLabel\" }");
        QVERIFY(label);
        label->setProperty("horizontalAlignment", alignment & Qt::AlignHorizontal_Mask);
        label->setProperty("verticalAlignment", alignment & Qt::AlignVertical_Mask);
        QQuickItem *glow = part(label, "LabelGlow");
        QVERIFY(glow && glow->isVisible());
        const QFont font = label->property("font").value<QFont>();
        // Laid out with the glow's own size and alignment, so the test fails if these do not
        // follow the label. The bounding rectangle covers the drawn glyphs and not the text's box.
        const QRectF glyphs = zk::GlowText::text_path(QStringLiteral("1234"), font, glow->size(),
                                                      glow->property("horizontal_alignment").toInt(),
                                                      glow->property("vertical_alignment").toInt())
                                  .boundingRect();
        // Where the label places its text box.
        const qreal painted_width = label->property("contentWidth").toReal();
        const qreal painted_height = label->property("contentHeight").toReal();
        // Zero already fits left and top alignment, so only the other cases are computed. With a
        // glow 600 wide and a text 340 wide, centring gives left 130 and right alignment gives
        // 260.
        qreal left = 0, top = 0;
        if (alignment & Qt::AlignHCenter)
            left = (glow->width() - painted_width) / 2;
        else if (alignment & Qt::AlignRight)
            left = glow->width() - painted_width;
        if (alignment & Qt::AlignVCenter)
            top = (glow->height() - painted_height) / 2;
        else if (alignment & Qt::AlignBottom)
            top = glow->height() - painted_height;
        // Ink starts a side bearing into the text's box, wherever the box is placed.
        const QRectF at_origin = zk::GlowText::text_path(QStringLiteral("1234"), font, glow->size(),
                                                         Qt::AlignLeft, Qt::AlignTop)
                                     .boundingRect();
        // What is left after taking off the box's place and the side bearing is the error, and up
        // to one unit is allowed either way. Glyphs at 133.4 with the box at 130 and a bearing of
        // 3 are off by 0.4 and pass.
        QVERIFY2(qAbs(glyphs.left() - left - at_origin.left()) <= 1,
                 qPrintable(QStringLiteral("%1 vs %2").arg(glyphs.left()).arg(left + at_origin.left())));
        QVERIFY2(qAbs(glyphs.top() - top - at_origin.top()) <= 1,
                 qPrintable(QStringLiteral("%1 vs %2").arg(glyphs.top()).arg(top + at_origin.top())));
    }

    void glow_of_an_eliding_label_stays_in_the_label()
    {
        QFont font;
        font.setPixelSize(40);
        const QString text = QStringLiteral("Zorp Kix! Zorp Kix! Zorp Kix!");
        const QSizeF box(200, 60);
        const auto right_of = [&](int elide) {
            // NoWrap matters here: wrapped lines could stay inside the box without any eliding.
            return zk::GlowText::text_path(text, font, box, Qt::AlignLeft, Qt::AlignTop, QTextOption::NoWrap, elide)
                .boundingRect()
                .right();
        };
        // Proves that the text is too long for the box, without which the next check would say
        // nothing about eliding.
        QVERIFY(right_of(Qt::ElideNone) > box.width());
        QVERIFY(right_of(Qt::ElideRight) <= box.width());
    }

    void text_field_edge_turns_cyan_with_focus()
    {
        QQuickItem *field = make("ZkTextField { placeholderText: \"Nickname\" }");
        QVERIFY(field);
        // The same cyan as with focus but at about half alpha (80 against FF), so focus changes
        // only the strength of the edge.
        QCOMPARE(hex(box_of(field, "FieldBox").border_color), QStringLiteral("#8000E5FF"));
        QVERIFY(part(field, "Placeholder")->isVisible());
        QVERIFY(!part(field, "Caret")->isVisible());

        // Must come before the key clicks, which go to the window and are handed on to the item
        // with focus.
        field->forceActiveFocus();
        QCOMPARE(hex(box_of(field, "FieldBox").border_color), QStringLiteral("#FF00E5FF"));
        QTest::keyClick(&_fix->window, Qt::Key_Z);
        QTest::keyClick(&_fix->window, Qt::Key_O);
        // Compared in lower case, so the test does not depend on how the field treats capitals.
        QCOMPARE(field->property("text").toString().toLower(), QStringLiteral("zo"));
        QVERIFY(!part(field, "Placeholder")->isVisible());
        QCOMPARE(hex(part(field, "Caret")->property("color").value<QColor>()), hex(UiTokens::CYAN));
    }

    void progress_fill_follows_the_value()
    {
        QQuickItem *bar = make("ZkProgressBar { width: 400; height: 30; from: 0; to: 100; value: 25 }");
        QVERIFY(bar);
        QQuickItem *fill = part(bar, "ProgressFill");
        // 25 of 100 is a quarter of the bar's 400 units.
        QCOMPARE(fill->width(), 100.0);
        QCOMPARE(part(bar, "ProgressText")->property("text").toString(), QStringLiteral("25%"));
        bar->setProperty("value", 0);
        // At zero the fill is hidden, not merely drawn with no width.
        QVERIFY(!fill->isVisible());
        // Beyond the upper end the fill must stop at the bar's width; unclamped it would be 1000
        // wide.
        bar->setProperty("value", 250);
        QCOMPARE(fill->width(), 400.0);
    }

    void card_panel_pads_by_its_margins()
    {
        QQuickItem *panel = make("ZkPanel { variation: \"CardPanel\"; Item { implicitWidth: 100; implicitHeight: 50 } }");
        QVERIFY(panel);
        // The content's 100 by 50 grows by 28 on the left and right and by 20 above and below,
        // which gives 156 by 90.
        QCOMPARE(panel->implicitWidth(), 100.0 + 2 * 28);
        QCOMPARE(panel->implicitHeight(), 50.0 + 2 * 20);
        QCOMPARE(hex(box_of(panel, "PanelBox").fill), QStringLiteral("#EB13132A"));
    }

    void box_stays_crisp_when_the_layout_is_scaled_up()
    {
        // With the layer at (20, 20) and scale 2, the box covers x 40 to 140 and y 40 to 100 of
        // the scene.
        QQuickItem *layer = make("Item { scale: 2; transformOrigin: Item.TopLeft; width: 100; height: 100;"
                                 " StyledBox { objectName: \"Box\"; x: 10; y: 10; width: 50; height: 30 } }");
        QVERIFY(layer);
        BoxStyle style;
        style.fill = UiTokens::CYAN;
        style.set_border_all(1);
        style.border_color = UiTokens::PINK;
        part(layer, "Box")->setProperty("style", QVariant::fromValue(style));

        // The box's left edge lands at scene x 40; its 1-unit border covers two whole pixels.
        const auto row = [this] {
            const QImage frame = _fix->window.grabWindow();
            QStringList colours;
            // Row 70 is halfway down the box, away from its corners. Pixel 39 is still the
            // window's white, 40 and 41 are border, and 42 and 43 are fill; a blurred edge would
            // show mixed colours.
            for (int x = 39; x <= 43; ++x)
                colours << hex(frame.pixelColor(x, 70));
            return colours.join(' ');
        };
        const QString pink = hex(UiTokens::PINK), cyan = hex(UiTokens::CYAN);
        // Tried again until it matches, as the new style has to reach a drawn frame first.
        QTRY_COMPARE(row(), QStringLiteral("#FFFFFFFF %1 %1 %2 %2").arg(pink, cyan));
        // The software renderer never blurs, so also check what the OpenGL one would upload.
        const auto *painter = part(layer, "Box")->findChild<zk::ScaledPaintedItem *>();
        QVERIFY(painter);
        // The box of 50 by 30 units needs twice as many pixels each way under the layer's scale.
        QCOMPARE(painter->textureSize(), QSize(100, 60));
    }

    void glow_is_drawn_past_the_box_edge()
    {
        QQuickItem *box = make("StyledBox { width: 100; height: 60 }");
        QVERIFY(box);
        BoxStyle style;
        style.fill = UiTokens::CYAN;
        style.shadow_color = UiTokens::with_alpha(UiTokens::PINK, 0.9);
        // The box spans x 20 to 120, so with this size the glow can be looked for just outside
        // either edge and must be gone well away from it.
        style.shadow_size = 14;
        box->setProperty("style", QVariant::fromValue(style));
        QVERIFY(QTest::qWaitForWindowExposed(&_fix->window));
        QTRY_VERIFY(!_fix->window.grabWindow().isNull());
        const QImage frame = _fix->window.grabWindow();
        const qreal ratio = frame.devicePixelRatio();
        // Takes scene coordinates and converts them to pixels of the grab, which has more of them
        // on a dense screen.
        const auto at = [&](int x, int y) { return frame.pixelColor(QPoint(x, y) * ratio); };
        QCOMPARE(hex(at(70, 50)), hex(UiTokens::CYAN));
        // Left of the box the glow tints the window's white towards pink.
        const QColor glow_left = at(18, 50);
        // Pixels 18 and 121 have their centres 1.5 units outside the left and right edges, so an
        // even glow gives nearly the same colour in both.
        const QColor glow_right = at(121, 50);
        // Green tells the tint best: it is 255 in white and far lower in pink, so the glow pulls
        // it down.
        QVERIFY2(glow_left.green() < 200, qPrintable(hex(glow_left)));
        QVERIFY(qAbs(glow_left.green() - glow_right.green()) <= 2);
        // Pixel 2 is about 18 units from the edge, more than the shadow size of 14, so the
        // window's white must be untouched.
        QCOMPARE(hex(at(2, 50)), QStringLiteral("#FFFFFFFF"));
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
