// An integer validator stricter than QIntValidator: no spaces, and no value outside the
// range even while typing (so with a bottom of 10 a single digit cannot be typed).
#pragma once

#include <QIntValidator>

class CIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    explicit CIntValidator(QObject* parent);
    CIntValidator(int bottom, int top, QObject* parent);

    State validate(QString& input, int& pos) const override;
};
