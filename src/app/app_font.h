#pragma once

#include <span>

namespace zk {

// Makes the embedded Quicksand Bold the application font, so text measures the same on every
// machine. Call it once the QGuiApplication exists.
void use_app_font();
// Makes this thread's font engines for the app font at `pixel_sizes` now, while the main thread
// would wait for the first screen's layout to load, instead of one by one as its texts are laid out.
void warm_app_font(std::span<const int> pixel_sizes);

} // namespace zk
