#pragma once

#include <QString>

namespace zk {

// The phone's share sheet and the system clipboard, reduced to what sharing a result needs.
// Calls are made on the UI thread and answer at once: an offer succeeds when the chooser opened,
// whatever the user then picks.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;

    // Opens the chooser with `text`, and the PNG at `image_path` beside it unless the path is
    // empty; false when the chooser could not be opened.
    virtual bool offer(const QString &text, const QString &image_path) = 0;
    // The last resort when no offer got through.
    virtual void copy_to_clipboard(const QString &text) = 0;
};

} // namespace zk
