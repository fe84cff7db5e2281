#pragma once

#include <QLatin1StringView>
#include <QString>

namespace zk {

// The name of one key of a record. Readers take a RecordKey, never a text, so a key is always one
// of the named constants of the key headers and a misspelt name does not compile.
class RecordKey
{
public:
    template <qsizetype N>
    explicit constexpr RecordKey(const char (&name)[N]) noexcept
        : _name(name, N - 1)
    {
    }

    constexpr QLatin1StringView name() const noexcept { return _name; }
    // Lets a key stand where a map wants its text, as in {KEY, value} or record.value(KEY).
    operator QString() const { return QString(_name); }

private:
    QLatin1StringView _name;
};

} // namespace zk
