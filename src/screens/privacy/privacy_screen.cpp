/*
 * Reads the policy text when the screen enters the tree and turns it into a heading, a rich-text
 * body and a list of plain lines. Both forms of the body come from the same pass over the text, so
 * what is shown and what is read aloud agree on which lines are headings. One signal announces the
 * whole result.
 */
#include "screens/privacy/privacy_screen.h"

#include "services/app_state.h"
#include "ui/ui_tokens.h"

#include <QFile>
#include <QStringList>

namespace zk {

const QString PrivacyScreen::FALLBACK_NOTICE = QStringLiteral(
    "The privacy policy couldn't be loaded. In short: ZORP KIX! keeps your scores, recent results, settings "
    "and profile in a save file on this device, shows ads according to the consent you give, and sends your scores "
    "to the online leaderboards only while you are signed in.");

void PrivacyScreen::open(AppState &app_state, const OpenArgs &)
{
    app_state.open_privacy();
}

void PrivacyScreen::entered_tree()
{
    QString text;
    QFile file(_policy_path);
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    // A file that can't be opened leaves the text empty, which format answers with the fallback
    // notice.
    _policy = format(text);
    emit policy_changed();
}

bool PrivacyScreen::is_heading(const QString &line)
{
    // The limit is exclusive: 39 characters can be a heading, 40 can't. Blank lines never are.
    return !line.isEmpty() && line.size() < HEADING_MAX && !line.endsWith(QLatin1Char('.'));
}

PrivacyScreen::Policy PrivacyScreen::format(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {FALLBACK_HEADING, FALLBACK_NOTICE.toHtmlEscaped(), {{FALLBACK_NOTICE, false}}};

    const qsizetype feed = trimmed.indexOf(QLatin1Char('\n'));
    Policy policy;
    policy.heading = (feed < 0 ? trimmed : trimmed.left(feed)).trimmed();
    // A text of one line is all heading: body and lines stay empty.
    if (feed < 0)
        return policy;

    const QString heading_style = QStringLiteral("<span style=\"color:%1; font-size:%2px;\">")
                                      .arg(UiTokens::CYAN.name(QColor::HexRgb))
                                      .arg(HEADING_FONT_SIZE);
    QStringList lines;
    // The second trim drops blank lines between the heading and the body; those further down are
    // kept.
    for (QString line : trimmed.mid(feed + 1).trimmed().split(QLatin1Char('\n'))) {
        // A file written with CRLF line ends reads the same as one with LF.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Escaped as a whole, so no character of the file is ever read as markup.
        const QString shown = line.toHtmlEscaped();
        // The test takes the raw line, since escaping lengthens it: one "&" becomes the five
        // characters of "&amp;".
        lines << (is_heading(line) ? heading_style + shown + QStringLiteral("</span>") : shown);
        policy.lines.append({line, is_heading(line)});
    }
    // pre-wrap keeps the file's line feeds and runs of spaces as they are.
    policy.body = QStringLiteral("<div style=\"white-space:pre-wrap;\">") + lines.join(QLatin1Char('\n'))
        + QStringLiteral("</div>");
    return policy;
}

QVariantList PrivacyScreen::reading() const
{
    QVariantList out;
    for (const PolicyLine &line : _policy.lines)
        out.append(QVariant::fromValue(line));
    return out;
}

bool PrivacyScreen::handle_back()
{
    back_to_settings();
    return true;
}

void PrivacyScreen::back_to_settings()
{
    if (AppState *app = services().app_state)
        app->open_settings();
}

} // namespace zk
