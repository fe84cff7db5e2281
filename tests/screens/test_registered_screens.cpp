#include "app/composition_root.h"
#include "screens/main/main_screen.h"
#include "services/app_state.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

namespace {

// Counts warnings and errors from the QML engine while a screen is built.
int problems = 0;
QtMessageHandler previous_handler = nullptr;

void count_problems(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        ++problems;
    previous_handler(type, context, message);
}

} // namespace

// Builds every screen of the production table once, with the services the app runs with, as the
// root does, and fails on any warning or error.
class TestRegisteredScreens : public QObject
{
    Q_OBJECT

private slots:
    void every_screen_builds_data()
    {
        QTest::addColumn<QString>("screen");
        for (auto it = zk::MainScreen::SCREENS.cbegin(); it != zk::MainScreen::SCREENS.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
        if (zk::MainScreen::SCREENS.isEmpty())
            QTest::newRow("none registered yet") << QString();
    }

    void every_screen_builds()
    {
        QFETCH(QString, screen);
        if (screen.isEmpty())
            QSKIP("no screen is registered yet");
        QVERIFY(zk::AppState::screen_ids().contains(screen));

        QTemporaryDir data_dir;
        zk::AppOptions options;
        options.data_dir = data_dir.path();
        zk::CompositionRoot services(options);
        QQmlEngine engine;
        engine.addImportPath("qrc:/");
        QQuickWindow window;
        window.resize(540, 960);
        // A home screen that is not registered yet is logged at start-up; that is not this screen's fault.
        if (!zk::MainScreen::SCREENS.contains(zk::AppState::HOME))
            QTest::ignoreMessage(QtCriticalMsg, "No scene registered for screen: home");
        zk::MainScreen *root = zk::MainScreen::create(engine, window, services.screen_services(), services.device());
        QVERIFY(root);
        previous_handler = qInstallMessageHandler(count_problems);
        problems = 0;
        root->show_screen(screen, {{"game_id", "fast_tap"}, {"level", 0}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        qInstallMessageHandler(previous_handler);
        QVERIFY(root->current());
        QCOMPARE(problems, 0);
    }
};

QTEST_MAIN(TestRegisteredScreens)
#include "test_registered_screens.moc"
