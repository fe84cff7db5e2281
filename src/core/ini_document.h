#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace zk {

// A typed INI document: named sections of key = value entries, read and written as UTF-8 text.
//
// Grammar, one item per line (lines end in "\n", "\r\n" or "\r"; spaces and tabs around items are
// ignored; a UTF-8 byte-order mark at the start is skipped):
//   blank line
//   comment    ";" or "#" followed by anything
//   section    "[" name "]"                  name: letters, digits, "_", "-", "."
//   entry      key "=" literal               key: letters, digits, "_", "-", "."
// Literals:
//   boolean    true | false
//   whole      [+-]?[0-9]+                   beyond 64 bits: the largest finite real of its sign
//   real       [+-]?[0-9]+(.[0-9]+)?([eE][+-]?[0-9]+)? | nan | inf | -inf   (decimal point ".",
//              whatever the locale)
//   text       "..." with the escapes \" \\ \n \r \t and \uXXXX (one UTF-16 code unit); the writer
//              escapes every control character and every surrogate so any text round-trips
// An entry whose literal does not match (or is not valid UTF-8) is kept with an invalid value, so
// one bad line costs only that entry. Anything else on a line (no "=", a broken section header,
// a NUL byte) makes the whole document unreadable to `parse`; `salvage` drops such lines instead,
// and the entries below a broken section header with them. Entries before the first section belong to the
// section "". A repeated key keeps its last value; a repeated section continues the first one.
class IniDocument
{
public:
    struct Entry
    {
        QString key;
        QVariant value;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };

    // Nothing when the bytes are not readable as the format.
    static std::optional<IniDocument> parse(QByteArrayView bytes);
    // Every readable line of `bytes`; `dropped_lines` counts the lines it had to leave out.
    static IniDocument salvage(QByteArrayView bytes, qsizetype &dropped_lines);
    QByteArray serialize() const;

    bool has_section(const QString &section) const;
    // An invalid value for a missing entry or one whose literal was bad.
    QVariant value(const QString &section, const QString &key) const;
    bool contains(const QString &section, const QString &key) const;
    // Adds or replaces. Keys and section names outside the name grammar are ignored; values of
    // other kinds than bool, whole, real and text are written as "".
    void set_value(const QString &section, const QString &key, const QVariant &value);
    const QList<Section> &sections() const { return _sections; }

    // The literal of one value, as the writer puts it after "=".
    static void append_literal(QByteArray &out, const QVariant &value);

private:
    // Strict without `dropped`; otherwise counts the lines it leaves out there.
    static std::optional<IniDocument> _read(QByteArrayView bytes, qsizetype *dropped);
    Section *_find(const QString &name);
    const Section *_find(const QString &name) const;

    QList<Section> _sections;
};

} // namespace zk
