#include "platform/absent_share_sheet.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zk {

bool AbsentShareSheet::offer(const QString &, const QString &)
{
    return false;
}

void AbsentShareSheet::copy_to_clipboard(const QString &text)
{
    // Without a GUI application there is no clipboard to reach.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
}

} // namespace zk
