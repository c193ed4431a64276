#include "ui/shell/services/BusinessInterfaceMgr.h"

#include "module/Public/Singleton.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/dialogs/message/InformationDlg.h"
#include "ui/widgets/dialogs/message/SnapshotInfoWnd.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

CBusinessInterfaceMgr::CBusinessInterfaceMgr(QObject* parent) : QObject(parent)
{
    // Automatic connections: a signal emitted on the UI thread runs its slot at once, one emitted
    // on another thread is queued to the UI thread with copies of its arguments.
    connect(this, &CBusinessInterfaceMgr::SignalAddEvent, this, &CBusinessInterfaceMgr::OnAddEvent);
    connect(this, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom);
    connect(this, &CBusinessInterfaceMgr::SignalHideInformation, this,
            &CBusinessInterfaceMgr::OnHideInformation);
    connect(this, &CBusinessInterfaceMgr::SignalWithdrawInformation, this,
            &CBusinessInterfaceMgr::OnWithdrawInformation);
    connect(this, &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom);
    connect(this, &CBusinessInterfaceMgr::SignalShowMessageInfo, this,
            &CBusinessInterfaceMgr::OnSignalShowMessageInfo);
    m_sInstance = this;
}

CBusinessInterfaceMgr::~CBusinessInterfaceMgr()
{
    if (m_sInstance == this)
    {
        m_sInstance = nullptr;
    }
}

void CBusinessInterfaceMgr::SetEventSink(EventSink sink)
{
    m_eventSink = std::move(sink);
}

void CBusinessInterfaceMgr::ShowEventInformation(const QString& text)
{
    if (text.isEmpty())
    {
        return;
    }
    emit SignalAddEvent(text, QDateTime::currentDateTime());
}

void CBusinessInterfaceMgr::OnAddEvent(const QString& text, const QDateTime& time)
{
    if (m_eventSink)
    {
        m_eventSink(text, time);
    }
}

void CBusinessInterfaceMgr::ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent)
{
    if (text.isEmpty())
    {
        return;
    }
    ShowEventInformation(text);
    emit SignalShowInformationAtScreenRightBottom(text, parent, false);
}

void CBusinessInterfaceMgr::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent,
                                                               bool isFilePath)
{
    if (text.isEmpty())
    {
        return;
    }
    emit SignalShowInformationAtScreenRightBottom(text, parent, isFilePath);
}

void CBusinessInterfaceMgr::HideInformation()
{
    emit SignalHideInformation();
}

void CBusinessInterfaceMgr::WithdrawInformation(const QString& text)
{
    if (!text.isEmpty())
        emit SignalWithdrawInformation(text);
}

void CBusinessInterfaceMgr::ShowLoginFailure(uint32_t device, const QString& text, QWidget* parent)
{
    {
        QMutexLocker lock(&m_loginFailuresLock);
        m_loginFailures.insert(device, text);
    }
    ShowInfoAtRightBottomANDAddEvent(text, parent);
}

void CBusinessInterfaceMgr::WithdrawLoginFailure(uint32_t device)
{
    QString text;
    {
        QMutexLocker lock(&m_loginFailuresLock);
        text = m_loginFailures.take(device);
    }
    WithdrawInformation(text);
}

void CBusinessInterfaceMgr::ShowSnapshotAtScreenRightBottom(const QString& filePath, QWidget* parent)
{
    if (filePath.isEmpty())
    {
        return;
    }
    emit SignalShowSnapshotAtScreenRightBottom(filePath, parent);
}

void CBusinessInterfaceMgr::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    emit SignalShowMessageInfo(title, text, parent);
}

void CBusinessInterfaceMgr::ShowLastErrorInfo(unsigned int module, unsigned int number, QString text1,
                                              QString text2, QWidget* parent)
{
    ShowInfoAtRightBottomANDAddEvent(GetLastErrorInfo(module, number, std::move(text1), std::move(text2)),
                                     parent);
}

QString CBusinessInterfaceMgr::GetLastErrorInfo(unsigned int module, unsigned int number, QString text1,
                                                QString text2)
{
    QString result;
    for (const QString* text : {&text1, &text2})
    {
        if (!text->isEmpty())
        {
            result += *text + QLatin1Char(' ');
        }
    }
    return result + Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetNoticeInfo(module, number);
}

void CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom(const QString& text,
                                                                 QPointer<QWidget> parent, bool isFilePath)
{
    CInformationDlg::ShowInformationAtScreenRightBottom(text, parent.data(), isFilePath);
}

void CBusinessInterfaceMgr::OnHideInformation()
{
    CInformationDlg::HideInformation();
}

void CBusinessInterfaceMgr::OnWithdrawInformation(const QString& text)
{
    CInformationDlg::Withdraw(text);
}

void CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom(const QString& filePath,
                                                              QPointer<QWidget> parent)
{
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(filePath, parent.data());
}

void CBusinessInterfaceMgr::OnSignalShowMessageInfo(const QString& strTitle, const QString& strContent,
                                                    QPointer<QWidget> pParent)
{
    CWarningDlg::ShowMessageInfo(strTitle, strContent, pParent.data());
}
