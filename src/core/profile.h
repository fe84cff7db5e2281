#pragma once

#include <QString>
#include <QStringList>

namespace zk {

// Pure rules of the player profile: experience, player levels, titles, badges and the nickname.
class Profile
{
public:
    static constexpr int AVATAR_COUNT = 12;
    static constexpr int NICKNAME_MAX = 16;

    // The twelve badge ids, in display order.
    static const QStringList &badge_ids();
    static bool is_badge_id(const QString &id);

    // Trims, keeps only ASCII letters, digits, space, "_" and "-" up to NICKNAME_MAX characters,
    // then trims spaces again. The result may be empty: no nickname.
    static QString clean_nickname(const QString &text);

    Profile() = delete;
};

} // namespace zk
