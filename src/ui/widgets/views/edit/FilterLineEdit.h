// A filter field: placeholder "Filter", a clear button at the right end while there is text,
// and one SignalFilterChanged per real change of the text.
#pragma once

#include "ui/widgets/views/edit/FancyLineEdit.h"

class CFilterLineEdit : public CFancyLineEdit
{
    Q_OBJECT
public:
    explicit CFilterLineEdit(QWidget* parent = nullptr);

signals:
    void SignalFilterChanged(QString text);

private slots:
    void OnTextChanged();

private:
    QString m_strLastFilter;
};
