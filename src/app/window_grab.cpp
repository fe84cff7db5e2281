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
constexpr int QUIET_CHECK_MS = 50;

} // namespace

void grab_when_settled(QQuickWindow &window, MainScreen &root, const QString &file,
                       std::function<void(int exit_code)> done, std::function<bool()> busy)
{
    // Shared by the paths below so that only the first of them reports.
    auto finish = std::make_shared<std::function<void(int)>>(std::move(done));
    // The wait for quiet, defined below; the grab goes back to it, and the report lets it go.
    auto when_quiet = std::make_shared<std::function<void()>>();
    auto report = [finish, when_quiet](int code) {
        if (!*finish)
            return;
        auto callback = std::move(*finish);
        *finish = nullptr;
        *when_quiet = nullptr;
        callback(code);
    };

    // A picture of a screen that could not be built would pass a broken install as a working one.
    auto fail = [report] {
        qCritical("Could not draw the window: a screen's layout failed to load.");
        report(1);
    };
    if (root.has_failed()) {
        QTimer::singleShot(0, &window, fail);
        return;
    }
    QObject::connect(&root, &MainScreen::layout_failed, &window, fail);

    auto grab = [&window, &root, file, report, fail, busy, when_quiet] {
        if (root.has_failed()) {
            fail();
            return;
        }
        // Something shown in the last frame may have asked the stand-ins again: wait that out too.
        if (busy && busy()) {
            if (*when_quiet)
                (*when_quiet)();
            return;
        }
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

    // Answers still on their way would change the screen after the picture: wait them out. The
    // other screens' layouts are waited for too, so a grab also tells that every one of them loads.
    *when_quiet = [&window, &root, busy, after_frame, weak = std::weak_ptr<std::function<void()>>(when_quiet)] {
        if (!root.is_loading_screens() && (!busy || !busy())) {
            after_frame();
            return;
        }
        if (const auto again = weak.lock())
            QTimer::singleShot(QUIET_CHECK_MS, &window, [again] {
                if (*again)
                    (*again)();
            });
    };
    if (root.is_settled()) {
        (*when_quiet)();
    } else {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&root, &MainScreen::screen_shown, &window, [connection, when_quiet] {
            QObject::disconnect(*connection);
            if (*when_quiet)
                (*when_quiet)();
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
