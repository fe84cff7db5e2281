#pragma once

#include "platform/share_sheet.h"

#include <QList>
#include <QStringList>

namespace zk {

// A scripted share sheet for tests and for trying the share paths on a desktop: it records every
// offer and copy, and can refuse offers that carry an image, or every offer.
class SimulatedShareSheet final : public ShareSheet
{
public:
    struct Script
    {
        bool refuse_with_image = false; // an offer with an image fails (no usable file provider)
        bool refuse_text = false;       // an offer without an image fails
    };

    struct Offer
    {
        QString text;
        QString image_path;
        // Whether the image existed as a file when it was offered.
        bool image_existed = false;
        bool accepted = false;
    };

    SimulatedShareSheet() = default;
    explicit SimulatedShareSheet(Script script);

    Script &script() { return _script; }
    const QList<Offer> &offers() const { return _offers; }
    const QStringList &copies() const { return _copies; }

    bool offer(const QString &text, const QString &image_path) override;
    void copy_to_clipboard(const QString &text) override;

private:
    Script _script;
    QList<Offer> _offers;
    QStringList _copies;
};

} // namespace zk
