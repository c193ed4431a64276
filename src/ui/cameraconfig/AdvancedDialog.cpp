#include "ui/cameraconfig/AdvancedDialog.h"

#include <QKeyEvent>

CAdvancedDialog::CAdvancedDialog(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    SetShowCloseBtn(true);
}

void CAdvancedDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
