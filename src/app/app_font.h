#pragma once

namespace zk {

// Makes the embedded Quicksand Bold the application font, so text measures the same on every
// machine. Call it once the QGuiApplication exists.
void use_app_font();

} // namespace zk
