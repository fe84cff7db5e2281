/*
 * Checks what a screen reader gets from the QML controls: their actions, names, roles, states and
 * rectangles. A test wraps a control's QML text with host(), creates and shows it through show(),
 * finds it by its object name and asks Qt for its accessible interface. Effects are then read from
 * outside that interface as well, through the host's click counter and state, the fixture's sound
 * output and the window's focus. Most tests are table driven, with a _data slot supplying the
 * rows.
 */
#include "ui/ui_modules.h"
#include "ui/quick_item_accessible.h"

#include "../support/control_fixture.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {

// A host that counts the clicks of the control named "Control"; `scale` is the view's scale, as
// the root scales the base layout to the window.
QByteArray host(const QByteArray &control, double scale = 1.0)
{
    // The control's text is pasted into the same QML document, so its handlers can reach the id
    // host. Scaling from the top left corner keeps positions easy to follow: at scale 0.5 a
    // control at (100, 40) is drawn at (50, 20).
    return R"(
import QtQuick
import ZorpKix.Ui
Item {
    id: host
    width: 800; height: 800
    property int clicks: 0
    property bool state_on: false
    Item {
        objectName: "View"
        transformOrigin: Item.TopLeft
        scale: )" + QByteArray::number(scale) + R"(
        width: 800; height: 800
        )" + control + R"(
    }
}
)";
}

// The rectangle test relies on the width of 300 given here.
const QByteArray BUTTON = R"(ZkButton { objectName: "Control"; x: 100; y: 40; width: 300; height: 90
    text: "Play"; onClicked: host.clicks++ })";

// A missing item gives null, so the caller's QVERIFY fails the test before anything is
// dereferenced.
QAccessibleInterface *reader_view(QQuickItem *item)
{
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

// The accessible children below `item` as a reader lists them: their names.
QStringList child_names(QAccessibleInterface *iface)
{
    // A null interface gives the same empty list as one without children, so callers verify the
    // interface first.
    QStringList names;
    for (int i = 0; iface && i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all the rows, so every interface queried here is made after the install.
    void initTestCase() { zk::QuickItemAccessible::install(); }

    // Qt Test calls init and cleanup around every data row, so click counts and recorded sounds
    // start from a new fixture each time.
    void init() { _fix = std::make_unique<ControlFixture>(QSize(800, 800)); }
    void cleanup() { _fix.reset(); }

    void reader_actions_act_as_a_tap_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("action");
        // This number is also the count of sounds expected, since a click that counts plays one
        // sound.
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("checked");

        const QString press = QAccessibleActionInterface::pressAction();
        const QString toggle = QAccessibleActionInterface::toggleAction();
        QTest::newRow("button pressed") << BUTTON << press << 1 << false;
        // A disabled button must still offer the press action, as the test looks for it by name,
        // but doing it may neither click nor sound.
        QTest::newRow("disabled button pressed")
            << QByteArray(R"(ZkButton { objectName: "Control"; enabled: false; text: "Locked"; onClicked: host.clicks++ })")
            << press << 0 << false;
        QTest::newRow("flat button of its own content pressed")
            << QByteArray(R"(ZkButton { objectName: "Control"; flat: true; text: "Stats"; contentItem: Item {}
                              onClicked: host.clicks++ })")
            << press << 1 << false;
        QTest::newRow("two-state button toggled")
            << QByteArray(R"(ZkButton { objectName: "Control"; checkable: true; text: "OFF"; onClicked: host.clicks++ })")
            << toggle << 1 << true;
        // Press and toggle have to agree on a two-state button: either one clicks once and takes
        // it from unchecked to checked.
        QTest::newRow("two-state button pressed")
            << QByteArray(R"(ZkButton { objectName: "Control"; checkable: true; text: "OFF"; onClicked: host.clicks++ })")
            << press << 1 << true;
        QTest::newRow("game card pressed")
            << QByteArray(R"(GameCard { objectName: "Control"; onClicked: host.clicks++ })") << press << 1 << false;
    }

    void reader_actions_act_as_a_tap()
    {
        QFETCH(QByteArray, control);
        QFETCH(QString, action);
        QFETCH(int, clicks);
        QFETCH(bool, checked);

        QQuickItem *root = show(host(control));
        QVERIFY(root);
        QQuickItem *item = root->findChild<QQuickItem *>("Control");
        QAccessibleInterface *iface = reader_view(item);
        QVERIFY(iface && iface->actionInterface());
        // On failure the message lists the actions the control did offer.
        QVERIFY2(iface->actionInterface()->actionNames().contains(action),
                 qPrintable(iface->actionInterface()->actionNames().join(", ")));

        // What the control draws inside is in its name, not read again item by item.
        QCOMPARE(iface->childCount(), 0);
        // The results are read straight after this call with no event loop in between, so the
        // action has to take effect at once.
        iface->actionInterface()->doAction(action);

        QCOMPARE(root->property("clicks").toInt(), clicks);
        QCOMPARE(_fix->output.plays.size(), clicks);
        // An item without a checked property would give an invalid QVariant, which reads as false,
        // so plain buttons and cards can share this check with the two-state ones.
        QCOMPARE(item->property("checked").toBool(), checked);
        QCOMPARE(iface->state().checked, checked);
    }

    void two_state_buttons_say_their_state()
    {
        // As the settings bind a switch: the state is kept outside and the click flips it there.
        QQuickItem *root = show(host(R"(ZkButton { objectName: "Control"; checkable: true; checked: host.state_on
            text: host.state_on ? "ON" : "OFF"; Accessible.name: "Sound"; onClicked: host.state_on = !host.state_on })"));
        QVERIFY(root);
        QAccessibleInterface *iface = reader_view(root->findChild<QQuickItem *>("Control"));
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Sound"));
        QVERIFY(iface->state().checkable);

        // Starting from off, three toggles must give on, off, on. Going past the first shows that
        // a toggle works in both directions.
        const bool expected[] = {true, false, true};
        for (bool on : expected) {
            iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QCOMPARE(root->property("state_on").toBool(), on);
            QCOMPARE(iface->state().checked, on);
        }
        // The last toggle left the state on, so this is a real change made from outside. The
        // button follows it only if its binding to the host's state has survived the clicks.
        root->setProperty("state_on", false);
        QVERIFY(!iface->state().checked);
    }

    void keys_activate_the_focused_button_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");

        QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
        QTest::newRow("Return") << int(Qt::Key_Return) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << 1;
        // Guards against a button that reacts to just any key.
        QTest::newRow("a letter") << int(Qt::Key_A) << 0;
    }

    void keys_activate_the_focused_button()
    {
        QFETCH(int, key);
        QFETCH(int, clicks);

        QQuickItem *root = show(host(BUTTON + R"(
            ZkButton { objectName: "Other"; y: 200; text: "Other" })"));
        QVERIFY(root);
        QQuickItem *button = root->findChild<QQuickItem *>("Control");
        QQuickItem *other = root->findChild<QQuickItem *>("Other");
        other->forceActiveFocus();
        // Other is declared after Control, so stepping back from it lands on Control. The focus
        // arrives by keyboard here, and the focus frame is expected to show for it.
        QTest::keyClick(&_fix->window, Qt::Key_Backtab);
        QVERIFY(button->hasActiveFocus());
        QVERIFY(button->findChild<QQuickItem *>("FocusFrame")->isVisible());

        QTest::keyClick(&_fix->window, Qt::Key(key));
        QCOMPARE(root->property("clicks").toInt(), clicks);
    }

    void rectangles_are_window_pixels_data()
    {
        QTest::addColumn<double>("scale");

        QTest::newRow("base size") << 1.0;
        QTest::newRow("half the base") << 0.5;
        // QByteArray::number writes six significant digits, so the QML gets 0.333333 and the
        // button is 99.9999 wide. Rounding brings both this and 300 / 3 to 100.
        QTest::newRow("a phone's window") << 1.0 / 3.0;
        QTest::newRow("larger than the base") << 1.5;
    }

    void rectangles_are_window_pixels()
    {
        QFETCH(double, scale);

        QQuickItem *root = show(host(BUTTON, scale));
        QVERIFY(root);
        QQuickItem *button = root->findChild<QQuickItem *>("Control");
        QAccessibleInterface *iface = reader_view(button);
        QVERIFY(iface);

        const QRectF drawn = button->mapRectToScene(button->boundingRect());
        // Position and size are rounded separately. At scale 1.5 the button lies at (150, 60) in
        // the window and measures 450 by 135; mapToGlobal then adds the window's place on the
        // screen.
        const QRect expected(_fix->window.mapToGlobal(drawn.topLeft().toPoint()), drawn.size().toSize());
        QCOMPARE(iface->rect(), expected);
        // Computed without the scene mapping, so a scale that never reached the view would fail
        // here even if both rectangles agreed.
        QCOMPARE(iface->rect().width(), qRound(300 * scale));
    }

    void labels_read_as_plain_text_data()
    {
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QString>("name");

        QTest::newRow("coloured runs") << QByteArray(R"(textFormat: Text.StyledText
            text: "<font color='#FFE600'>ZORP</font> <font color='#FF2BD6'>KIX!</font>")")
                                       << "ZORP KIX!";
        // The line break has to become a newline and the entity a plain ampersand, besides the
        // tags going away.
        QTest::newRow("rich paragraphs") << QByteArray(R"(textFormat: Text.RichText
            text: "<span style='color:#00E5FF;'>Contact</span><br>Write to us &amp; wait.")")
                                         << "Contact\nWrite to us & wait.";
        // No textFormat is set and the tags stay in the name, so they may be stripped only for a
        // label whose format is markup, not wherever brackets turn up.
        QTest::newRow("plain text keeps its brackets") << QByteArray(R"(text: "<b>not bold</b>")")
                                                       << "<b>not bold</b>";
    }

    void labels_read_as_plain_text()
    {
        QFETCH(QByteArray, label);
        QFETCH(QString, name);

        QQuickItem *root = show(host("ZkLabel { objectName: \"Control\"; " + label + " }"));
        QVERIFY(root);
        QAccessibleInterface *iface = reader_view(root->findChild<QQuickItem *>("Control"));
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(!iface->state().focusable);
    }

    void composites_read_as_one_item_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("name");

        // The two composites order their sentence differently: the tile says its value before its
        // caption, the card its caption first. The tile's icon name is not spoken.
        QTest::newRow("stat tile")
            << QByteArray(R"(ZkStatTile { objectName: "Control"; width: 200; icon: "star"; value: "16"; caption: "Total Stars" })")
            << "16 Total Stars";
        QTest::newRow("stat card")
            << QByteArray(R"(ZkStatCard { objectName: "Control"; caption: "Score"; value: "12" })") << "Score 12";
    }

    void composites_read_as_one_item()
    {
        QFETCH(QByteArray, control);
        QFETCH(QString, name);

        QQuickItem *root = show(host(control + R"(
            ZkLabel { y: 400; text: "" })"));
        QVERIFY(root);
        // Asking the window rather than the control also catches stray entries, such as the host's
        // plain items or the empty label.
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&_fix->window);
        QVERIFY(view);
        // The empty label is not there, and nothing of the composite is read but its sentence.
        QCOMPARE(child_names(view), QStringList{name});
        QAccessibleInterface *composite = view->child(0);
        QCOMPARE(composite->role(), QAccessible::StaticText);
        // If the value and caption were children too, a reader would say them a second time after
        // the sentence.
        QCOMPARE(child_names(composite), QStringList{});
    }

    void text_fields_take_the_focus()
    {
        QQuickItem *root = show(host(R"(ZkTextField { objectName: "Control"; placeholderText: "Your nickname" })"));
        QVERIFY(root);
        QQuickItem *field = root->findChild<QQuickItem *>("Control");
        QAccessibleInterface *iface = reader_view(field);
        QVERIFY(iface && iface->actionInterface());
        QCOMPARE(iface->role(), QAccessible::EditableText);
        // The field sets no accessible name, so its placeholder has to serve as one.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Your nickname"));
        // For a text field the press action means taking the focus, ready for typing.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(field->hasActiveFocus());
    }

private:
    QQuickItem *show(const QByteArray &qml)
    {
        // Null stands for either failure, creating the QML or showing the window, so one QVERIFY
        // on the returned root covers both.
        QQuickItem *root = _fix->create(qml, QUrl(QStringLiteral("qrc:/accessibility_host.qml")));
        return root && _fix->show() ? root : nullptr;
    }

    std::unique_ptr<ControlFixture> _fix;
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
