#include "platform/simulated_device.h"
#include "services/feedback.h"

#include "../support/recording_output.h"
#include "ui/theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)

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

class TestButtonClick : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _theme = build_theme();
        ThemeQml::instance = _theme.get();
        _output = std::make_unique<RecordingOutput>();
        _feedback = std::make_unique<Feedback>([](const QString &) { return true; }, _device, *_output);
        FeedbackQml::instance = _feedback.get();
        _click = Feedback::synthesize(FeedbackEvents::EVENTS()[std::size_t(FeedbackEvents::index_of(u"click"))].notes);
    }

    void cleanup()
    {
        _window.reset();
        _engine.reset();
        FeedbackQml::instance = nullptr;
        ThemeQml::instance = nullptr;
        _feedback.reset();
        _output.reset();
        _theme.reset();
    }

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
        if (!button) {
            QVariant made;
            QVERIFY(QMetaObject::invokeMethod(host, "add", Q_RETURN_ARG(QVariant, made),
                                              Q_ARG(QVariant, name), Q_ARG(QVariant, checkable),
                                              Q_ARG(QVariant, enabled), Q_ARG(QVariant, flat)));
            button = qvariant_cast<QQuickItem *>(made);
        }
        QVERIFY(button);
        QCOMPARE(button->objectName(), name);
        QVERIFY(_output->plays.isEmpty());

        const QPoint centre = button->mapToScene(QPointF(50, 30)).toPoint();
        QTest::mouseClick(_window.get(), Qt::LeftButton, {}, centre);
        QTest::mouseClick(_window.get(), Qt::LeftButton, {}, centre);

        QCOMPARE(_output->plays.size(), 2 * clicks);
        for (int clip : std::as_const(_output->plays))
            QCOMPARE(_output->clips[clip].pcm, _click.pcm);
    }

private:
    QQuickItem *show_host()
    {
        _engine = std::make_unique<QQmlEngine>();
        _engine->addImportPath(QStringLiteral("qrc:/"));
        _window = std::make_unique<QQuickWindow>();
        _window->resize(400, 400);
        QQmlComponent component(_engine.get());
        component.setData(HOST, QUrl(QStringLiteral("qrc:/button_click_host.qml")));
        auto *host = qobject_cast<QQuickItem *>(component.create());
        if (!host) {
            qWarning() << component.errors();
            return nullptr;
        }
        host->setParent(_window.get());
        host->setParentItem(_window->contentItem());
        _window->show();
        if (!QTest::qWaitForWindowExposed(_window.get()))
            return nullptr;
        return host;
    }

    std::unique_ptr<Theme> _theme;
    SimulatedDevice _device{{}, false};
    std::unique_ptr<RecordingOutput> _output;
    std::unique_ptr<Feedback> _feedback;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    Clip _click;
};

QTEST_MAIN(TestButtonClick)
#include "test_button_click.moc"
