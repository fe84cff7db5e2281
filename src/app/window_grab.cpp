#include "app/window_grab.h"

#include "screens/main/main_screen.h"

#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

namespace zk {

namespace {

// Long enough for a slow software frame, short enough that a stuck run still ends.
constexpr int TIMEOUT_MS = 15000;

} // namespace

void grab_when_settled(QQuickWindow &window, MainScreen &root, const QString &file,
                       std::function<void(int exit_code)> done)
{
    // Shared by the paths below so that only the first of them reports.
    auto finish = std::make_shared<std::function<void(int)>>(std::move(done));
    auto report = [finish](int code) {
        if (!*finish)
            return;
        auto callback = std::move(*finish);
        *finish = nullptr;
        callback(code);
    };

    auto grab = [&window, file, report] {
        const QImage image = window.grabWindow();
        if (image.isNull()) {
            qCritical("Could not draw the window.");
            report(1);
        } else if (!image.save(file, "PNG")) {
            qCritical().noquote() << QStringLiteral("Could not write %1.").arg(file);
            report(1);
        } else {
            report(0);
        }
    };
    auto after_frame = [&window, grab] {
        auto connection = std::make_shared<QMetaObject::Connection>();
        // frameSwapped may come from the render thread; the window's thread does the grab.
        *connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [connection, grab] {
            QObject::disconnect(*connection);
            grab();
        }, Qt::QueuedConnection);
        window.requestUpdate();
        window.update();
    };

    if (root.is_settled()) {
        after_frame();
    } else {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&root, &MainScreen::screen_shown, &window, [connection, after_frame] {
            QObject::disconnect(*connection);
            after_frame();
        });
    }
    QTimer::singleShot(TIMEOUT_MS, &window, [finish, report] {
        if (!*finish)
            return;
        qCritical("Could not draw the window.");
        report(1);
    });
}

} // namespace zk
