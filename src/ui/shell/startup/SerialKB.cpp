#include "SerialKB.h"

#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"
#include "ui/widgets/dialogs/message/InformationDlg.h"

CSerialKB::~CSerialKB()
{
    m_KBMsgProcThread.stop();
    WaitThread(m_KBMsgProcThread);
}

bool CSerialKB::OpenSerialKB(int port)
{
    return port == m_iComPort;
}

void CSerialKB::ShowKBMsg(const QString& text)
{
    if (text.isEmpty())
        return;
    // Through the notice service when the program runs; the kit's toast where none was made.
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(text, m_pParentWnd, false);
    else
        CInformationDlg::ShowInformationAtScreenRightBottom(text, m_pParentWnd, false);
}
