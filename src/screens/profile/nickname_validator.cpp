#include "screens/profile/nickname_validator.h"

#include "core/profile.h"

#include <algorithm>

namespace zk {

QValidator::State NicknameValidator::validate(QString &input, int &pos) const
{
    if (input.size() > Profile::NICKNAME_MAX) {
        input = Profile::clean_nickname(input);
        pos = std::min<int>(pos, input.size());
    }
    // Never Intermediate or Invalid: the field's enter key must always reach the save.
    return Acceptable;
}

} // namespace zk
