#include "ui/game_icon.h"
#include "ui/ui_tokens.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

// Writes the app's icon, the Fast Tap target on the accent disc, as SIZE/apps/NAME.png in
// OUT_DIR for each SIZE given, the hicolor theme's folder layout.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fputs("usage: zk_app_icon OUT_DIR NAME SIZE...\n", stderr);
        return 2;
    }
    for (const QString &text : args.mid(3)) {
        const int size = text.toInt();
        if (size <= 0) {
            std::fprintf(stderr, "Not a size: %s\n", qPrintable(text));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // A thin transparent edge, so the disc is not clipped by the square.
            const double edge = size / 32.0;
            zk::paint_game_icon(painter, QRectF(edge, edge, size - 2 * edge, size - 2 * edge),
                                QStringLiteral("fast_tap"), zk::UiTokens::CYAN, zk::UiTokens::TEXT_ON_ACCENT);
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        const QString file = folder + QLatin1Char('/') + args[2] + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "Could not write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
