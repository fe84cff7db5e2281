/*
 * Does the theme's colour arithmetic, caps the content width and strips markup from label text.
 * The QML singleton forwards its colour and width calls to the static functions, so C++ and QML
 * get the same results.
 */
#include "ui/ui_tokens.h"

#include <QTextDocumentFragment>

#include <algorithm>

namespace zk {

namespace {

// Channels are worked in whole 8-bit steps so results match the hexadecimal values designers read.
int channel(qreal value)
{
    // Clamping keeps an `amount` outside 0 to 1 from producing an invalid channel.
    return std::clamp(qRound(value), 0, 255);
}

} // namespace

QColor UiTokens::lightened(const QColor &color, qreal amount)
{
    const QColor rgb = color.toRgb();
    // A channel of 57 lightened by 0.5 becomes 57 + 198 * 0.5 = 156; an amount of 1 gives white.
    QColor out(channel(rgb.red() + (255 - rgb.red()) * amount),
               channel(rgb.green() + (255 - rgb.green()) * amount),
               channel(rgb.blue() + (255 - rgb.blue()) * amount));
    // The three-channel constructor makes an opaque colour, so the opacity is put back.
    out.setAlphaF(rgb.alphaF());
    return out;
}

QColor UiTokens::darkened(const QColor &color, qreal amount)
{
    const QColor rgb = color.toRgb();
    const qreal keep = 1.0 - amount;
    QColor out(channel(rgb.red() * keep), channel(rgb.green() * keep), channel(rgb.blue() * keep));
    out.setAlphaF(rgb.alphaF());
    return out;
}

QColor UiTokens::with_alpha(const QColor &color, qreal alpha)
{
    QColor out = color.toRgb();
    out.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return out;
}

qreal UiTokens::content_width(qreal available)
{
    // A view 1600 wide gets 1080, one 720 wide keeps 720.
    return std::min(available, qreal(CONTENT_WIDTH_MAX));
}

QColor UiTokensQml::lightened(const QColor &color, qreal amount) const
{
    return UiTokens::lightened(color, amount);
}

QColor UiTokensQml::darkened(const QColor &color, qreal amount) const
{
    return UiTokens::darkened(color, amount);
}

QColor UiTokensQml::with_alpha(const QColor &color, qreal alpha) const
{
    return UiTokens::with_alpha(color, alpha);
}

QString UiTokensQml::plain_text(const QString &text, int format) const
{
    // Qt::PlainText, and Qt::AutoText that holds no markup, read as written.
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    // Parsing as HTML drops the tags, so "<b>Play</b>" gives "Play".
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

qreal UiTokensQml::content_width(qreal available) const
{
    return UiTokens::content_width(available);
}

} // namespace zk
