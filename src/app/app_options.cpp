#include "app/app_options.h"

namespace zk {

AppOptions AppOptions::parse(const QStringList &arguments)
{
    AppOptions options;
    // Takes the value after an option, or records an error when there is none.
    auto value_of = [&](qsizetype &i, const QString &name) -> QString {
        if (i + 1 >= arguments.size()) {
            options.error = QStringLiteral("Option %1 needs a value.").arg(name);
            return {};
        }
        return arguments.at(++i);
    };
    for (qsizetype i = 1; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
        } else if (arg == QLatin1String("--data-dir")) {
            options.data_dir = value_of(i, arg);
        } else {
            options.error = QStringLiteral("Unknown option: %1").arg(arg);
        }
    }
    return options;
}

QString AppOptions::usage()
{
    return QStringLiteral(
        "Usage: zorp_kix [options]\n"
        "  --data-dir DIR   keep the save file in DIR instead of the user-data directory\n"
        "  --help           show these options\n");
}

} // namespace zk
