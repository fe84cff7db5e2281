#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace zk {

// Keeps a nickname field within the nickname's length: any edit that would make the text longer
// (a typed character past the end, a long paste, an on-screen keyboard's whole word) is cut by the
// nickname cleaning rule instead of being refused whole. Shorter texts pass as typed; saving cleans
// them.
class NicknameValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};

} // namespace zk
