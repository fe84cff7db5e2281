#pragma once

#include <functional>

namespace zk {

// Runs an action after a number of seconds; the results screen's helpers wait through it, so a
// test steps their waits on its own clock.
using AfterSeconds = std::function<void(double seconds, std::function<void()> action)>;

} // namespace zk
