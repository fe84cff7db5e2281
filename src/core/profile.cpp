#include "core/profile.h"

namespace zk {

const QStringList &Profile::badge_ids()
{
    static const QStringList ids{
        "first_round", "rounds_10", "rounds_50", "all_games", "first_star", "three_stars",
        "stars_30",    "final_level", "tap_50",  "react_250", "rush_800",   "sharer",
    };
    return ids;
}

bool Profile::is_badge_id(const QString &id)
{
    return badge_ids().contains(id);
}

QString Profile::clean_nickname(const QString &text)
{
    // Whitespace and control characters at either end; the kept set below is pure ASCII, so
    // counting kept characters counts code points.
    auto is_trimmed = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && is_trimmed(text.at(begin)))
        ++begin;
    while (end > begin && is_trimmed(text.at(end - 1)))
        --end;

    QString kept;
    for (qsizetype i = begin; i < end && kept.size() < NICKNAME_MAX; ++i) {
        const char16_t c = text.at(i).unicode();
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                             || c == u' ' || c == u'_' || c == u'-';
        if (allowed)
            kept.append(QChar(c));
    }
    while (kept.startsWith(u' '))
        kept.remove(0, 1);
    while (kept.endsWith(u' '))
        kept.chop(1);
    return kept;
}

} // namespace zk
