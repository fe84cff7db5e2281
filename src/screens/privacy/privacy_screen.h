#pragma once

#include "screens/screen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zk {

// One line of the policy's body as a screen reader takes it: its plain text, and whether it heads
// a section.
struct PolicyLine
{
    Q_GADGET
    QML_VALUE_TYPE(policy_line)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool heading MEMBER heading)

public:
    QString text;
    bool heading = false;

    bool operator==(const PolicyLine &) const = default;
};

// The privacy policy packaged with the app: its first line as the heading, the rest as the body with
// short lines shown as headings. Text from the file is always shown exactly as written.
class PrivacyScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString heading READ heading NOTIFY policy_changed)
    // Rich text: every character of the file escaped, headings coloured and sized.
    Q_PROPERTY(QString body READ body NOTIFY policy_changed)
    // The body line by line as plain text, for the reader: a heading per section, then its text.
    Q_PROPERTY(QVariantList reading READ reading NOTIFY policy_changed)
    Q_PROPERTY(int heading_font_size READ heading_font_size CONSTANT)

public:
    static inline const QString POLICY_PATH = QStringLiteral(":/assets/legal/privacy_policy.txt");
    static inline const QString FALLBACK_HEADING = QStringLiteral("Privacy Policy");
    static const QString FALLBACK_NOTICE;
    // A heading line is shorter than this and does not end with a full stop.
    static constexpr int HEADING_MAX = 40;
    static constexpr int HEADING_FONT_SIZE = 32;

    struct Policy
    {
        QString heading;
        QString body;
        QList<PolicyLine> lines;
    };

    using Screen::Screen;
    static void open(AppState &app_state, const OpenArgs &args);

    // Where the policy is read from; tests point it at a file of their own before the screen enters.
    void set_policy_path(const QString &path) { _policy_path = path; }

    void entered_tree() override;
    bool handle_back() override;

    QString heading() const { return _policy.heading; }
    QString body() const { return _policy.body; }
    QVariantList reading() const;
    int heading_font_size() const { return HEADING_FONT_SIZE; }

    // The heading and the formatted body of a policy text; the fallback for an empty text.
    static Policy format(const QString &text);
    static bool is_heading(const QString &line);

    Q_INVOKABLE void back_to_settings();

signals:
    void policy_changed();

private:
    QString _policy_path = POLICY_PATH;
    Policy _policy;
};

} // namespace zk
