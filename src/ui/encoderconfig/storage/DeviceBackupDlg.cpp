#include "ui/encoderconfig/storage/DeviceBackupDlg.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "ui/configkit/CallRunner.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/encoderconfig/storage/BackupRules.h"
#include "ui/encoderconfig/storage/ConfirmKeys.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>

#include <cstring>

namespace
{
// Polls in a row that get no answer before the backup is given up as abnormal: a device gone
// for good would otherwise hold a dialog that polls for ever.
constexpr int kMaxFailedBackupPolls = 10;

struct tagBackupPollAnswer
{
    bool answered = false;
    unsigned int state = 0;
};

QString DiskText(const tagDEZ_BACKUP_DISK_NODE& node)
{
    return qDizid::DeviceText::Read(node.nodeDescription);
}
} // namespace

CDeviceBackupDlg::CDeviceBackupDlg(QWidget* parent, tagBackupSdk sdk)
    : CBaseDialog(parent, true, true, true, false, true), m_sdk(std::move(sdk)),
      m_pRunner(new CCallRunner(this))
{
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    SetCancleBtnBehavior(false);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CDeviceBackupDlg::OnSlotSettings);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &CDeviceBackupDlg::OnCancel);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CDeviceBackupDlg::OnClose);
    // Installed after the call runner's filter, so it sees a close first: a close refused here
    // never reaches the runner, which would otherwise shut down and drop the polls.
    installEventFilter(this);
}

CDeviceBackupDlg::~CDeviceBackupDlg()
{
    if (m_nHandle >= 0)
        Release(m_nHandle);
}

void CDeviceBackupDlg::SetControls(tagControls controls)
{
    m_controls = std::move(controls);
    connect(m_controls.start, &QPushButton::clicked, this, &CDeviceBackupDlg::OnStartBackup);
    connect(m_controls.stop, &QPushButton::clicked, this, &CDeviceBackupDlg::OnStopBackup);
    connect(m_controls.disks, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceBackupDlg::OnDiskChange);
}

void CDeviceBackupDlg::Prepare()
{
    m_bRunning = false;
    m_nHandle = -1;
    m_diskList = tagDEZ_BACKUP_DISK_LIST{};
    ReadDiskList();
}

bool CDeviceBackupDlg::FetchDisks(tagDEZ_BACKUP_DISK_LIST& list)
{
    if (m_nLoginId < 0)
        return false;
    bool read = false;
    const tagBackupSdk sdk = m_sdk;
    const int login = m_nLoginId;
    tagDEZ_BACKUP_DISK_LIST fetched{};
    const bool finished = m_pRunner->Run(tr("Get Disk Info"), [&](const tagBatchControl&)
                                         { read = sdk.getDiskList(login, fetched); });
    if (!finished || !read || fetched.nodeCount == 0 || fetched.nodeCount > std::size(fetched.nodeList))
        return false;
    list = fetched;
    return true;
}

void CDeviceBackupDlg::ReadDiskList()
{
    m_diskList = tagDEZ_BACKUP_DISK_LIST{};
    QComboBox* box = m_controls.disks;
    {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItem(QCoreApplication::translate("CRemoteBackup", "Select backup device"));
        box->setCurrentIndex(0);
    }
    m_controls.freeSpace->hide();
    if (!FetchDisks(m_diskList))
        return Tell(Message::NoDiskList, 0);
    const QSignalBlocker quiet(box);
    for (uint32_t i = 0; i < m_diskList.nodeCount; ++i)
    {
        const QString text = DiskText(m_diskList.nodeList[i]);
        box->addItem(text, static_cast<int>(i));
        if (m_controls.diskToolTips)
            box->setItemData(box->count() - 1, text, Qt::ToolTipRole);
    }
}

void CDeviceBackupDlg::OnDiskChange()
{
    const QVariant index = m_controls.disks->currentData();
    if (!index.isValid() || index.toUInt() >= m_diskList.nodeCount)
        return m_controls.freeSpace->hide();
    m_nFreeSpaceMB = m_diskList.nodeList[index.toUInt()].freeSpaceMB;
    m_controls.freeSpace->setText(qDizid::Backup::FreeSpaceText(m_nFreeSpaceMB));
    m_controls.freeSpace->show();
}

bool CDeviceBackupDlg::RefreshFreeSpace()
{
    const QVariant index = m_controls.disks->currentData();
    if (!index.isValid())
    {
        m_controls.freeSpace->hide();
        return false;
    }
    tagDEZ_BACKUP_DISK_LIST fresh{};
    if (!FetchDisks(fresh) || index.toUInt() >= fresh.nodeCount)
    {
        ReadDiskList();
        return false;
    }
    m_diskList = fresh;
    OnDiskChange();
    return true;
}

void CDeviceBackupDlg::OnStartBackup()
{
    if (m_bRunning)
        return;
    if (!m_controls.disks->currentData().isValid())
        return Tell(Message::SelectDisk, 0);
    if (!RefreshFreeSpace() || !AcceptsFreeSpace(m_nFreeSpaceMB))
        return;
    const tagDEZ_BACKUP_DISK_NODE& node = m_diskList.nodeList[m_controls.disks->currentData().toUInt()];
    const QByteArray description(
        node.nodeDescription, static_cast<int>(strnlen(node.nodeDescription, sizeof node.nodeDescription)));
    const auto start = StartCall(description);
    const tagBackupSdk sdk = m_sdk;
    const int login = m_nLoginId;
    int handle = -1;
    unsigned int error = 0;
    const bool finished = m_pRunner->Run(tr("Start"),
                                         [&](const tagBatchControl&)
                                         {
                                             handle = start(sdk, login);
                                             error = handle < 0 ? sdk.lastError() : 0;
                                         });
    if (!finished)
    {
        // Cancelled while the device answered: a backup it started is not followed, so end it.
        if (handle >= 0)
            Release(handle);
        return;
    }
    if (handle < 0)
        return Tell(Message::StartRefused, error);
    m_nHandle = handle;
    m_bRunning = true;
    m_nFailedPolls = 0;
    m_controls.progress->setValue(0);
    SetLocked(true);
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CDeviceBackupDlg::OnBackupOnTimer);
    m_pTimer->start(s_nPollMilliseconds);
}

void CDeviceBackupDlg::OnBackupOnTimer()
{
    if (!m_bRunning || m_bPolling)
        return;
    m_bPolling = true;
    const tagBackupSdk sdk = m_sdk;
    const int handle = m_nHandle;
    m_pRunner->Start<tagBackupPollAnswer>(
        [sdk, handle](const tagBatchControl&)
        {
            tagBackupPollAnswer answer;
            answer.answered = sdk.progress(handle, answer.state);
            return answer;
        },
        [this, handle](tagBackupPollAnswer answer)
        {
            m_bPolling = false;
            // A poll of a backup stopped meanwhile says nothing any more.
            if (m_bRunning && handle == m_nHandle)
                ShowPoll(answer.answered, answer.state);
        });
}

void CDeviceBackupDlg::ShowPoll(bool answered, unsigned int state)
{
    if (!answered)
    {
        if (++m_nFailedPolls >= kMaxFailedBackupPolls)
            End(Message::Abnormal);
        return;
    }
    m_nFailedPolls = 0;
    using qDizid::Backup::Poll;
    switch (qDizid::Backup::PollOf(state))
    {
    case Poll::Progress:
        m_controls.progress->setValue(static_cast<int>(state));
        return;
    case Poll::Complete:
        return End(Message::Complete);
    case Poll::Abnormal:
        return End(Message::Abnormal);
    case Poll::Wait:
        return;
    }
}

void CDeviceBackupDlg::End(Message message)
{
    // The timer stops first: no tick may report the same end again while a box is open.
    m_pTimer->stop();
    m_bRunning = false;
    RefreshFreeSpace();
    if (message == Message::Complete)
        m_controls.progress->setValue(100);
    Tell(message, 0);
    Finish();
}

void CDeviceBackupDlg::Finish()
{
    m_controls.progress->setValue(0);
    SetLocked(false);
    if (m_nHandle >= 0)
        Release(m_nHandle);
    m_nHandle = -1;
    if (m_pTimer != nullptr)
        m_pTimer->stop();
    m_bRunning = false;
}

void CDeviceBackupDlg::OnStopBackup()
{
    if (m_bRunning)
        Finish();
}

void CDeviceBackupDlg::Release(int handle) const
{
    CHandOver::Start(*QThreadPool::globalInstance(), [sdk = m_sdk, handle] { sdk.stop(handle); });
}

void CDeviceBackupDlg::SetLocked(bool locked)
{
    for (QWidget* widget : m_controls.lockedWhileRunning)
        widget->setEnabled(!locked);
}

bool CDeviceBackupDlg::StopBeforeClosing()
{
    if (!m_bRunning)
        return true;
    if (CWarningDlg::AskDestructive(QCoreApplication::translate("CRemoteBackup", "Backup"),
                                    tr("A backup is running. Stop it and close?"), this) != 1)
        return false;
    OnStopBackup();
    return true;
}

void CDeviceBackupDlg::OnSlotSettings()
{
    if (StopBeforeClosing())
        accept();
}

void CDeviceBackupDlg::OnCancel()
{
    if (StopBeforeClosing())
        reject();
}

void CDeviceBackupDlg::OnClose()
{
    if (m_nHandle < 0)
        reject();
}

bool CDeviceBackupDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Close && m_nHandle >= 0)
    {
        event->ignore();
        return true;
    }
    return CBaseDialog::eventFilter(watched, event);
}

void CDeviceBackupDlg::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event->key()))
        return OnSlotSettings();
    CBaseDialog::keyPressEvent(event);
}
