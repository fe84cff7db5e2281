#pragma once

#include "screens/screen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zk {

// The privacy policy packaged with the app: its first line as the heading, the rest as the body with
// short lines shown as headings. Text from the file is always shown exactly as written.
class PrivacyScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString heading READ heading NOTIFY policy_changed)
    // Rich text: every character of the file escaped, headings coloured and sized.
    Q_PROPERTY(QString body READ body NOTIFY policy_changed)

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
    };

    explicit PrivacyScreen(QQuickItem *parent = nullptr);
    static void open(AppState &app_state, const OpenArgs &args);

    // Where the policy is read from; tests point it at a file of their own before the screen enters.
    void set_policy_path(const QString &path) { _policy_path = path; }

    void entered_tree() override;
    bool handle_back() override;

    QString heading() const { return _policy.heading; }
    QString body() const { return _policy.body; }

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
