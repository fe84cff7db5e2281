#pragma once

#include "platform/share_sheet.h"

namespace zk {

// No share sheet (a desktop): every offer fails, so the text ends on the system clipboard.
class AbsentShareSheet final : public ShareSheet
{
public:
    bool offer(const QString &text, const QString &image_path) override;
    void copy_to_clipboard(const QString &text) override;
};

} // namespace zk
