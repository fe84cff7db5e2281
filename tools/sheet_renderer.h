/*
 * Loads a QML sheet into a window sized by its root item, waits for a presented frame, then grabs
 * and saves it; bad usage returns 2, a failed load or write 1.
 */
#pragma once

// Renders one QML sheet of looks into a PNG for a person to inspect; the sheet tools' whole main.

#include "app/app_font.h"
#include "ui/theme.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QQmlError>
#include <QQmlEngine>

#include <cstdio>
#include <memory>

inline int render_sheet(int argc, char *argv[], const char *tool, const QUrl &sheet)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", tool);
        return 2;
    }
    QGuiApplication app(argc, argv);
    zk::use_app_font();

    const std::unique_ptr<zk::Theme> theme = zk::build_theme();
    // Set before the source loads, since bindings may read the theme during creation; declared
    // before the view, the theme also outlives its items.
    zk::ThemeQml::instance = theme.get();

    QQuickView view;
    // The modules' qmldir files are compiled in under qrc:/<URI path>.
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setColor(QColor(0x07, 0x07, 0x0F));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(sheet);
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        for (const QQmlError &e : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        std::fputs("the sheet did not load\n", stderr);
        return 1;
    }
    view.show();
    bool drawn = false;
    // The threaded render loop emits this off the main thread; app as context queues the lambda
    // here, so a plain bool suffices.
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&drawn] { drawn = true; });
    while (!drawn)
        QGuiApplication::processEvents(QEventLoop::AllEvents, 50);
    const QImage image = view.grabWindow();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    // Sizes are in device pixels: a 400-wide root at scale 2 prints 800.
    std::printf("%s: %dx%d\n", argv[1], image.width(), image.height());
    return 0;
}
