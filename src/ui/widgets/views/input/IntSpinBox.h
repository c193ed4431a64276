// An integer spin box whose text refuses a lone "+" and "00", and whose text field can be
// made read-only while the arrows, keys and wheel still step the value.
#pragma once

#include <QSpinBox>

class CIntSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit CIntSpinBox(QWidget* parent = nullptr);

    void SetInputReadOnly(bool readOnly);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
};
