#include "ui/alarms/playwnd/EventSearchDownLoad.h"
#include "ui/widgets/views/view/ColumnFit.h"

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Playback/StreamDownloader.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/DownloadRunModel.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/views/view/TableView.h"

#include "ui_EventSearchDownLoad.h"

#include <QDateTime>
#include <QStandardItemModel>

#include <ctime>

namespace
{

using State = Dizid::CObservableStreamDownloader::StateType;
using Run = CDownloadRunModel;
const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

QStandardItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

QString LocalTime(long time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(kTimeFormat);
}

} // namespace

CEventSearchDownLoad::CEventSearchDownLoad(std::vector<Dizid::CPlaybackFile*> files,
                                           Dizid::CStreamDownloader* downloader, const QString& title,
                                           QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CEventSearchDownLoadClass>()), m_strTitle(title)
{
    InitFrame();
    SetTitle(tr("Files download") + "(" + title + ")");
    SetDownloadFiles(files, downloader);
}

CEventSearchDownLoad::~CEventSearchDownLoad()
{
    // No Update() may run on the downloader's thread once this returns.
    UnregisterWithAll();
    if (Dizid::CStreamDownloader* downloader = m_pDownloader.exchange(nullptr))
        downloader->StopDownload(false);
    m_pRun->StopChecks();
    m_uGroupLSH = ~0u;
    m_camera = Dizid::CHandle<Dizid::CStream>();
}

void CEventSearchDownLoad::InitFrame()
{
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    m_pRun = new CDownloadRunModel(ColumnStatus, this);
    connect(m_pRun, &CDownloadRunModel::SignalCheck, this, &CEventSearchDownLoad::OnDownLoadCheck);
    SetShowCloseBtn(true);
    m_pUi->setupUi(GetSetUpUiWidget());
    resize(650, 600);
    connect(m_pUi->m_pDownloadBtn, &QPushButton::clicked, this, &CEventSearchDownLoad::OnDownLoad);
    connect(m_pUi->m_pStopBtn, &QPushButton::clicked, this, &CEventSearchDownLoad::OnStop);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QWidget::close);

    m_pModel = new QStandardItemModel(m_pUi->m_pViewLog);
    m_pModel->setColumnCount(4);
    m_pModel->setHorizontalHeaderLabels({tr("ID"), tr("Start Time"), tr("End Time"), tr("Status")});
    m_pModel->setHeaderData(ColumnId, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_pUi->m_pViewLog->setModel(m_pModel);
    const int widths[] = {50, 200, 200, 90};
    for (int column = 0; column < 4; ++column)
        m_pUi->m_pViewLog->setColumnWidth(column, widths[column]);
    qDizid::FitColumns(m_pUi->m_pViewLog->header(), ColumnStatus,
                       {{ColumnStatus, CDownloadRunModel::StateTexts()}});
    connect(m_pUi->m_pViewLog, &CTableView::SignalHeaderCheckStateChanged, this,
            &CEventSearchDownLoad::OnHearderCheckStateChanged);
    connect(this, &CEventSearchDownLoad::SignalStreamDownloaderEvent, this,
            &CEventSearchDownLoad::OnStreamDownloaderEvent, Qt::QueuedConnection);
}

void CEventSearchDownLoad::SetDownLoadTitle(const QString& text)
{
    SetTitle(tr("Files download") + "(" + text + ")");
}

void CEventSearchDownLoad::SetGroupAndStream(unsigned int groupLSH,
                                             const Dizid::CHandle<Dizid::CStream>& camera)
{
    m_uGroupLSH = groupLSH;
    m_camera = camera;
}

void CEventSearchDownLoad::SetDownloadFiles(const std::vector<Dizid::CPlaybackFile*>& files,
                                            Dizid::CStreamDownloader* downloader)
{
    m_files = files;
    Dizid::CStreamDownloader* old = m_pDownloader.load();
    if (downloader != old)
    {
        UnregisterWith(old);
        m_pDownloader = downloader;
        RegisterWith(downloader);
    }
    if (m_files.empty())
        m_pUi->m_pDownloadBtn->setEnabled(false);
    m_pRun->Clear();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setRowCount(int(m_files.size()));
    for (int row = 0; row < int(m_files.size()); ++row)
    {
        m_pModel->setItem(row, ColumnId, Run::NewTickCell(row + 1));
        m_pModel->setItem(row, ColumnBegin, ReadOnlyItem(LocalTime(m_files[row]->GetStreamBegTime())));
        m_pModel->setItem(row, ColumnEnd, ReadOnlyItem(LocalTime(m_files[row]->GetStreamEndTime())));
        m_pModel->setItem(row, ColumnStatus, Run::NewStatusCell());
    }
}

QWidget* CEventSearchDownLoad::Button(const char* name) const
{
    return findChild<QWidget*>(QLatin1String(name));
}

QTimer* CEventSearchDownLoad::CheckTimer() const
{
    return m_pRun->CheckTimer();
}

QWidget* CEventSearchDownLoad::View() const
{
    return m_pUi->m_pViewLog;
}

bool CEventSearchDownLoad::IsDownloading() const
{
    const Dizid::CStreamDownloader* downloader = m_pDownloader.load();
    return downloader != nullptr && downloader->IsDownloading();
}

void CEventSearchDownLoad::OnHearderCheckStateChanged()
{
    if (IsDownloading())
        return;
    m_pUi->m_pDownloadBtn->setEnabled(
        m_pModel->headerData(ColumnId, Qt::Horizontal, Qt::CheckStateRole).toInt() != Qt::Unchecked);
}

bool CEventSearchDownLoad::IsEnableDownLoad()
{
    Dizid::CStreamDownloader* downloader = m_pDownloader.load();
    if (downloader == nullptr)
        return false;
    if (m_pRun->CheckSpace() == 0)
        return true;
    // The stop notification marks the interrupted file and names the reason; without a
    // running download the reason is told here.
    const bool running = downloader->IsDownloading();
    m_pRun->StopRun(this, [downloader] { downloader->StopDownload(false); });
    if (!running)
        ShowNoticeAndEvent(
            Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(m_pRun->TakeDiskError()));
    return false;
}

void CEventSearchDownLoad::OnDownLoad()
{
    if (!IsEnableDownLoad())
        return;
    std::vector<Dizid::CPlaybackFile*> selected;
    for (const int row : m_pRun->Start(m_pModel, int(m_files.size())))
        selected.push_back(m_files[size_t(row)]);
    if (selected.empty())
    {
        ShowNotice(tr("Please select download file."));
        return;
    }
    if (m_camera.Empty() ||
        !g_VerifyPrivilege(Dizid::Right::DownloadRemoteFile, m_camera, this, qDizid::NoPrivilegeSilent))
    {
        ShowNotice(tr("No remote download privilege."));
        return;
    }
    Dizid::CStreamDownloader* downloader = m_pDownloader.load();
    // The start opens the device's stream and waits for its answer: off the UI thread.
    const bool started =
        CBusyCall::Call<bool>(this, tr("Please wait..."),
                              [downloader, &selected] { return downloader->Download(selected, {}, {}); })
            .value_or(false);
    if (started)
    {
        m_pRun->StartChecks();
        return;
    }
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowLastErrorInfo(downloader, QString(), tr("Start remote download failed!"), this);
}

void CEventSearchDownLoad::OnStop()
{
    Dizid::CStreamDownloader* downloader = m_pDownloader.load();
    m_pRun->StopRun(this,
                    [downloader]
                    {
                        if (downloader != nullptr)
                            downloader->StopDownload(false);
                    });
}

void CEventSearchDownLoad::StopRunning()
{
    if (IsDownloading())
        OnStop();
}

void CEventSearchDownLoad::OnDownLoadCheck()
{
    IsEnableDownLoad();
}

void CEventSearchDownLoad::Update()
{
    if (const Dizid::CStreamDownloader* downloader = m_pDownloader.load())
        emit SignalStreamDownloaderEvent(qDizid::CStreamDownloaderEvent(*downloader));
}

void CEventSearchDownLoad::OnStreamDownloaderEvent(const qDizid::CStreamDownloaderEvent& event)
{
    ApplyDownloaderState(event.GetState(), event.GetCurrentIndex(), event.GetLastIndex(),
                         qDizid::ConvertToUnicode(event.GetFile().FilePath, false));
}

void CEventSearchDownLoad::SetDownloading()
{
    emit SignalSwitchChannelEnabled(false);
    m_pUi->m_pViewLog->setEnabled(false);
    m_pUi->m_pDownloadBtn->setEnabled(false);
    m_pUi->m_pStopBtn->setEnabled(true);
}

void CEventSearchDownLoad::SetIdle()
{
    m_pRun->StopChecks();
    m_pUi->m_pViewLog->setEnabled(true);
    OnHearderCheckStateChanged();
    m_pUi->m_pStopBtn->setEnabled(false);
    emit SignalSwitchChannelEnabled(true);
}

void CEventSearchDownLoad::ApplyDownloaderState(int state, int currentIndex, int lastIndex,
                                                const QString& filePath)
{
    switch (State(state))
    {
    case State::StateStarted:
        SetDownloading();
        WriteLog(Dizid::OpLog::StartPlaybackDownload, tr("Start Remote Files Download"));
        break;
    case State::StateStopped:
    {
        SetIdle();
        WriteLog(Dizid::OpLog::StopPlaybackDownload, tr("Stop Remote Files Download"));
        const unsigned int diskError = m_pRun->TakeDiskError();
        // A stop forced by the space check is no operator's stop.
        if (m_pRun->SetState(lastIndex, diskError != 0 ? Run::RowDiskFull : Run::RowManualStop))
            ShowNotice(filePath, true);
        if (diskError != 0)
            ShowNoticeAndEvent(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(diskError));
        break;
    }
    case State::StateAllDone:
        SetIdle();
        WriteLog(Dizid::OpLog::StopPlaybackDownload, tr("Stop Remote Files Download"));
        ShowNotice(m_pRun->CompletedText(m_strTitle));
        break;
    case State::StateException:
    case State::StateOverLimit:
        SetIdle();
        WriteLog(Dizid::OpLog::StopPlaybackDownload, tr("Stop Remote Files Download"));
        ShowNotice(m_strTitle.isEmpty() ? tr("Download Exception")
                                        : m_strTitle + QLatin1Char(' ') + tr("Download Exception"));
        m_pRun->SetState(lastIndex, Run::RowException);
        break;
    case State::StateOverSpan:
        // The device went on past the asked span: the file holds what was asked.
        SetIdle();
        WriteLog(Dizid::OpLog::StopPlaybackDownload, tr("Stop Remote Files Download"));
        m_pRun->SetState(lastIndex, Run::RowCompleted);
        ShowNotice(filePath, true);
        break;
    case State::StateDiskLimit:
        SetIdle();
        WriteLog(Dizid::OpLog::StopPlaybackDownload, tr("Stop Remote Files Download"));
        m_pRun->TakeDiskError();
        m_pRun->SetState(lastIndex, Run::RowDiskFull);
        ShowNotice(filePath, true);
        ShowNoticeAndEvent(
            Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(qDizid::SpaceNotEnough));
        break;
    case State::StateNextFile:
        m_pRun->SetState(currentIndex, Run::RowDownloading);
        break;
    case State::StateFileDone:
        m_pRun->NoteSavedFile(filePath);
        if (m_pRun->CompleteFile(currentIndex))
            ShowNotice(filePath, true);
        break;
    default:
        break;
    }
}

void CEventSearchDownLoad::WriteLog(Dizid::OpLog::Code type, const QString& text)
{
    const uint32_t streamLSH = [this]() -> uint32_t
    {
        try
        {
            return m_camera.Empty() ? ~0u : m_camera->GetLSH();
        }
        catch (const Dizid::CHandleException&)
        {
            return ~0u;
        }
    }();
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        ~0u, m_uGroupLSH, streamLSH, time(nullptr), type, qDizid::ConvertFromUnicodeQString(text, false),
        qDizid::CurrentUserLSH(), false, ~0u, false, ~0u);
}

void CEventSearchDownLoad::ShowNotice(const QString& text, bool isPath)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(text, this, isPath);
}

void CEventSearchDownLoad::ShowNoticeAndEvent(const QString& text)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInfoAtRightBottomANDAddEvent(text, this);
}
