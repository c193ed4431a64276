#include "ui/configkit/CloseGuard.h"

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QCloseEvent>

CCloseGuard::CCloseGuard(CBaseDialog* dialog, std::function<bool()> mayClose)
    : QObject(dialog), m_pDialog(dialog), m_mayClose(std::move(mayClose))
{
    dialog->SetCloseBtnBehavior(false);
    dialog->SetCancleBtnBehavior(false);
    connect(dialog, &CBaseDialog::ClickedCloseBtnSig, this, &CCloseGuard::TryClose);
    connect(dialog, &CBaseDialog::ClickedCancleBtnSig, this, &CCloseGuard::TryClose);
    dialog->installEventFilter(this);
}

bool CCloseGuard::TryClose()
{
    if (!m_mayClose())
        return false;
    m_bApproved = true;
    m_pDialog->reject();
    m_bApproved = false;
    return true;
}

bool CCloseGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDialog && event->type() == QEvent::Close && !m_bApproved && m_pDialog->isVisible() &&
        !m_mayClose())
    {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
