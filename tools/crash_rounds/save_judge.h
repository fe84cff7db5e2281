#pragma once

#include "core/ini_document.h"
#include "core/save_schema.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

// What tools/crash_rounds.sh asks of the save a kill left behind, against the one the run
// before left: whole rounds only, none of the rounds finished since lost, and nothing that was
// recorded taken back.
struct SaveJudge
{
    inline static const QStringList GAMES{QStringLiteral("fast_tap"), QStringLiteral("reaction_test"),
                                          QStringLiteral("number_rush")};

    struct Snapshot
    {
        QHash<QString, QVariant> values;
        qint64 number(const QString &key) const { return values.value(key).toLongLong(); }
        QString text(const QString &key) const { return values.value(key).toString(); }
    };

    // What a start loads: the "save" section's values, or nothing for a file that the start would
    // set aside. A missing or empty file loads as an empty save.
    static std::optional<Snapshot> load(const QString &path)
    {
        QFile file(path);
        if (!file.exists())
            return Snapshot{};
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = file.readAll();
        if (bytes.isEmpty())
            return Snapshot{};
        const auto document = zk::IniDocument::parse(bytes);
        if (!document || !document->has_section(zk::SaveSchema::SECTION))
            return std::nullopt;
        Snapshot snapshot;
        for (const zk::IniDocument::Section &section : document->sections()) {
            if (section.name != zk::SaveSchema::SECTION)
                continue;
            for (const zk::IniDocument::Entry &entry : section.entries)
                snapshot.values.insert(entry.key, entry.value);
        }
        return snapshot;
    }

    // Whether `now` is `was` with some rounds added at the end and the oldest dropped beyond 50.
    static bool kept_history(const QStringList &was, const QStringList &now)
    {
        constexpr qsizetype KEPT = 50;
        for (qsizetype added = 0; added <= now.size(); ++added) {
            const qsizetype held = now.size() - added;
            if (held > was.size() || now.size() != std::min(KEPT, was.size() + added))
                continue;
            if (now.first(held) == was.sliced(was.size() - held))
                return true;
        }
        return false;
    }

    // Everything wrong with `now` after `was` and `finished` rounds reported since; empty when
    // nothing is.
    static QStringList faults(const Snapshot &was, const std::optional<Snapshot> &loaded, int finished)
    {
        if (!loaded)
            return {QStringLiteral("unreadable: the next start would set the save aside")};
        const Snapshot &now = *loaded;
        QStringList out;
        const QString played = QStringLiteral("games_played");

        qint64 rounds = 0;
        for (const QString &game : GAMES)
            rounds += now.number(game + QStringLiteral("_rounds"));
        if (now.number(played) != rounds)
            out << QStringLiteral("games_played %1 but the games' rounds sum to %2").arg(now.number(played)).arg(rounds);
        if (now.number(played) < was.number(played) + finished)
            out << QStringLiteral("lost rounds: %1 before, %2 finished since, %3 on disk")
                       .arg(was.number(played))
                       .arg(finished)
                       .arg(now.number(played));

        // Counters, the best scores and the opened levels only grow.
        QStringList growing{played, QStringLiteral("xp"), QStringLiteral("shares"), QStringLiteral("fast_tap_best"),
                            QStringLiteral("number_rush_best_score")};
        for (const QString &game : GAMES)
            growing << game + QStringLiteral("_rounds") << game + QStringLiteral("_unlocked");
        for (const QString &key : growing) {
            if (now.number(key) < was.number(key))
                out << QStringLiteral("%1 went back from %2 to %3").arg(key).arg(was.number(key)).arg(now.number(key));
        }
        // A reaction best only gets faster, and once set stays set.
        const QString reaction = QStringLiteral("reaction_best_ms");
        if (was.number(reaction) > 0 && (now.number(reaction) == 0 || now.number(reaction) > was.number(reaction)))
            out << QStringLiteral("%1 went back from %2 to %3").arg(reaction).arg(was.number(reaction)).arg(now.number(reaction));
        // No level loses a star.
        for (const QString &game : GAMES) {
            const QString key = game + QStringLiteral("_stars");
            const QString before = was.text(key);
            const QString after = now.text(key);
            for (qsizetype i = 0; i < before.size(); ++i) {
                const QChar star = i < after.size() ? after.at(i) : QLatin1Char('0');
                if (star < before.at(i))
                    out << QStringLiteral("%1 of level %2 went back from %3 to %4").arg(key).arg(i + 1).arg(before.at(i)).arg(star);
            }
        }
        // A history keeps every round it held, oldest first, but those pushed out by newer rounds
        // beyond the 50 it keeps.
        for (const QString &game : GAMES) {
            const QString key = game + QStringLiteral("_history");
            if (!kept_history(was.text(key).split(QLatin1Char(' '), Qt::SkipEmptyParts),
                              now.text(key).split(QLatin1Char(' '), Qt::SkipEmptyParts)))
                out << QStringLiteral("%1 lost kept rounds: \"%2\" became \"%3\"").arg(key, was.text(key), now.text(key));
        }
        // No badge is taken away.
        const QStringList badges = now.text(QStringLiteral("badges")).split(QLatin1Char(','));
        for (const QString &badge : was.text(QStringLiteral("badges")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!badges.contains(badge))
                out << QStringLiteral("badge %1 lost").arg(badge);
        }
        return out;
    }
};
