/*
 * Describes every field of the save file in one table and uses that table to supply defaults,
 * check values, read a document and write one. The table is built on first use from the registered
 * games plus the fields they share, and its order is the order in which fields are written. Values
 * read from a document and single values passed to kept_value go through the same validation,
 * which answers a usable value for any input: numbers are clamped, histories salvaged, and other
 * unfit values replaced by the default or an empty text.
 */
#include "core/save_schema.h"

#include "core/game_definition.h"
#include "core/ini_document.h"
#include "core/levels.h"
#include "core/profile.h"
#include "core/record.h"
#include "core/round_history.h"
#include "core/save_key.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zk {

namespace {

// Shared ceiling of the counters: total rounds, rounds per game and shares.
constexpr qint64 COUNTER_HIGH = 1'000'000'000;

// The ids and the games are parallel lists: game_ids[i] names the game whose fields are games[i],
// so both must be filled together.
struct Table
{
    QList<SaveField> fields;
    QStringList game_ids;
    QList<SaveSchema::GameFields> games;
};

// Counts code points rather than UTF-16 units: a character stored as a surrogate pair, such as an
// emoji, is two QChars but counts once, because its low half is skipped.
qsizetype character_count(const QString &text)
{
    qsizetype count = 0;
    for (QChar unit : text)
        count += unit.isLowSurrogate() ? 0 : 1;
    return count;
}

QString text_validated(const SaveField &field, const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return {};
    const QString text = value.toString();
    // Must come before the length check: a history field has max_length 0, so any non-empty
    // history would be dropped there.
    if (field.text_kind == SaveField::TextKind::HISTORY)
        return RoundHistory::format(RoundHistory::parse(text, field.columns));
    // Too long is dropped whole: a cut text could pass the rules below with a different meaning.
    if (character_count(text) > field.max_length)
        return {};
    switch (field.text_kind) {
    case SaveField::TextKind::NAME:
        return Profile::clean_nickname(text);
    case SaveField::TextKind::IDS: {
        // One unknown id drops the whole text. Otherwise the text is kept exactly as it stood,
        // including repeated ids and stray commas, since the split is only used for checking.
        const QStringList ids = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            if (!Profile::is_badge_id(id))
                return {};
        }
        return text;
    }
    case SaveField::TextKind::STARS:
        // Each character must be a digit from 0 to 3: "0132" is kept, "0142" becomes empty. A text
        // shorter than the limit, or an empty one, passes.
        for (QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('3'))
                return {};
        }
        return text;
    case SaveField::TextKind::NONE:
    case SaveField::TextKind::HISTORY:
        break;
    }
    return text;
}

// A number's whole part, saturated at the 64-bit range (an infinity too, as a real too large for a
// double reads); nothing for a non-number or NaN.
std::optional<qint64> whole_number(const QVariant &value)
{
    if (!record::is_number(value))
        return std::nullopt;
    if (record::is_real(value)) {
        const double real = value.toDouble();
        if (std::isnan(real))
            return std::nullopt;
        // Converting a value outside 64 bits to an integer is undefined, so hold it first.
        constexpr double limit = 9.2e18;
        // Truncation drops the fraction towards zero, so 2.9 becomes 2. The limit lies just under
        // 2^63, which keeps the conversion defined for infinities as well.
        return qint64(std::trunc(qBound(-limit, real, limit)));
    }
    // Unsigned values above the signed maximum are held at it; converted directly they would turn
    // negative and then be clamped to the field's low end instead of its high one.
    if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong)
        return qint64(qMin<qulonglong>(value.toULongLong(), qulonglong(std::numeric_limits<qint64>::max())));
    return value.toLongLong();
}

// Dispatches on the kind of field. A wrong type is never converted across kinds: a number in a
// boolean field gives that field's default.
QVariant validated(const SaveField &field, const QVariant &value)
{
    switch (field.kind) {
    case SaveField::Kind::BOOLEAN:
        return value.typeId() == QMetaType::Bool ? value : SaveSchema::default_value(field);
    case SaveField::Kind::TEXT:
        return text_validated(field, value);
    case SaveField::Kind::NUMBER:
        break;
    }
    const std::optional<qint64> whole = whole_number(value);
    if (!whole)
        return SaveSchema::default_value(field);
    // The clamp comes first, then the zero rule. With bounds 0 to 1000 and zero_below 100, 5000
    // becomes 1000, 60 becomes 0 and 100 stays. A negative number is lifted to low by the clamp.
    qint64 number = qBound(field.low, *whole, field.high);
    if (number > 0 && number < field.zero_below)
        number = 0;
    return QVariant::fromValue(number);
}

// The file groups fields by what they hold, each group in catalogue order.
Table build_table()
{
    // The games are collected first because the groups below walk them several times, once for
    // each kind of per-game field.
    Table table;
    for (const GameDefinition &definition : game_definitions()) {
        table.game_ids << definition.id;
        table.games << SaveSchema::per_game_fields(definition.id);
    }

    QList<SaveField> &fields = table.fields;
    fields << SaveField::boolean(save_key::SOUND_ENABLED, true)
           << SaveField::boolean(save_key::VIBRATION_ENABLED, true);
    for (const SaveSchema::GameFields &game : std::as_const(table.games))
        fields << game.bests;
    fields << SaveField::number(save_key::ROUNDS_PLAYED, 0, 0, COUNTER_HIGH);
    for (const SaveSchema::GameFields &game : std::as_const(table.games))
        fields << game.stars;
    for (const SaveSchema::GameFields &game : std::as_const(table.games))
        fields << game.unlocked;
    fields << SaveField::text(save_key::NICKNAME, SaveField::TextKind::NAME, 16)
           << SaveField::number(save_key::AVATAR, 0, 0, 11)
           << SaveField::number(save_key::XP, 0, 0, 100'000'000)
           << SaveField::text(save_key::BADGES, SaveField::TextKind::IDS, 400)
           << SaveField::number(save_key::SHARES, 0, 0, COUNTER_HIGH);
    for (const SaveSchema::GameFields &game : std::as_const(table.games))
        fields << game.rounds;
    // Upper bound: 2100-01-01 00:00:00 UTC.
    fields << SaveField::number(save_key::FIRST_LAUNCH_UNIX, 0, 0, 4'102'444'800);
    // Last, so the files of earlier builds keep their order above them.
    for (const SaveSchema::GameFields &game : std::as_const(table.games))
        fields << game.history;
    return table;
}

const Table &table()
{
    // A function-local static is initialised once, even with several threads calling. The table is
    // const and lives until the process ends, so the pointers and references handed out by
    // field(), fields() and game_fields() stay valid after the call.
    static const Table built = build_table();
    return built;
}

} // namespace

SaveSchema::GameFields SaveSchema::per_game_fields(const QString &game_id)
{
    const GameDefinition *definition = game_definition(game_id);
    // A registered game names its own keys; any other id gets the same pattern, with no bests.
    const auto key = [&](QByteArray GameDefinition::*registered, const char *suffix) {
        // The member pointer picks which key of the definition to use. For an unregistered id such
        // as "abc", the suffix "_stars" gives "abc_stars".
        return definition ? QString::fromLatin1(definition->*registered) : game_id + QLatin1String(suffix);
    };
    // The bests and the history start empty here because they depend on the definition's list of
    // bests, which is walked below.
    GameFields game{
        {},
        SaveField::text(key(&GameDefinition::stars_key, "_stars"), SaveField::TextKind::STARS, Levels::COUNT),
        SaveField::number(key(&GameDefinition::unlocked_key, "_unlocked"), 1, 1, Levels::COUNT),
        SaveField::number(key(&GameDefinition::rounds_key, "_rounds"), 0, 0, COUNTER_HIGH),
        {},
    };
    QList<HistoryColumn> columns;
    if (definition) {
        for (const BestField &best : definition->bests) {
            // A best with marks_best and void_below 100 accepts history values from 100 up, and
            // with void_below 0 from 1 up; without marks_best, 0 is accepted too. Unlike the best
            // itself, where a value that is too small becomes 0, here it makes the whole entry
            // invalid.
            game.bests << SaveField::number(QLatin1String(best.key), 0, 0, best.high, best.void_below);
            // A round kept in the history has what a best needs: no guess, no empty marking value.
            const qint64 low = best.marks_best ? std::max<qint64>(1, best.void_below) : 0;
            // Columns follow the order of the definition's bests, so a history entry must list its
            // values in that same order. Reordering or adding a best changes how saved entries are
            // judged.
            columns << HistoryColumn{low, best.high};
        }
    }
    // For an unregistered id the columns stay empty, so no entry is valid and the history
    // validates to an empty text.
    game.history = SaveField::history(key(&GameDefinition::history_key, "_history"), columns);
    return game;
}

const QList<SaveField> &SaveSchema::fields()
{
    return table().fields;
}

// A linear search by exact key; null when no field has it.
const SaveField *SaveSchema::field(QStringView key)
{
    for (const SaveField &field : table().fields) {
        if (key == field.key)
            return &field;
    }
    return nullptr;
}

const SaveSchema::GameFields *SaveSchema::game_fields(const QString &game_id)
{
    const Table &all = table();
    const qsizetype index = all.game_ids.indexOf(game_id);
    // Relies on the ids and games sharing one index. Null means the id is not registered;
    // per_game_fields() still builds fields for such an id.
    return index < 0 ? nullptr : &all.games[index];
}

QVariant SaveSchema::default_value(const SaveField &field)
{
    switch (field.kind) {
    case SaveField::Kind::BOOLEAN:
        return field.default_number != 0;
    case SaveField::Kind::NUMBER:
        // Stored as a qint64, the same type validated() produces, so a default and a value read
        // from a file look alike to readers.
        return QVariant::fromValue(field.default_number);
    case SaveField::Kind::TEXT:
        break;
    }
    return QString();
}

QVariantMap SaveSchema::defaults()
{
    QVariantMap data;
    for (const SaveField &field : table().fields)
        data.insert(field.key, default_value(field));
    return data;
}

QVariant SaveSchema::kept_value(QStringView key, const QVariant &value)
{
    const SaveField *found = field(key);
    // An invalid QVariant marks an unknown key, which differs from a known field's default or
    // empty text.
    return found ? validated(*found, value) : QVariant();
}

// Fields absent from the document leave their entry in `data` untouched, so a caller who needs
// every field should pass in defaults(). The result is false when at least one field was absent; a
// damaged value does not count as absent, since it is replaced by a validated one.
bool SaveSchema::read(const IniDocument &document, QVariantMap &data)
{
    bool complete = true;
    for (const SaveField &field : table().fields) {
        if (document.contains(SECTION, field.key))
            data.insert(field.key, validated(field, document.value(SECTION, field.key)));
        else
            complete = false;
    }
    return complete;
}

// Writes the version, then the fields in table order. Keys of `data` outside the table are left
// out, and values are written without validation, so they should already have passed through
// read() or kept_value().
QByteArray SaveSchema::serialize(const QVariantMap &data)
{
    IniDocument document;
    document.set_value(SECTION, VERSION_KEY, VERSION);
    for (const SaveField &field : table().fields)
        document.set_value(SECTION, field.key, data.value(field.key));
    return document.serialize();
}

} // namespace zk
