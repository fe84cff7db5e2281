#pragma once

namespace zk {

// The level ladders: 20 levels per game, their configs, star targets and twist texts.
class Levels
{
public:
    static constexpr int COUNT = 20;
    static constexpr int BASIC_COUNT = 10;
    // Stars a game needs before its expert levels 11 to 20 can open.
    static constexpr int EXPERT_STARS = 20;

    static constexpr bool is_expert(int level) { return level > BASIC_COUNT; }

    Levels() = delete;
};

} // namespace zk
