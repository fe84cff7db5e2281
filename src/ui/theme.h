#pragma once

#include "services/qml_singleton.h"
#include "ui/box_style.h"
#include "ui/button_style.h"
#include "ui/label_style.h"
#include "ui/progress_bar_style.h"
#include "ui/text_field_style.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

namespace zk {

// The one style sheet every control takes its look from, answering styles by variation name.
// The composition root builds it once and registers that instance as the QML singleton `Theme`,
// so every control anywhere in the display tree reads the same theme; tests set
// ThemeQml::instance to their own. An unknown or empty variation answers the plain look.
class Theme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int default_font_size READ default_font_size CONSTANT)
    // The application's typeface, which template controls do not pick up by themselves.
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(zk::ProgressBarStyle progress_bar READ progress_bar CONSTANT)
    Q_PROPERTY(zk::TextFieldStyle text_field READ text_field CONSTANT)
    Q_PROPERTY(QStringList label_variations READ label_variations CONSTANT)
    Q_PROPERTY(QStringList button_variations READ button_variations CONSTANT)
    Q_PROPERTY(QStringList panel_variations READ panel_variations CONSTANT)

public:
    inline static const QString PLAIN_LABEL = QStringLiteral("Label");
    inline static const QString PLAIN_BUTTON = QStringLiteral("Button");
    inline static const QString PLAIN_PANEL = QStringLiteral("Panel");

    explicit Theme(QObject *parent = nullptr);

    Q_INVOKABLE zk::LabelStyle label(const QString &variation) const;
    Q_INVOKABLE zk::ButtonStyle button(const QString &variation) const;
    Q_INVOKABLE zk::BoxStyle panel(const QString &variation) const;

    int default_font_size() const { return _default_font_size; }
    QFont font() const;
    ProgressBarStyle progress_bar() const { return _progress_bar; }
    TextFieldStyle text_field() const { return _text_field; }

    // Variation names in the order they were added, the plain look first.
    QStringList label_variations() const { return _label_order; }
    QStringList button_variations() const { return _button_order; }
    QStringList panel_variations() const { return _panel_order; }

    // Building; the theme is not meant to change once controls read it.
    void set_default_font_size(int size) { _default_font_size = size; }
    void set_label(const QString &variation, const LabelStyle &style);
    void set_button(const QString &variation, const ButtonStyle &style);
    void set_panel(const QString &variation, const BoxStyle &style);
    void set_progress_bar(const ProgressBarStyle &style) { _progress_bar = style; }
    void set_text_field(const TextFieldStyle &style) { _text_field = style; }

private:
    int _default_font_size = 0;
    QHash<QString, LabelStyle> _labels;
    QHash<QString, ButtonStyle> _buttons;
    QHash<QString, BoxStyle> _panels;
    QStringList _label_order;
    QStringList _button_order;
    QStringList _panel_order;
    ProgressBarStyle _progress_bar;
    TextFieldStyle _text_field;
};

// Builds a new theme from the design tokens; no inputs, no side effects.
std::unique_ptr<Theme> build_theme();

ZK_QML_SINGLETON_INSTANCE(Theme)

} // namespace zk
