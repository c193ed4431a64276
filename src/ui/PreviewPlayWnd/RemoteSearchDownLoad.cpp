#include "RemoteSearchDownLoad.h"

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/DownloadRunModel.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/view/ColumnFit.h"
#include "ui/widgets/views/view/TableView.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStandardItemModel>

namespace
{
constexpr int s_nButtonWidth = 80;
constexpr int s_nMaxSpeedKbps = 32768;

QStandardItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}
} // namespace

CRemoteSearchDownLoad::CRemoteSearchDownLoad(QWidget* parent, bool showFlowControl)
    : CBaseDialog(parent, false, false, false, false, true),
      m_pRun(new CDownloadRunModel(ColumnStatus, this)),
      m_pModel(new QStandardItemModel(0, ColumnCount, this))
{
    setWindowFlags(windowFlags() | Qt::WindowFlags(0x9));
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    BuildForm(showFlowControl);
    resize(650, 600);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CRemoteSearchDownLoad::OnClickedCloseBtn);
    connect(m_pRun, &CDownloadRunModel::SignalCheck, this, &CRemoteSearchDownLoad::OnDownLoadCheck);
}

CRemoteSearchDownLoad::~CRemoteSearchDownLoad()
{
    m_pRun->StopChecks();
    if (m_pEngine)
        m_pEngine->StopDownload();
}

void CRemoteSearchDownLoad::BuildForm(bool showFlowControl)
{
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setObjectName(QStringLiteral("pGridLayout"));
    m_pView = new CTableView(content);
    m_pView->setModel(m_pModel);
    m_pModel->setHorizontalHeaderLabels({tr("ID"), tr("Tag Name"), tr("Tag Time"), tr("Status")});
    m_pModel->setHeaderData(ColumnId, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    const int widths[ColumnCount] = {60, 160, 160, 160};
    for (int column = 0; column < ColumnCount; ++column)
        m_pView->setColumnWidth(column, widths[column]);
    qDizid::FitColumns(m_pView->header(), ColumnCount - 1,
                       {{ColumnCount - 1, CDownloadRunModel::StateTexts()}});
    grid->addWidget(m_pView, 0, 0);

    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("pHLayout"));
    m_pSpeedLabel = new QLabel(tr("Flow Control(kbps):"), content);
    m_pSpeedEdit = new QLineEdit(content);
    m_pSpeedEdit->setValidator(new CIntValidator(0, s_nMaxSpeedKbps, m_pSpeedEdit));
    m_pBtnSet = new CPushButton(tr("Set"), content);
    m_pBtnSet->setFixedWidth(s_nButtonWidth);
    m_pBtnSet->setEnabled(false);
    m_pBtnDown = new CPushButton(tr("Download"), content);
    m_pBtnDown->setObjectName(QStringLiteral("m_pBtnDown"));
    m_pBtnStop = new CPushButton(tr("Stop"), content);
    m_pBtnStop->setObjectName(QStringLiteral("m_pBtnStop"));
    m_pBtnCancel = new CPushButton(tr("Cancel"), content);
    m_pBtnCancel->setObjectName(QStringLiteral("m_pBtnCancel"));
    // At least one width for the row's keys; a longer caption (or its translation) widens its key.
    for (QPushButton* button : {m_pBtnDown, m_pBtnStop, m_pBtnCancel})
        button->setMinimumWidth(s_nButtonWidth);
    m_pBtnDown->setEnabled(false);
    m_pBtnStop->setEnabled(false);
    row->addWidget(m_pSpeedLabel);
    row->addWidget(m_pSpeedEdit);
    row->addWidget(m_pBtnSet);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_pBtnDown);
    row->addWidget(m_pBtnStop);
    row->addWidget(m_pBtnCancel);
    grid->addLayout(row, 1, 0);
    for (QWidget* widget : {static_cast<QWidget*>(m_pSpeedLabel), static_cast<QWidget*>(m_pSpeedEdit),
                            static_cast<QWidget*>(m_pBtnSet)})
        widget->setVisible(showFlowControl);
    SetContentWnd(content);

    connect(m_pBtnDown, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnDownLoad);
    connect(m_pBtnStop, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnStop);
    connect(m_pBtnSet, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnSlotSetSpeedControl);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pView, &CTableView::SignalHeaderCheckStateChanged, this,
            &CRemoteSearchDownLoad::OnHearderCheckStateChanged);
    connect(m_pModel, &QStandardItemModel::itemChanged, this,
            &CRemoteSearchDownLoad::OnHearderCheckStateChanged);
}

void CRemoteSearchDownLoad::SetDownloadFiles(const PlaybackFileList& files, Dizid::CPlaybackRemote* engine,
                                             bool)
{
    m_pEngine = engine;
    m_files = files;
    if (!engine)
        return;
    m_pRun->Clear();
    m_pModel->removeRows(0, m_pModel->rowCount());
    int number = 1;
    for (const auto& file : m_files)
    {
        QStandardItem* id = CDownloadRunModel::NewTickCell(number++);
        const QString name = qDizid::ConvertToUnicode(file->m_strFileName.c_str(), true);
        const QString time =
            QDateTime::fromSecsSinceEpoch(file->m_tBeginTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        m_pModel->appendRow({id, ReadOnlyItem(name), ReadOnlyItem(time), CDownloadRunModel::NewStatusCell()});
    }
    m_pModel->setHeaderData(ColumnId, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    SetDownloadStopState();
}

bool CRemoteSearchDownLoad::IsDownloading() const
{
    return m_pEngine && m_pEngine->m_downloader.IsDownloading();
}

bool CRemoteSearchDownLoad::AnyRowChecked() const
{
    return CDownloadRunModel::AnyTicked(m_pModel);
}

void CRemoteSearchDownLoad::SetDownloadStopState()
{
    m_pView->setEnabled(true);
    if (!IsDownloading())
        m_pBtnDown->setEnabled(AnyRowChecked());
    m_pBtnStop->setEnabled(false);
    m_pBtnSet->setEnabled(false);
    m_pRun->StopChecks();
}

void CRemoteSearchDownLoad::ClearFiles()
{
    m_pBtnDown->setEnabled(false);
    m_files.clear();
    m_pRun->Clear();
    m_pModel->removeRows(0, m_pModel->rowCount());
}

unsigned int CRemoteSearchDownLoad::TakeDiskError()
{
    return m_pRun->TakeDiskError();
}

void CRemoteSearchDownLoad::SetState(Dizid::PlaybackRemoteNotice::StateType state,
                                     const REMOTE_PLAYBACK_DATA& data)
{
    using S = Dizid::PlaybackRemoteNotice;
    using Run = CDownloadRunModel;
    switch (state)
    {
    case S::DownloadStarted:
        m_pView->setEnabled(false);
        m_pBtnDown->setEnabled(false);
        m_pBtnStop->setEnabled(true);
        m_pBtnSet->setEnabled(true);
        break;
    case S::DownloadStopped:
        SetDownloadStopState();
        m_pRun->SetState(data.iFileIndex, Run::RowManualStop);
        if (const unsigned int error = TakeDiskError())
            qDizid::NoticeWithEvent(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(error),
                                    this);
        break;
    case S::DownloadAllDone:
        SetDownloadStopState();
        break;
    case S::DownloadException:
        SetDownloadStopState();
        m_pRun->SetState(data.iFileIndex, Run::RowException);
        break;
    case S::DownloadNextFile:
        m_pRun->SetState(data.iFileIndex, Run::RowDownloading);
        break;
    case S::DownloadFileDone:
        m_pRun->CompleteFile(data.iFileIndex);
        break;
    default:
        break;
    }
}

void CRemoteSearchDownLoad::OnDownLoad()
{
    if (const int space = CheckVedioSpace(QString()))
    {
        qDizid::NoticeWithEvent(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(space), this);
        return;
    }
    PlaybackFileList chosen;
    for (const int row : m_pRun->Start(m_pModel, int(m_files.size())))
        chosen.push_back(m_files[size_t(row)]);
    if (chosen.empty())
    {
        qDizid::NoticeToast(tr("Please select download file."), this);
        return;
    }
    Dizid::CHandle<Dizid::CStream> camera =
        m_pEngine ? m_pEngine->GetStream() : Dizid::CHandle<Dizid::CStream>();
    if (!m_pEngine || !g_VerifyPrivilege_NoInfo(Dizid::Right::DownloadRemoteFile, camera))
    {
        QString name;
        try
        {
            if (!camera.Empty())
                name = qDizid::ConvertToUnicode(camera->GetData().Name, true);
        }
        catch (const Dizid::CHandleException&)
        {
        }
        qDizid::NoticeToast(name + " " + tr("No remote download privilege."), this);
        return;
    }
    std::vector<Dizid::CPlaybackFile*> list;
    for (const auto& file : chosen)
        list.push_back(file.get());
    m_downloading = chosen;
    // The start opens the device's stream and waits for its answer: off the UI thread.
    Dizid::CPlaybackRemote* engine = m_pEngine;
    const bool started =
        CBusyCall::Call<bool>(this, tr("Please wait..."),
                              [engine, &list] { return engine->StartDownload(list, {}, {}); })
            .value_or(false);
    if (!started)
    {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(m_pEngine, QString(),
                                                             tr("Start remote download failed!"), this);
        return;
    }
    m_pRun->StartChecks();
}

void CRemoteSearchDownLoad::OnStop()
{
    Dizid::CPlaybackRemote* engine = m_pEngine;
    m_pRun->StopRun(this,
                    [engine]
                    {
                        if (engine != nullptr)
                            engine->StopDownload();
                    });
}

void CRemoteSearchDownLoad::OnDownLoadCheck()
{
    if (m_pRun->CheckSpace() != 0)
        OnStop();
}

void CRemoteSearchDownLoad::OnClickedCloseBtn()
{
    hide();
}

void CRemoteSearchDownLoad::OnSlotSetSpeedControl()
{
    const unsigned int speed = m_pSpeedEdit->text().toUInt();
    const bool ok = m_pEngine && m_pEngine->m_downloader.SetDownloadSpeed(speed);
    qDizid::NoticeToast(ok ? tr("Flow control set successful.") : tr("Flow control set failed."), this);
}

void CRemoteSearchDownLoad::OnHearderCheckStateChanged()
{
    if (IsDownloading())
        return;
    m_pBtnDown->setEnabled(AnyRowChecked());
}
