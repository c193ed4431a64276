#include "ui/devicetools/BroadCastWidget.h"

#include "ui/devicetools/BroadCastThread.h"
#include "ui/devicetools/DeviceBroadCastModel.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"
#include "ui/widgets/views/view/HeaderView.h"
#include "ui/widgets/views/view/TableView.h"

#include <QGridLayout>
#include <QStyle>

CBroadCastWidget::CBroadCastWidget(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true), m_pModel(DeviceBroadCastModel::Shared()),
      m_pTable(new CTableView())
{
    SetTitle(tr("Broadcast"));
    SetShowCloseBtn(true);
    style()->polish(m_pTable);
    SetContentWnd(m_pTable);
    if (QLayout* content = GetSetUpUiWidget()->layout())
        content->setContentsMargins(6, 6, 6, 6);
    m_pModel->SyncWithDevices();
    m_pTable->setModel(m_pModel.data());
    if (auto* header = qobject_cast<CHeaderView*>(m_pTable->header()))
    {
        header->SetAutoChangeCheckbox(false);
        connect(header, &CHeaderView::SignalHeadClicked, this, &CBroadCastWidget::OnHeadClicked);
    }
}

void CBroadCastWidget::OnHeadClicked(int state)
{
    OnBeginBroadCastThread(state);
}

void CBroadCastWidget::OnBeginBroadCastThread(int state)
{
    if (!m_pModel)
        return;
    const QList<DeviceBroadCastModel::tagPending> pending = m_pModel->PendingFor(state);
    if (pending.isEmpty())
        return;
    qRegisterMetaType<QMap<unsigned int, int>>("QMap<unsigned int, int>");
    m_batchBefore = m_pModel->Participants();
    CBroadCastThread thread(m_batchBefore, pending);
    connect(&thread, &CBroadCastThread::SignalRowState, m_pModel.data(), &DeviceBroadCastModel::ShowRowState);
    connect(&thread, &CBroadCastThread::SignalBroadcastEnd, this, &CBroadCastWidget::OnBroadcastEnd);
    ChaseDialog busy(parentWidget(), CBusyCall::MoviePath(), tr("Processing..."), true);
    connect(&thread, &CBroadCastThread::SignalOver, &busy, &ChaseDialog::SetStopChase);
    connect(&busy, &ChaseDialog::SignalCancel, &thread, &CBroadCastThread::OnStopThread,
            Qt::DirectConnection);
    thread.start();
    busy.exec();
    WaitThread(thread);
    // Row states and the end report still queued are delivered before the batch is left.
    if (m_pModel)
        QCoreApplication::sendPostedEvents(m_pModel.data());
    QCoreApplication::sendPostedEvents(this);
}

void CBroadCastWidget::OnBroadcastEnd(const QMap<unsigned int, int>& participants,
                                      const QStringList& failures, bool startBatch)
{
    if (m_pModel)
        m_pModel->ApplyBatch(m_batchBefore, participants);
    const QString text = !failures.isEmpty() ? failures.join(QString())
                         : startBatch        ? tr("Start broadcast succeed.")
                                             : tr("Stop broadcast succeed.");
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(text, nullptr, false);
}
