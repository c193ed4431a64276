#include "ui/widgets/views/edit/PasswordLineEdit.h"

#include <QKeyEvent>

CPasswordLineEdit::CPasswordLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
}

void CPasswordLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy) ||
        event->matches(QKeySequence::Cut))
    {
        return;
    }
    QLineEdit::keyPressEvent(event);
}
