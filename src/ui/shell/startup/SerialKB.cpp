#include "SerialKB.h"

#include "ui/widgets/dialogs/message/InformationDlg.h"

CSerialKB::~CSerialKB()
{
    m_KBMsgProcThread.stop();
    m_KBMsgProcThread.wait();
}

bool CSerialKB::OpenSerialKB(int port)
{
    return port == m_iComPort;
}

void CSerialKB::ShowKBMsg(const QString& text)
{
    if (!text.isEmpty())
        CInformationDlg::ShowInformationAtScreenRightBottom(text, m_pParentWnd, false);
}
