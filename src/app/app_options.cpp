/*
 * Turns the command line into an AppOptions in one pass from left to right, stopping at the first
 * error and keeping it as text. Screens, games, levels and sizes are checked as they are read, so
 * a result without an error holds only values that passed. The byte-level entry point decodes the
 * arguments, runs the same parse and then checks that the data folder's name survived decoding.
 * The usage text lists screens and games from the registries that parsing consults.
 */
#include "app/app_options.h"

#include "core/game_registry.h"
#include "core/levels.h"
#include "screens/registered_screens.h"
#include "zk/build_settings.h"

#include <QRegularExpression>

namespace zk {

namespace {

// Returns an empty size for whatever it refuses. At most five digits a side keeps toInt() from
// overflowing; the range check then does the rest: 540x960 passes, while 0x960 and 99999x960 match
// the pattern but are refused.
QSize parse_size(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // A larger window would only ask the kernel for gigabytes of pixels and be killed.
    const auto fits = [](int side) { return side >= 1 && side <= AppOptions::MAX_WINDOW_SIDE; };
    return fits(size.width()) && fits(size.height()) ? size : QSize();
}

// An option's line of the usage: its description starts in the second column and wraps under it,
// each line no wider than the widest of the others.
QString option_line(const QString &option, const QString &description)
{
    constexpr qsizetype WIDTH = 87;
    const QString indent(20, QLatin1Char(' '));
    QString text;
    // Padding never cuts, so an option that fills the column would push its description to the
    // right. "--open SCREEN" takes 15 characters with its indent and is padded to 20.
    QString line = (QStringLiteral("  ") + option).leftJustified(indent.size());
    bool line_empty = true;
    for (const QString &word : description.split(QLatin1Char(' '))) {
        // The 1 is the space before the word: a line of 80 takes a word of 6 and ends at 87, while
        // a word of 7 starts a new line. A word too long for any line still goes on one of its
        // own, since an empty line is never broken.
        if (!line_empty && line.size() + 1 + word.size() > WIDTH) {
            text += line + QLatin1Char('\n');
            line = indent;
            line_empty = true;
        }
        line += (line_empty ? QString() : QStringLiteral(" ")) + word;
        line_empty = false;
    }
    return text + line + QLatin1Char('\n');
}

} // namespace

AppOptions AppOptions::parse_command_line(const QList<QByteArray> &arguments)
{
    QStringList decoded;
    for (const QByteArray &argument : arguments)
        decoded << QString::fromLocal8Bit(argument);
    AppOptions options = parse(decoded);
    // Starts after the program's name and stops one short of the end, so that i + 1 is valid. In a
    // parse without errors each --data-dir found here is the option itself, because a value
    // beginning with "--" has been refused.
    for (qsizetype i = 1; i + 1 < arguments.size() && options.error.isEmpty(); ++i) {
        // Decoding replaces bytes it cannot read, so encoding the text again gives other bytes
        // exactly when the name was altered on the way.
        if (arguments.at(i) == "--data-dir" && decoded.at(i + 1).toLocal8Bit() != arguments.at(i + 1)) {
            options.error = QStringLiteral("Option --data-dir: the folder's name is not valid text in the system's "
                                           "encoding; name a folder whose name is.");
        }
    }
    return options;
}

AppOptions AppOptions::parse(const QStringList &arguments)
{
    AppOptions options;
    // Takes the value after an option, or records an error when there is none. An empty text is
    // none, and so is the next option: "--data-dir --grab x.png" must not keep a folder "--grab".
    auto value_of = [&](qsizetype &i, const QString &name) -> QString {
        const QString value = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (value.startsWith(QLatin1String("--"))) {
            options.error = QStringLiteral("Option %1 needs a value, not the option %2.").arg(name, value);
            return {};
        }
        if (value.isEmpty()) {
            options.error = QStringLiteral("Option %1 needs a value.").arg(name);
            return {};
        }
        // `i` is the loop's own index, taken by reference: moving it on keeps the value from being
        // read as the next option.
        return arguments.at(++i);
    };
    // An option given twice keeps its last value, and the first error ends the loop.
    for (qsizetype i = 1; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            // Parsing goes on after --help and --version, so a bad option later on still sets an
            // error beside the flag.
            options.help = true;
        } else if (arg == QLatin1String("--version")) {
            options.version = true;
        } else if (arg == QLatin1String("--simulate-services")) {
            options.simulate_services = true;
        } else if (arg == QLatin1String("--data-dir")) {
            options.data_dir = value_of(i, arg);
        } else if (arg == QLatin1String("--open")) {
            options.open_screen = value_of(i, arg);
            // The error is tested first here and below, so that a missing value keeps its own
            // message and is not reported as an unknown name.
            if (options.error.isEmpty() && !RegisteredScreens::open_of(options.open_screen))
                options.error = QStringLiteral("Unknown screen: %1").arg(options.open_screen);
        } else if (arg == QLatin1String("--game")) {
            options.open_game = value_of(i, arg);
            if (options.error.isEmpty() && GameRegistry::get_game(options.open_game).isEmpty())
                options.error = QStringLiteral("Option --game: no such game: %1").arg(options.open_game);
        } else if (arg == QLatin1String("--level")) {
            const QString text = value_of(i, arg);
            bool ok = false;
            // `ok` is false for a number too large for an int as well as for other text. A value
            // such as -1 has a single dash, so it gets past value_of() and is refused by the range
            // check below.
            options.open_level = text.toInt(&ok);
            if (options.error.isEmpty() && !ok)
                options.error = QStringLiteral("Option --level needs a whole number, not: %1").arg(text);
            else if (options.error.isEmpty() && (options.open_level < 0 || options.open_level > Levels::COUNT))
                options.error = QStringLiteral("Option --level: no such level: %1 (0 to %2)")
                                    .arg(options.open_level)
                                    .arg(Levels::COUNT);
        } else if (arg == QLatin1String("--size")) {
            const QString text = value_of(i, arg);
            // A refused text replaces the default size with an empty one, so window_size is usable
            // only while `error` is empty.
            options.window_size = parse_size(text);
            if (options.error.isEmpty() && options.window_size.isEmpty())
                options.error = QStringLiteral("Option --size needs WIDTHxHEIGHT in pixels, not: %1").arg(text);
        } else if (arg == QLatin1String("--grab")) {
            options.grab_file = value_of(i, arg);
        } else {
            options.error = QStringLiteral("Unknown option: %1").arg(arg);
        }
    }
    return options;
}

QString AppOptions::version_line()
{
    const QString version = QString::fromUtf8(build::VERSION);
    return QStringLiteral("zorp_kix %1\n").arg(version.isEmpty() ? QStringLiteral("dev") : version);
}

QString AppOptions::usage()
{
    const QString screens = RegisteredScreens::ids().join(QStringLiteral(", "));
    return QStringLiteral("Usage: zorp_kix [options]\n"
                          "  --data-dir DIR    keep the save file in DIR instead of the user-data directory\n")
        + option_line(QStringLiteral("--open SCREEN"), QStringLiteral("after start-up, request SCREEN (%1)").arg(screens))
        + option_line(QStringLiteral("--game ID"),
                      QStringLiteral("the game for --open (%1)").arg(GameRegistry::ids().join(QStringLiteral(", "))))
        + QStringLiteral(
        "  --level N         the level for --open (0: classic free play)\n"
        "  --size WxH        initial window size in device pixels (default 540x960)\n"
        "  --grab FILE       once the screen has faded in, save the window as a PNG and quit\n"
        "  --simulate-services\n"
        "                    try ads, consent and online leaderboards against scripted stand-ins\n"
        "  --version         show the version\n"
        "  --help            show these options\n");
}

} // namespace zk
