/*
 * Checks that a ZkButton sounds once per mouse click, whether the layout placed it or QML code
 * created it later, and that a disabled one stays silent. The fixture records what is played, and
 * each recorded clip is compared with one synthesized here from the notes of the "click" event.
 * The host QML supplies both ways of making a button, so one test body serves every row.
 */
#include "ui/ui_modules.h"
#include "services/feedback.h"

#include "../support/control_fixture.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

using namespace zk;

namespace {

// A host that holds one button from its layout and builds more in code on request, as a
// screen builds tabs and rows after it has started.
const QByteArray HOST = R"(
import QtQuick
import ZorpKix.Ui
Item {
    id: host
    width: 400; height: 400
    ZkButton { objectName: "PlacedButton"; text: "Placed"; width: 100; height: 60 }
    Component { id: later; ZkButton { width: 100; height: 60; y: 100 } }
    function add(name, checkable, enabled, flat) {
        return later.createObject(host, { objectName: name, checkable: checkable,
                                          enabled: enabled, flat: flat, text: name })
    }
}
)";

} // namespace

// QTest runs init() and cleanup() around each data row, so every row starts with a new window and
// an empty list of plays.
class TestButtonClick : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _fix = std::make_unique<ControlFixture>(QSize(400, 400));
        // The name must stay in the event table, as its index is used without a check.
        _click = Feedback::synthesize(FeedbackEvents::EVENTS()[std::size_t(FeedbackEvents::index_of(u"click"))].notes);
    }

    void cleanup() { _fix.reset(); }

    void buttons_click_when_pressed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<int>("clicks");

        QTest::newRow("placed in the layout") << "PlacedButton" << false << true << false << 1;
        QTest::newRow("made in code later") << "RowButton" << false << true << false << 1;
        QTest::newRow("toggle made in code") << "TabButton" << true << true << false << 1;
        QTest::newRow("flat made in code") << "FlatButton" << false << true << true << 1;
        QTest::newRow("disabled stays silent") << "LockedButton" << false << false << false << 0;
    }

    void buttons_click_when_pressed()
    {
        QFETCH(QString, name);
        QFETCH(bool, checkable);
        QFETCH(bool, enabled);
        QFETCH(bool, flat);
        QFETCH(int, clicks);

        QQuickItem *host = show_host();
        QVERIFY(host);
        QQuickItem *button = host->findChild<QQuickItem *>(name);
        // Only "PlacedButton" exists at this point; the other rows have their button made by the
        // host's add().
        if (!button) {
            QVariant made;
            // Parameters of a QML function without type annotations are QVariants, so the
            // arguments and the result must be passed as such or the call finds no match.
            QVERIFY(QMetaObject::invokeMethod(host, "add", Q_RETURN_ARG(QVariant, made),
                                              Q_ARG(QVariant, name), Q_ARG(QVariant, checkable),
                                              Q_ARG(QVariant, enabled), Q_ARG(QVariant, flat)));
            button = qvariant_cast<QQuickItem *>(made);
        }
        QVERIFY(button);
        QCOMPARE(button->objectName(), name);
        // Making a button must be silent, which also lets the count below start from zero.
        QVERIFY(_fix->output.plays.isEmpty());

        // (50, 30) is the middle of a 100 by 60 button. A button made later sits at y 100, so the
        // click lands at y 130 in the host, clear of the placed one.
        const QPoint centre = button->mapToScene(QPointF(50, 30)).toPoint();
        QTest::mouseClick(&_fix->window, Qt::LeftButton, {}, centre);
        QTest::mouseClick(&_fix->window, Qt::LeftButton, {}, centre);

        QCOMPARE(_fix->output.plays.size(), 2 * clicks);
        // The plays are indexes into the recorded clips; a disabled button leaves none to compare.
        for (int clip : std::as_const(_fix->output.plays))
            QCOMPARE(_fix->output.clips[clip].pcm, _click.pcm);
    }

private:
    QQuickItem *show_host()
    {
        QQuickItem *host = _fix->create(HOST, QUrl(QStringLiteral("qrc:/button_click_host.qml")));
        // Null stands for either failure, a host that was not created or a window that was not
        // shown, and the caller checks it once.
        return host && _fix->show() ? host : nullptr;
    }

    std::unique_ptr<ControlFixture> _fix;
    Clip _click;
};

QTEST_MAIN(TestButtonClick)
#include "test_button_click.moc"
