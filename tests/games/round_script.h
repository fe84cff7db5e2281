#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A scripted round: space-separated steps "op@when", where `when` is seconds on the fake time
// source; "op@when/call" delivers an event stamped `when` at the later moment `call`. Each
// round's test gives the ops and any relative form of `when` its own meaning.
struct ScriptStep
{
    QString op;
    QString when;
    QString call;
};

inline QList<ScriptStep> parse_script(const QString &script)
{
    QList<ScriptStep> steps;
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype at = token.indexOf(QLatin1Char('@'));
        ScriptStep step;
        step.op = token.left(at);
        const QString time = at < 0 ? QString() : token.mid(at + 1);
        const qsizetype slash = time.indexOf(QLatin1Char('/'));
        step.when = time.left(slash);
        step.call = slash < 0 ? step.when : time.mid(slash + 1);
        steps.append(step);
    }
    return steps;
}

inline qint64 seconds_to_usec(const QString &text)
{
    return qint64(qRound64(text.toDouble() * 1'000'000.0));
}
