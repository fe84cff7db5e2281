#pragma once

#include <QStringList>

#include <future>
#include <span>

namespace zk {

// Makes the embedded Quicksand Bold the application font, so text measures the same on every
// machine. Call it once the QGuiApplication exists.
void use_app_font();

// Adding the font reads the system's font configuration first, a few milliseconds of start-up
// that need nothing else: the font database is thread-safe, so a worker adds the font while the
// main thread starts the engine and the services. Started once the QGuiApplication exists.
class AppFontLoader
{
public:
    AppFontLoader();
    // Waits for the worker and makes the font the application font (on the main thread).
    void use();

private:
    std::future<QStringList> _families;
};
// Makes this thread's font engines for the app font at `pixel_sizes` now, while the main thread
// would wait for the first screen's layout to load, instead of one by one as its texts are laid out.
void warm_app_font(std::span<const int> pixel_sizes);

} // namespace zk
