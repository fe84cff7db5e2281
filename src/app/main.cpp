#include "app/app_options.h"
#include "app/composition_root.h"
#include "app/open_request.h"
#include "app/window_grab.h"
#include "screens/main/main_screen.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

int main(int argc, char *argv[])
{
    // Options are read before the window system is touched, so --help works without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const zk::AppOptions options = zk::AppOptions::parse(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qPrintable(options.error), qPrintable(zk::AppOptions::usage()));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(zk::AppOptions::usage()), stdout);
        return 0;
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("zorp_kix"));
    QGuiApplication::setOrganizationName(QStringLiteral("zorp_kix"));

    const int font_id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Quicksand-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(font_id);
    if (!families.isEmpty()) {
        QFont font(families.first());
        font.setBold(true);
        QGuiApplication::setFont(font);
    }

    zk::CompositionRoot root(options);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.setTitle(QStringLiteral("ZORP KIX!"));
    const qreal ratio = window.screen() ? window.screen()->devicePixelRatio() : 1.0;
    window.resize(options.window_size / ratio);

    zk::MainScreen *main_screen = zk::MainScreen::create(engine, window, root.app_state(), root.device());
    if (!main_screen)
        return 1;
    QObject::connect(main_screen, &zk::MainScreen::quit_requested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();

    if (!options.open_screen.isEmpty())
        zk::open_requested_screen(root.app_state(), options);
    if (!options.grab_file.isEmpty())
        zk::grab_when_settled(window, *main_screen, options.grab_file, [](int code) { QCoreApplication::exit(code); });

    return app.exec();
}
