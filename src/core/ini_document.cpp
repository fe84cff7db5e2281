/*
 * Reads INI text into an ordered list of typed sections and writes it back. parse and salvage
 * share _read, which walks the bytes line by line, picks the current section and hands what
 * follows "=" to parse_literal; without a drop counter it gives up at the first bad line, with one
 * it skips and counts. serialize walks the same list through append_literal, whose output
 * parse_literal can read. The section list is the only state, and its order is the order written,
 * so entries without a section have to come first.
 */
#include "core/ini_document.h"

#include <QHash>
#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <limits>

namespace zk {

namespace {

// Only ASCII passes, which is what lets names go through Latin-1 in both directions without loss.
bool is_name_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
        || c == '-' || c == '.';
}

// An empty name is refused, so "[]" and "=1" count as broken lines.
bool is_name(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!is_name_char(c))
            return false;
    }
    return true;
}

// The result is a view into the caller's bytes and lives no longer than they do.
QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.sliced(begin, end - begin);
}

// Empty is not a number, which is how is_number turns down "1e" and "1e+".
bool is_digits(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Matches [+-]?digits(.digits)?([eE][+-]?digits)?; `whole` tells whether only the first part is there.
bool is_number(QByteArrayView text, bool &whole)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    qsizetype start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    // At least one digit must come before the point, so ".5" and a lone sign fail here.
    if (i == start)
        return false;
    whole = i == text.size();
    if (whole)
        return true;
    // Not whole means i still points inside the text, so this index is in range.
    if (text[i] == '.') {
        ++i;
        start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        // A point needs a digit after it: "5." is refused.
        if (i == start)
            return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!is_digits(text.sliced(i)))
            return false;
        i = text.size();
    }
    // Leftover characters fail the match: "12abc" stops at i = 2 of 5.
    return i == text.size();
}

// For a real literal too far from 1 for a double: whether it is too large (rather than too small),
// from the decimal place of its first significant digit plus its exponent. Either may be very long.
bool is_too_large(QByteArrayView text)
{
    // The cap on both counts keeps their sum, and exponent * 10 below, well within qint64 however
    // long the literal is.
    constexpr qint64 far = 1'000'000'000;
    // Only "-" can be here, as parse_number has already cut off a leading "+".
    qsizetype i = text.startsWith('-') ? 1 : 0;
    qint64 place = 0;
    bool significant = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        significant = significant || text[i] != '0';
        if (significant)
            place = qMin(place + 1, far);
    }
    if (significant) {
        // The loop counted digits, and the power of ten is one less: "123" counts 3 and stands at
        // place 2.
        --place;
    } else if (i < text.size() && text[i] == '.') {
        // Each zero after the point moves the first significant digit one place down: "0.001"
        // counts -2 here and ends at -3 after the last step.
        for (++i; i < text.size() && text[i] == '0'; ++i)
            place = qMax(place - 1, -far);
        significant = i < text.size() && text[i] >= '1' && text[i] <= '9';
        --place;
    }
    // With no significant digit the value is zero whatever the exponent says.
    if (!significant)
        return false;
    // Further digits cannot move the first significant one, so they are skipped up to the
    // exponent.
    while (i < text.size() && text[i] != 'e' && text[i] != 'E')
        ++i;
    qint64 exponent = 0;
    if (i < text.size()) {
        ++i;
        const bool below = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        for (; i < text.size(); ++i)
            exponent = qMin(exponent * 10 + (text[i] - '0'), far);
        if (below)
            exponent = -exponent;
    }
    // The value is known to be out of range, so the sign of its power of ten settles it: "123e400"
    // gives 2 + 400, "0.001e-400" gives -3 - 400.
    return place + exponent > 0;
}

// Digits alone give a qint64 and the other number forms a double, so the spelling decides the
// type; text that is no number gives an invalid value.
QVariant parse_number(QByteArrayView text)
{
    bool whole = false;
    if (!is_number(text, whole))
        return {};
    // from_chars does not take a leading "+".
    const bool negative = text.front() == '-';
    if (text.front() == '+')
        text = text.sliced(1);
    // Taken only after the "+" is gone, since both pointers must span the shortened text.
    const char *first = text.data();
    const char *last = first + text.size();
    if (whole) {
        qint64 number = 0;
        const auto [end, error] = std::from_chars(first, last, number);
        if (error == std::errc() && end == last)
            return QVariant::fromValue(number);
        // Digits that overflow qint64 become a finite double, which keeps them apart from a
        // written "inf".
        const double huge = std::numeric_limits<double>::max();
        return negative ? -huge : huge;
    }
    double number = 0;
    // When the result is out of range, from_chars leaves `number` untouched and does not tell
    // large from small, so the text itself is examined for that.
    const auto [end, error] = std::from_chars(first, last, number);
    if (error == std::errc::result_out_of_range) {
        // Too large is an infinity; too small to represent is zero.
        const double value = is_too_large(text) ? std::numeric_limits<double>::infinity() : 0.0;
        // Zero keeps its sign too: "-1e-999" gives -0.0.
        return negative ? -value : value;
    }
    if (error != std::errc() || end != last)
        return {};
    return number;
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_utf8(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const uchar c = uchar(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // These bounds hold for the second byte only; any later byte may span the full 0x80 to
        // 0xbf.
        uchar low = 0x80;
        uchar high = 0xbf;
        // 0xc0 and 0xc1 could only start overlong forms, and 0x80 to 0xbf cannot start a
        // character, so they all end in the refusal below.
        if (c >= 0xc2 && c <= 0xdf) {
            length = 2;
        } else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            // After 0xe0 a second byte under 0xa0 would encode a value that fits in two bytes, so
            // E0 80 80 is refused.
            if (c == 0xe0)
                low = 0xa0;
            // After 0xed a second byte from 0xa0 up would encode a surrogate.
            if (c == 0xed)
                high = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            if (c == 0xf0)
                low = 0x90;
            if (c == 0xf4)
                high = 0x8f;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its bytes are read.
        if (i + length > text.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const uchar next = uchar(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf))
                return false;
        }
        i += length;
    }
    return true;
}

// Both cases are read, though append_text writes lower case; -1 marks any other character.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QVariant parse_text(QByteArrayView text)
{
    // The size check matters for a lone quote, which is its own first and last character.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return {};
    text = text.sliced(1, text.size() - 2);
    QString result;
    // UTF-8 never decodes to more UTF-16 units than it has bytes, so this is enough room.
    result.reserve(text.size());
    // Checked before decoding, because the decoder would put replacement characters in place of
    // bad bytes instead of refusing the text.
    if (!is_utf8(text))
        return {};
    // Each run between escapes starts afresh, and a byte-order mark there is a character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    qsizetype run_start = 0;
    auto flush = [&](qsizetype end) {
        if (end > run_start)
            result += decoder.decode(text.sliced(run_start, end - run_start));
    };
    // Scanning bytes is enough: bytes of a multi-byte character are all 0x80 or above and cannot
    // pass for a quote or a backslash.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A bare quote inside makes the literal bad, so "a" ; "b" is not read as a followed by a
        // comment.
        if (c == '"')
            return {};
        if (c != '\\')
            continue;
        // The plain text before the escape has to be added first to keep the order.
        flush(i);
        if (i + 1 >= text.size())
            return {};
        const char e = text[++i];
        switch (e) {
        case '"': result += QLatin1Char('"'); break;
        case '\\': result += QLatin1Char('\\'); break;
        case 'n': result += QLatin1Char('\n'); break;
        case 'r': result += QLatin1Char('\r'); break;
        case 't': result += QLatin1Char('\t'); break;
        case 'u': {
            // i stands on the "u", so the last of the four digits is at i + 4 and must still be
            // inside the text.
            if (i + 4 >= text.size())
                return {};
            int unit = 0;
            for (int k = 1; k <= 4; ++k) {
                const int digit = hex_digit(text[i + k]);
                if (digit < 0)
                    return {};
                unit = unit * 16 + digit;
            }
            result += QChar(char16_t(unit));
            i += 4;
            break;
        }
        default:
            return {};
        }
        // By now i is on the last character of the escape, whatever its length, so the next run
        // starts right after it.
        run_start = i + 1;
    }
    flush(text.size());
    return result;
}

// The words match exactly and in lower case. Anything unknown, such as "True" or nothing at all,
// ends in parse_number and comes back invalid.
QVariant parse_literal(QByteArrayView text)
{
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    if (text == "nan")
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "inf" || text == "+inf")
        return std::numeric_limits<double>::infinity();
    if (text == "-inf")
        return -std::numeric_limits<double>::infinity();
    if (!text.isEmpty() && text.front() == '"')
        return parse_text(text);
    return parse_number(text);
}

// The counterpart of parse_text: plain runs are copied as UTF-8 and the rest is escaped one code
// unit at a time.
void append_text(QByteArray &out, const QString &text)
{
    out += '"';
    const char *hex = "0123456789abcdef";
    qsizetype run_start = 0;
    auto flush = [&](qsizetype end) {
        if (end > run_start)
            out += QStringView(text).sliced(run_start, end - run_start).toUtf8();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        // Surrogates are escaped even in valid pairs, so a run never holds half a character when
        // it is turned into UTF-8.
        const bool plain = unit >= 0x20 && unit != '"' && unit != '\\' && unit != 0x7f
            && !(unit >= 0x80 && unit < 0xa0) && !(unit >= 0xd800 && unit < 0xe000);
        if (plain)
            continue;
        flush(i);
        run_start = i + 1;
        switch (unit) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u";
            // Four digits, highest first: 0x1b comes out as "001b".
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(unit >> shift) & 0xf];
        }
    }
    flush(text.size());
    out += '"';
}

} // namespace

void IniDocument::append_literal(QByteArray &out, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        out += value.toBool() ? "true" : "false";
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: {
        // The longest 64-bit number takes 20 characters, sign included, so to_chars cannot run out
        // of room.
        char buffer[24];
        // Unsigned 64-bit values need their own path, or those above the qint64 maximum would not
        // come out as themselves; the narrower unsigned types fit in qint64.
        const auto [end, error] = value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong
            ? std::to_chars(buffer, buffer + sizeof buffer, value.toULongLong())
            : std::to_chars(buffer, buffer + sizeof buffer, value.toLongLong());
        Q_UNUSED(error);
        out.append(buffer, end - buffer);
        return;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (std::isnan(number)) {
            out += "nan";
        } else if (std::isinf(number)) {
            out += number < 0 ? "-inf" : "inf";
        } else {
            char buffer[40];
            // Without a precision, to_chars gives the shortest digits that read back as the same
            // double, and it ignores the locale.
            const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
            Q_UNUSED(error);
            // This views the local buffer, not `out`, so it stays valid while `out` grows. The
            // endings below turn "5" into "5.0" and "1e+20" into "1.0e+20".
            const QByteArrayView digits(buffer, end - buffer);
            out += digits;
            // A real stays a real when read back.
            if (!digits.contains('.') && !digits.contains('e'))
                out += ".0";
            else if (digits.contains('e') && !digits.contains('.'))
                out.insert(out.size() - (digits.size() - digits.indexOf('e')), ".0");
        }
        return;
    }
    case QMetaType::QString:
        append_text(out, value.toString());
        return;
    // An invalid value, as kept for a bad literal, lands here too and reads back as an empty text.
    default:
        out += "\"\"";
    }
}

std::optional<IniDocument> IniDocument::parse(QByteArrayView bytes)
{
    return _read(bytes, nullptr);
}

IniDocument IniDocument::salvage(QByteArrayView bytes, qsizetype &dropped_lines)
{
    // Reset here because _read only adds to the count.
    dropped_lines = 0;
    // The result is there to dereference, since _read returns nothing only when it has no counter.
    return *_read(bytes, &dropped_lines);
}

std::optional<IniDocument> IniDocument::_read(QByteArrayView bytes, qsizetype *dropped)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // Strict reading refuses a NUL anywhere, even in a comment; with a counter, a comment is
    // skipped before its bytes are looked at.
    if (!dropped && bytes.contains('\0'))
        return std::nullopt;
    IniDocument document;
    // Indexes keep a file of many distinct keys or sections linear to read.
    QHash<QString, qsizetype> section_at;
    // Runs parallel to the document's sections: index n here holds the keys of section n, so
    // `enter` appends to both together.
    QList<QHash<QString, qsizetype>> entry_at;
    // Negative, so neither marker can be mistaken for a section index.
    constexpr qsizetype NONE = -1;
    // After a broken section header nobody knows where the entries below it belong.
    constexpr qsizetype LOST = -2;
    qsizetype current = NONE;
    auto enter = [&](const QString &name) {
        auto found = section_at.constFind(name);
        if (found != section_at.constEnd()) {
            current = *found;
            return;
        }
        // The size before the append is the index the new section gets.
        current = document._sections.size();
        section_at.insert(name, current);
        document._sections.append(Section{name, {}});
        entry_at.append(QHash<QString, qsizetype>());
    };
    qsizetype start = 0;
    while (start < bytes.size()) {
        // "\n", "\r\n" and a lone "\r" all end a line.
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArrayView line = trimmed(bytes.sliced(start, end - start));
        // In "a=1\r\nb=2" the line ends at 3 and the next starts at 5; after a single end
        // character it would be 4. At the end of the bytes this steps past the size and ends the
        // loop.
        start = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
        if (line.isEmpty() || line.front() == ';' || line.front() == '#')
            continue;
        const bool readable = !line.contains('\0');
        if (readable && line.front() == '[') {
            // A header without its closing bracket gets an empty name, so it fails the same check
            // as a badly spelled one.
            const QByteArrayView name = line.size() >= 2 && line.back() == ']'
                ? trimmed(line.sliced(1, line.size() - 2))
                : QByteArrayView();
            if (is_name(name)) {
                enter(QString::fromLatin1(name));
                continue;
            }
            if (!dropped)
                return std::nullopt;
            ++*dropped;
            // Lasts until the next good header, where `enter` sets a real index again.
            current = LOST;
            continue;
        }
        // The first "=" splits the line, so later ones belong to the value, as in a="x=y".
        const qsizetype equals = readable ? line.indexOf('=') : -1;
        const QByteArrayView key = equals < 0 ? QByteArrayView() : trimmed(line.first(equals));
        // A missing "=" leaves the key empty and fails here too. In a lost section even
        // well-formed entries are dropped and counted.
        if (!is_name(key) || current == LOST) {
            if (!dropped)
                return std::nullopt;
            ++*dropped;
            continue;
        }
        // The section "" is made only for an entry above any header, so it is first in the list,
        // as serialize needs.
        if (current == NONE)
            enter(QString());
        // A bad literal is not a dropped line: the entry stays, with an invalid value.
        const QVariant value = parse_literal(trimmed(line.sliced(equals + 1)));
        const QString name = QString::fromLatin1(key);
        // Taken after `enter`, because appending a section may move the list's storage.
        QList<Entry> &entries = document._sections[current].entries;
        auto found = entry_at[current].constFind(name);
        if (found != entry_at[current].constEnd()) {
            // A repeated key takes the new value but keeps its first position.
            entries[*found].value = value;
        } else {
            entry_at[current].insert(name, entries.size());
            entries.append(Entry{name, value});
        }
    }
    return document;
}

QByteArray IniDocument::serialize() const
{
    QByteArray out;
    out.reserve(1024);
    for (const Section &section : _sections) {
        if (!section.name.isEmpty()) {
            // The blank line goes between sections, not at the top of the output.
            if (!out.isEmpty())
                out += '\n';
            out += '[';
            out += section.name.toLatin1();
            out += "]\n";
        }
        for (const Entry &entry : section.entries) {
            out += entry.key.toLatin1();
            out += '=';
            append_literal(out, entry.value);
            out += '\n';
        }
    }
    return out;
}

// A section without entries counts as well.
bool IniDocument::has_section(const QString &section) const
{
    return _find(section) != nullptr;
}

QVariant IniDocument::value(const QString &section, const QString &key) const
{
    if (const Section *found = _find(section)) {
        for (const Entry &entry : found->entries) {
            if (entry.key == key)
                return entry.value;
        }
    }
    return {};
}

// Unlike value(), this tells an entry with a bad literal from one that is missing.
bool IniDocument::contains(const QString &section, const QString &key) const
{
    if (const Section *found = _find(section)) {
        for (const Entry &entry : found->entries) {
            if (entry.key == key)
                return true;
        }
    }
    return false;
}

void IniDocument::set_value(const QString &section, const QString &key, const QVariant &value)
{
    const QByteArray key_bytes = key.toLatin1();
    const QByteArray section_bytes = section.toLatin1();
    // toLatin1 may drop or replace characters it cannot hold, so the name is also compared with
    // its way back before it is accepted.
    if (!is_name(key_bytes) || QString::fromLatin1(key_bytes) != key
        || (!section.isEmpty() && (!is_name(section_bytes) || QString::fromLatin1(section_bytes) != section)))
        return;
    Section *found = _find(section);
    if (!found) {
        // Entries without a section must come first to be read back into the section "".
        if (section.isEmpty())
            _sections.prepend(Section{section, {}});
        else
            _sections.append(Section{section, {}});
        // Looked up again, since adding a section may have moved the others.
        found = _find(section);
    }
    for (Entry &entry : found->entries) {
        if (entry.key == key) {
            entry.value = value;
            return;
        }
    }
    found->entries.append(Entry{key, value});
}

// The pointer holds only until the section list next changes.
IniDocument::Section *IniDocument::_find(const QString &name)
{
    for (Section &section : _sections) {
        if (section.name == name)
            return &section;
    }
    return nullptr;
}

// The const loop avoids detaching a list that copies of the document still share.
const IniDocument::Section *IniDocument::_find(const QString &name) const
{
    for (const Section &section : _sections) {
        if (section.name == name)
            return &section;
    }
    return nullptr;
}

} // namespace zk
