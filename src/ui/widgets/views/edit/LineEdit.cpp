#include "ui/widgets/views/edit/LineEdit.h"

CLineEdit::CLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished);
}

void CLineEdit::OnEditingFinished()
{
    emit SignalEditingFinished(text());
}

void CLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit SignalCursorPosition(cursorPosition());
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit SignalFocusIn();
}
