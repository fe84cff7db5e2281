/*
 * Decides share requests from two script flags and records them instead of opening anything.
 * Whether an image path is given picks the flag that counts, and refused offers are recorded like
 * accepted ones.
 */
#include "platform/simulated_share_sheet.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace zk {

namespace {
Q_LOGGING_CATEGORY(simulated_share, "zk.simulated.share", QtWarningMsg)
} // namespace

SimulatedShareSheet::SimulatedShareSheet(Script script)
    : _script(script)
{
}

bool SimulatedShareSheet::offer(const QString &text, const QString &image_path)
{
    const bool with_image = !image_path.isEmpty();
    const bool accepted = with_image ? !_script.refuse_with_image : !_script.refuse_text;
    // The file is checked now because it may be gone when a test looks. A missing file does not by
    // itself refuse the offer.
    _offers.append(Offer{text, image_path, with_image && QFileInfo(image_path).isFile(), accepted});
    qCInfo(simulated_share).noquote() << (accepted ? "chooser opened" : "offer refused")
                                      << (with_image ? "with " + image_path : QStringLiteral("text only")) << "\n"
                                      << text;
    return accepted;
}

void SimulatedShareSheet::copy_to_clipboard(const QString &text)
{
    _copies.append(text);
    qCInfo(simulated_share).noquote() << "copied\n" << text;
}

} // namespace zk
