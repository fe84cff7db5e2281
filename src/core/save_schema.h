#pragma once

#include "core/save_field.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantMap>

namespace zk {

class IniDocument;

// The save file's fields: their keys, kinds, defaults and bounds, the value each keeps for any
// input, and how a document becomes field values and back. Knows nothing of files.
class SaveSchema
{
public:
    static constexpr int VERSION = 1;
    // The file's section that holds the fields, and the entry above them that names the format.
    static inline const QString SECTION = QStringLiteral("save");
    static inline const QString VERSION_KEY = QStringLiteral("save_version");

    // One game's own fields.
    struct GameFields
    {
        QList<SaveField> bests;
        SaveField stars;    // a digit 0 to 3 per level, level 1 first
        SaveField unlocked; // levels opened without stars (by a rewarded ad)
        SaveField rounds;
        // The recent classic rounds, one value per best field each (see RoundHistory).
        SaveField history;
    };

    // Every field, in file order.
    static const QList<SaveField> &fields();
    static const SaveField *field(QStringView key);
    // Nothing for an id that names no game.
    static const GameFields *game_fields(const QString &game_id);

    static QVariant default_value(const SaveField &field);
    static QVariantMap defaults();
    // The value the field `key` keeps for `value`: its default, clamped or emptied when out of
    // rule; nothing for a key outside the table.
    static QVariant kept_value(QStringView key, const QVariant &value);

    // Every field the document's section holds, validated into `data`; false when some field is
    // missing from it.
    static bool read(const IniDocument &document, QVariantMap &data);
    static QByteArray serialize(const QVariantMap &data);

    // The fields one game adds to the file; game_fields() answers from these, built once.
    static GameFields per_game_fields(const QString &game_id);

    SaveSchema() = delete;
};

} // namespace zk
