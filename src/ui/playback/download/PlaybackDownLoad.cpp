#include "ui/playback/download/PlaybackDownLoad.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/DownloadRunModel.h"
#include "ui/models/StandardItemModel.h"
#include "ui/playback/download/DataDistributionThread.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/Progress.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/view/ColumnFit.h"
#include "ui/widgets/views/view/TableView.h"

#include "ui_PlaybackDownLoad.h"

#include <algorithm>

namespace
{

QDateTime TodayEnd()
{
    return QDateTime(QDate::currentDate(), QTime(23, 59, 59));
}

bool IsRowTicked(const QStandardItemModel* model, int row)
{
    return model->index(row, 0).data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

quint64 TickedSize(const QStandardItemModel* model)
{
    quint64 total = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        if (IsRowTicked(model, row))
            total += model->index(row, 0).data(CDataDistributionThread::kSizeRole).toULongLong();
    return total;
}

} // namespace

CPlaybackDownLoad::CPlaybackDownLoad(CPlayBackWidgetPrivate* priv, int windowId, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      ui(std::make_unique<DizidUiForMac::Ui_CPlaybackDownloadClass>()), m_pPrivate(priv), m_iWndID(windowId)
{
    InitFrame();
}

CPlaybackDownLoad::~CPlaybackDownLoad() = default;

void CPlaybackDownLoad::showEvent(QShowEvent* event)
{
    CBaseDialog::showEvent(event);
    // Both lists share the tab's width: the dialog widens to the wider row.
    qDizid::WidenWindowToRow(ui->m_pFileView, m_nRowWidth);
}

CStandardItemModel* CPlaybackDownLoad::MakeList(CTableView* view, const QStringList& captions,
                                                QMap<int, QStringList> samples)
{
    auto* model = new CStandardItemModel(view);
    model->setColumnCount(captions.size());
    model->setHorizontalHeaderLabels(captions);
    model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    view->setModel(model);
    // Each column as wide as its caption (the first beside the "all rows" box) and the widest text
    // it shows; the status takes the rest of the row.
    for (int column = 0; column < captions.size(); ++column)
        view->header()->resizeSection(column, 0);
    samples[kSizeColumn] << qDizid::GetFileSize(quint64(1023) << 30);
    samples[kStatusColumn] << CDownloadRunModel::StateTexts();
    m_nRowWidth = std::max(m_nRowWidth, qDizid::FitColumns(view->header(), kStatusColumn, samples));
    connect(view, &CTableView::SignalHeaderCheckStateChanged, this,
            &CPlaybackDownLoad::OnUpdateDownloadBtnState);
    connect(model, &QStandardItemModel::itemChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
    return model;
}

void CPlaybackDownLoad::InitFrame()
{
    ui->setupUi(GetSetUpUiWidget());
    ui->m_pSpeedLineEdit->setValidator(new CIntValidator(0, 32768, ui->m_pSpeedLineEdit));
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    ui->m_pStopBtn->setEnabled(false);
    ui->m_pSetSpeedBtn->setEnabled(false);
    ui->m_pDownloadBtn->setEnabled(false);
    for (int period = 0; period < kPeriods; ++period)
        PeriodEdit(period, true)->setDateTime(TodayEnd());
    m_pRun = new CDownloadRunModel(kStatusColumn, this);
    connect(m_pRun, &CDownloadRunModel::SignalCheck, this, &CPlaybackDownLoad::OnDownLoadCheck);
    SetShowCloseBtn(true);
    resize(650, 640);
    connect(ui->m_pDownloadBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnDownLoad);
    connect(ui->m_pStopBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnStopDonload);
    connect(ui->m_pCancelBtn, &QPushButton::clicked, this, &QWidget::close);

    // A row's times as the lists show them.
    const QString time = QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59)).toString("yyyy-MM-dd hh:mm:ss");
    m_pFileModel =
        MakeList(ui->m_pFileView, {tr("Index"), tr("Start Time"), tr("End Time"), tr("Size"), tr("Status")},
                 {{1, {time}}, {2, {time}}});
    for (int period = 0; period < kPeriods; ++period)
    {
        connect(PeriodBox(period), &QCheckBox::stateChanged, this,
                &CPlaybackDownLoad::OnSelectFileSizeChanged);
        for (bool end : {false, true})
            connect(PeriodEdit(period, end), &QDateTimeEdit::dateTimeChanged, this,
                    &CPlaybackDownLoad::OnSelectFileSizeChanged);
    }
    // A tag's name gets room for two dozen letters; a longer one is elided with its tip.
    m_pTagModel =
        MakeList(ui->m_pTagsView, {tr("Index"), tr("Tag Name"), tr("Tag Time"), tr("Size"), tr("Status")},
                 {{1, {QString(24, QLatin1Char('x'))}}, {2, {time}}});
    ui->m_pDownloadTabWidget->setCurrentIndex(0);
    connect(ui->m_pSetSpeedBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnSetFlowControl);
}

void CPlaybackDownLoad::SetDownLoadTitle(const QString& text)
{
    m_strTitleText = text;
    SetTitle(tr("Files download") + "(" + text + ")");
}

Dizid::CPlaybackRemote* CPlaybackDownLoad::Remote() const
{
    return m_pPrivate->Remote(m_iWndID);
}

bool CPlaybackDownLoad::IsDownloading() const
{
    const Dizid::CPlaybackRemote* remote = Remote();
    return remote != nullptr && remote->m_downloader.IsDownloading();
}

void CPlaybackDownLoad::InitDownloadFiles()
{
    if (!m_bNeedInit)
        return;
    m_bNeedInit = false;
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    ApplyTagAbility();
    long begin = 0, end = 0;
    int type = 0;
    Dizid::LockedType::Type lock = Dizid::LockedType::All;
    std::string cardNo;
    remote->GetFindRecordCondition(begin, end, type, lock, cardNo);
    for (int period = 0; period < kPeriods; ++period)
    {
        PeriodEdit(period, false)->setDateTime(QDateTime::fromSecsSinceEpoch(begin));
        PeriodEdit(period, true)->setDateTime(QDateTime::fromSecsSinceEpoch(end));
    }
    BuildFileRows();
    BuildTagRows();
    OnUpdateDownloadBtnState();
}

void CPlaybackDownLoad::ApplyTagAbility()
{
    bool tags = false;
    try
    {
        const Dizid::CHandle<Dizid::CStream> camera = Remote()->GetStream();
        if (camera.Empty())
            return;
        tags = Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(
            camera->GetChannel()->GetHostDeviceData().DVRType);
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    // Speed limiting does not depend on tags: the flow control stays shown.
    ui->m_pDownloadTabWidget->setTabEnabled(ModeTag, tags);
}

void CPlaybackDownLoad::BuildFileRows()
{
    m_pFileModel->removeRows(0, m_pFileModel->rowCount());
    CProgress progress(this);
    CDataDistributionThread thread(m_pPrivate->m_mapRecordFiles.value(m_iWndID), this);
    connect(&thread, &CDataDistributionThread::SignalProgressChanged, &progress,
            qOverload<int, int>(&CProgress::OnProgressChanged), Qt::QueuedConnection);
    connect(this, &CPlaybackDownLoad::SignalFinishedRev, &thread, &CDataDistributionThread::OnStartNow);
    connect(&thread, &CDataDistributionThread::SendFinished, &progress, &CBaseDialog::OnConfirmBtnClicked);
    connect(&thread, &CDataDistributionThread::SignalSendItems, this, &CPlaybackDownLoad::OnRevItems);
    thread.StartThread();
    progress.exec();
    thread.StopThread();
    WaitThread(thread);
    // Rows the worker handed over while the box was closing.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CPlaybackDownLoad::BuildTagRows()
{
    m_pTagModel->removeRows(0, m_pTagModel->rowCount());
    const std::vector<Dizid::CPlaybackFile*> tags = m_pPrivate->m_mapTagFiles.value(m_iWndID);
    for (size_t i = 0; i < tags.size(); ++i)
        InsertLabelFile(static_cast<int>(i), tags[i]);
}

void CPlaybackDownLoad::OnRevItems(QList<QStandardItem*> cells)
{
    m_pFileModel->appendRow(cells);
    emit SignalFinishedRev();
}

void CPlaybackDownLoad::InsertLabelFile(Dizid::CPlaybackFile* tag)
{
    const std::vector<Dizid::CPlaybackFile*> tags = m_pPrivate->m_mapTagFiles.value(m_iWndID);
    const auto found = std::find(tags.begin(), tags.end(), tag);
    if (found != tags.end())
        InsertLabelFile(static_cast<int>(found - tags.begin()), tag);
}

void CPlaybackDownLoad::InsertLabelFile(int row, Dizid::CPlaybackFile* tag)
{
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr || tag == nullptr)
        return;
    const quint64 size = remote->CalculateTotalSize(tag->GetStreamBegTime(), tag->GetStreamEndTime());
    QList<QStandardItem*> cells = CDataDistributionThread::FileRow(row, *tag);
    cells[0]->setData(size, CDataDistributionThread::kSizeRole);
    // Tags are named on the device, in its codec.
    cells[1]->setText(qDizid::ConvertToUnicode(tag->m_strFileName.c_str(), true));
    cells[2]->setText(QDateTime::fromSecsSinceEpoch(tag->m_tBeginTime).toString("yyyy-MM-dd hh:mm:ss"));
    cells[3]->setText(qDizid::GetFileSize(size));
    m_pTagModel->insertRow(std::clamp(row, 0, m_pTagModel->rowCount()), cells);
    UpdateTagIndex(row);
}

void CPlaybackDownLoad::DeleteLabelFiles(int row)
{
    if (m_pTagModel->removeRow(row))
        UpdateTagIndex(0);
}

int CPlaybackDownLoad::UpdateTagIndex(int fromRow)
{
    for (int row = std::max(fromRow, 0); row < m_pTagModel->rowCount(); ++row)
        m_pTagModel->setData(m_pTagModel->index(row, 0), QString::number(row + 1), Qt::EditRole);
    return m_pTagModel->rowCount();
}

quint64 CPlaybackDownLoad::GetFileSizeByFile() const
{
    return TickedSize(m_pFileModel);
}

quint64 CPlaybackDownLoad::GetFileSizeByTag() const
{
    return TickedSize(m_pTagModel);
}

quint64 CPlaybackDownLoad::GetFileSizeByTime() const
{
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return 0;
    quint64 total = 0;
    for (int period = 0; period < kPeriods; ++period)
        if (PeriodBox(period)->isChecked())
            total += remote->CalculateTotalSize(static_cast<long>(Begin(period).toSecsSinceEpoch()),
                                                static_cast<long>(End(period).toSecsSinceEpoch()));
    return total;
}

void CPlaybackDownLoad::OnSelectFileSizeChanged()
{
    const quint64 total = GetFileSizeByFile() + GetFileSizeByTime() + GetFileSizeByTag();
    ui->m_pAllFileLabel->setText(qDizid::GetFileSize(total));
    CheckHDFreeSpace();
    OnUpdateDownloadBtnState();
}

void CPlaybackDownLoad::CheckHDFreeSpace()
{
    unsigned long long total = 0, free = 0;
    if (GetHDSpace(GetRecordPath(), total, free))
        ui->m_pHardSpaceLabel->setText(qDizid::GetFileSize(free));
    else
        ui->m_pHardSpaceLabel->setText(tr("Unknown"));
}

void CPlaybackDownLoad::OnUpdateDownloadBtnState()
{
    if (Remote() == nullptr)
        return;
    if (IsDownloading())
    {
        ui->m_pDownloadBtn->setEnabled(false);
        return;
    }
    bool period = false;
    for (int i = 0; i < kPeriods; ++i)
        period = period || PeriodBox(i)->isChecked();
    ui->m_pDownloadBtn->setEnabled(CDownloadRunModel::AnyTicked(m_pFileModel) ||
                                   CDownloadRunModel::AnyTicked(m_pTagModel) || period);
}

void CPlaybackDownLoad::OnSetFlowControl()
{
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    if (!IsDownloading())
    {
        ShowNotice(tr("Flow control set when downloading."));
        return;
    }
    const unsigned int kbps = ui->m_pSpeedLineEdit->text().toUInt();
    ShowNotice(remote->m_downloader.SetDownloadSpeed(kbps) ? tr("Flow control set successful.")
                                                           : tr("Flow control set failed."));
}

void CPlaybackDownLoad::Reset()
{
    m_bNeedInit = true;
    for (int period = 0; period < kPeriods; ++period)
    {
        PeriodBar(period)->setValue(0);
        PeriodBox(period)->setChecked(false);
        PeriodEdit(period, false)->setDateTime(QDateTime::currentDateTime());
        PeriodEdit(period, true)->setDateTime(TodayEnd());
    }
    ui->m_pSpeedLineEdit->clear();
}

QStandardItemModel* CPlaybackDownLoad::FileModel() const
{
    return m_pFileModel;
}

QStandardItemModel* CPlaybackDownLoad::TagModel() const
{
    return m_pTagModel;
}

QCheckBox* CPlaybackDownLoad::PeriodBox(int period) const
{
    QCheckBox* boxes[] = {ui->m_pFirstPeriodCheckBox, ui->m_pSecondPeriodCheckBox, ui->m_pThirdPeriodCheckBox,
                          ui->m_pFourPeriodCheckBox};
    return boxes[period];
}

QDateTimeEdit* CPlaybackDownLoad::PeriodEdit(int period, bool end) const
{
    QDateTimeEdit* begins[] = {ui->m_pFirstBeginTime, ui->m_pSecondBeginTime, ui->m_pThirdBeginTime,
                               ui->m_pFourBeginTime};
    QDateTimeEdit* ends[] = {ui->m_pFirstEndTime, ui->m_pSecondEndTime, ui->m_pThirdEndTime,
                             ui->m_pFourEndTime};
    return end ? ends[period] : begins[period];
}

QProgressBar* CPlaybackDownLoad::PeriodBar(int period) const
{
    QProgressBar* bars[] = {ui->m_pFirstProgressBar, ui->m_pSecondProgressBar, ui->m_pThirdProgressBar,
                            ui->m_pFourProgressBar};
    return bars[period];
}

QWidget* CPlaybackDownLoad::Button(const char* name) const
{
    return findChild<QWidget*>(name);
}

QDateTime CPlaybackDownLoad::Begin(int period) const
{
    return PeriodEdit(period, false)->dateTime();
}

QDateTime CPlaybackDownLoad::End(int period) const
{
    return PeriodEdit(period, true)->dateTime();
}
