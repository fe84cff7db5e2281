#include "app/app_options.h"
#include "app/composition_root.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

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
    return 0;
}
