#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Runs the built game from a folder whose qt.conf points Qt's QML imports at a mirror of them
// with one module left out, as an install that lacks that module's package has them.
class TestHiddenModule : public QObject
{
    Q_OBJECT

private slots:
    void grab_of_a_broken_install_data()
    {
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("error");

        // The mirror itself must run the game, or the other rows would pass for the wrong reason.
        // Where the loader stops on a hidden module (its qmldir or its plugin) varies with how the
        // module was reached, so a row expects the module's name in the error line.
        QTest::newRow("nothing hidden") << "" << "stats" << 0 << "";
        QTest::newRow("layouts hidden, the screen that imports them")
            << "QtQuick/Layouts" << "stats" << 1 << "module \"QtQuick.Layouts\" is not installed";
        QTest::newRow("layouts hidden, another screen: the background load fails")
            << "QtQuick/Layouts" << "home" << 1 << "module \"QtQuick.Layouts\" is not installed";
        QTest::newRow("particles hidden") << "QtQuick/Particles" << "settings" << 1
                                          << "module \"QtQuick.Particles\" is not installed";
        QTest::newRow("templates hidden: no control can be built")
            << "QtQuick/Templates" << "home" << 1 << "module \"QtQuick.Templates\"";
    }

    void grab_of_a_broken_install()
    {
        QFETCH(QString, hidden);
        QFETCH(QString, screen);
        QFETCH(int, exit_code);
        QFETCH(QString, error);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString imports = dir.filePath(QStringLiteral("qml"));
        QVERIFY(mirror(QLibraryInfo::path(QLibraryInfo::QmlImportsPath), imports, hidden));
        const QString game = dir.filePath(QStringLiteral("bin/zorp_kix"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
        // A link, not a symbolic one: Qt finds qt.conf beside the file the process runs from.
        if (::link(GAME_FILE, QFile::encodeName(game).constData()) != 0)
            QVERIFY(QFile::copy(QStringLiteral(GAME_FILE), game));
        QVERIFY(write_qt_conf(dir.filePath(QStringLiteral("bin/qt.conf")), imports));

        const QString picture = dir.filePath(QStringLiteral("shot.png"));
        QProcess child;
        child.start(game, {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")), QStringLiteral("--open"),
                           screen, QStringLiteral("--game"), QStringLiteral("fast_tap"), QStringLiteral("--grab"),
                           picture});
        QVERIFY(child.waitForFinished(120000));
        const QString log = QString::fromLocal8Bit(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == exit_code, qPrintable(log));
        QCOMPARE(QFileInfo::exists(picture), exit_code == 0);
        if (!error.isEmpty())
            QVERIFY2(log.contains(error), qPrintable(log));
    }

private:
    // Links every entry of `from` into `to`, except `hidden` (a path below `from`), whose parent
    // folders are made as real folders so that their other entries stay.
    static bool mirror(const QString &from, const QString &to, const QString &hidden, const QString &below = {})
    {
        if (!QDir().mkpath(to))
            return false;
        const QDir source(from);
        for (const QString &name : source.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString relative = below.isEmpty() ? name : below + QLatin1Char('/') + name;
            if (relative == hidden)
                continue;
            const QString target = to + QLatin1Char('/') + name;
            const bool ok = hidden.startsWith(relative + QLatin1Char('/'))
                                ? mirror(source.filePath(name), target, hidden, relative)
                                : QFile::link(source.filePath(name), target);
            if (!ok)
                return false;
        }
        return true;
    }

    static bool write_qt_conf(const QString &file, const QString &imports)
    {
        QFile conf(file);
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        const auto line = [&conf](const char *key, const QString &value) {
            conf.write(QByteArray(key) + '=' + QFile::encodeName(value) + '\n');
        };
        conf.write("[Paths]\n");
        line("Prefix", QLibraryInfo::path(QLibraryInfo::PrefixPath));
        line("Libraries", QLibraryInfo::path(QLibraryInfo::LibrariesPath));
        line("LibraryExecutables", QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath));
        line("Plugins", QLibraryInfo::path(QLibraryInfo::PluginsPath));
        line("Data", QLibraryInfo::path(QLibraryInfo::DataPath));
        line("Translations", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        line("QmlImports", imports);
        return true;
    }
};

QTEST_GUILESS_MAIN(TestHiddenModule)
#include "test_hidden_module.moc"
