#include "StreamStateWnd.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/views/view/ColumnFit.h"
#include "ui/widgets/views/view/TableView.h"
#include "ui_StreamStateWnd.h"

#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <cstring>

using Dizid::CDevice;
using Dizid::CHandle;
using Dizid::CStream;

namespace
{
enum Column
{
    ColTime,
    ColRecord,
    ColSignal,
    ColHardware,
    ColBitRate,
    ColLinks,
    ColIpLinks,
};

CHandle<CDevice> DeviceOf(const CHandle<CStream>& camera)
{
    return Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(camera->GetChannel());
}
} // namespace

CStreamStateWnd::CStreamStateWnd(QWidget* parent)
    : CBaseDialog(parent, false), m_pUi(std::make_unique<DizidUiForMac::Ui_CStreamStateClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    // Group and camera names come from users and devices: never read as markup.
    m_pUi->m_pGroupNameLabel->setTextFormat(Qt::PlainText);
    m_pUi->m_pCameraNameLabel->setTextFormat(Qt::PlainText);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(600, 420);
    SetTitle(tr("Camera State"));
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CStreamStateWnd::ClickedCloseBtn);

    CTableView* table = Table();
    table->SetColumnCount(7);
    const QStringList headers = {
        tr("Time"),          tr("Record Status"),  tr("Signal Status"),      tr("Hardware Status"),
        tr("Bitrate(Kbps)"), tr("Connect Number"), tr("Connected IP Camera")};
    table->SetHeaderLabels(headers);
    // Each column as wide as its caption (the time as its text); the window widens to the row once
    // shown, which then neither scrolls sideways nor shortens a caption.
    for (int column = 0; column < headers.size(); ++column)
        table->header()->resizeSection(column, 0);
    m_nRowWidth = qDizid::FitColumns(table->header(), ColIpLinks, {{ColTime, {QStringLiteral("00:00:00")}}});

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(s_nRefreshMs);
    connect(m_pTimer, &QTimer::timeout, this, &CStreamStateWnd::UpdateStreamState);
}

CStreamStateWnd::~CStreamStateWnd() = default;

void CStreamStateWnd::showEvent(QShowEvent* event)
{
    CBaseDialog::showEvent(event);
    qDizid::WidenWindowToRow(Table(), m_nRowWidth);
}

CTableView* CStreamStateWnd::Table() const
{
    return m_pUi->m_pTableStreamState;
}

bool CStreamStateWnd::IsPolling() const
{
    return m_pTimer->isActive();
}

QString CStreamStateWnd::BitRateText(uint32_t bitRate)
{
    const uint32_t kbps = bitRate / 1024;
    return QString::number(bitRate > 0 && kbps == 0 ? 1u : kbps);
}

void CStreamStateWnd::ClearNames()
{
    for (QLabel* label : {m_pUi->m_pGroupNameLabel, m_pUi->m_pCameraNameLabel})
    {
        label->clear();
        label->setToolTip(QString());
    }
}

void CStreamStateWnd::StopAndEmpty()
{
    m_pTimer->stop();
    ++m_generation;
    Table()->Clear();
}

void CStreamStateWnd::StopForGoneCamera()
{
    StopAndEmpty();
    ClearNames();
}

void CStreamStateWnd::SetHStream(const CHandle<CStream>& camera)
{
    if (!(camera == m_camera))
        StopAndEmpty();
    m_camera = camera;
    try
    {
        const CHandle<Dizid::CGroup> group =
            Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup(camera);
        const QString groupName = qDizid::ConvertToUnicode(group->GetName().c_str(), false);
        const QString cameraName = qDizid::ConvertToUnicode(camera->GetName().c_str(), false);
        m_pUi->m_pGroupNameLabel->setText(groupName);
        m_pUi->m_pGroupNameLabel->setToolTip(groupName);
        m_pUi->m_pCameraNameLabel->setText(cameraName);
        m_pUi->m_pCameraNameLabel->setToolTip(cameraName);
    }
    catch (const Dizid::CHandleException&)
    {
        ClearNames();
    }
}

CStreamStateWnd::Answer CStreamStateWnd::Query(const CHandle<CStream>& camera, tagStreamStateSample& sample)
{
    try
    {
        DEZ_CHANNELSTATE_V30 record;
        std::memset(&record, 0, sizeof record);
        const CHandle<CDevice> device = DeviceOf(camera);
        if (!device->GetWorkState(record, camera->GetChannel()))
            return Answer::Failed;
        sample.recording = record.recording != 0;
        sample.signalLost = record.signalLost != 0;
        sample.hardwareError = record.hardwareError != 0;
        sample.bitRate = record.bitRate;
        sample.linkCount = record.linkCount;
        sample.ipLinkCount = record.ipLinkCount;
        return Answer::Sample;
    }
    catch (const Dizid::CHandleException&)
    {
        return Answer::Gone;
    }
}

bool CStreamStateWnd::StartUpdate()
{
    if (m_camera.Empty())
        return false;
    bool result = true;
    if (Table()->GetRowCount() == 0)
    {
        const CHandle<CStream> camera = m_camera;
        tagStreamStateSample sample;
        const auto answer = CBusyCall::Call<Answer>(this, tr("Please wait..."),
                                                    [&camera, &sample] { return Query(camera, sample); });
        if (answer == Answer::Gone)
        {
            StopForGoneCamera();
            return false;
        }
        result = answer == Answer::Sample;
        if (result)
            InsertData(sample);
    }
    m_pTimer->start(s_nRefreshMs);
    return result;
}

void CStreamStateWnd::StopUpdate()
{
    StopAndEmpty();
}

void CStreamStateWnd::UpdateStreamState()
{
    if (m_bQueryRunning)
        return; // a slow device: the answer of the previous tick is still awaited
    m_bQueryRunning = true;
    const quint64 generation = m_generation;
    const CHandle<CStream> camera = m_camera;
    QPointer<CStreamStateWnd> self(this);
    CHandOver::Start(*QThreadPool::globalInstance(),
                     [self, camera, generation]
                     {
                         tagStreamStateSample sample;
                         const int answer = static_cast<int>(Query(camera, sample));
                         CHandOver::Post(qApp,
                                         [self, generation, answer, sample]
                                         {
                                             if (self)
                                                 self->OnAnswer(generation, answer, sample);
                                         });
                     });
}

void CStreamStateWnd::OnAnswer(quint64 generation, int answer, const tagStreamStateSample& sample)
{
    m_bQueryRunning = false;
    if (generation != m_generation)
        return;
    if (static_cast<Answer>(answer) == Answer::Gone)
        StopForGoneCamera();
    else if (static_cast<Answer>(answer) == Answer::Sample)
        InsertData(sample);
}

void CStreamStateWnd::InsertData(const tagStreamStateSample& sample)
{
    CTableView* table = Table();
    if (table->GetRowCount() >= s_nMaxRows)
        table->RemoveBottomRow();
    const int row = table->AddTopLevelItem();
    table->SetText(row, ColTime, QTime::currentTime().toString("hh:mm:ss"));
    table->SetText(row, ColRecord, sample.recording ? tr("Record") : tr("No Record"));
    table->SetText(row, ColSignal, sample.signalLost ? tr("Loss") : tr("Normal"));
    table->SetText(row, ColHardware, sample.hardwareError ? tr("Exception") : tr("Normal"));
    table->SetText(row, ColBitRate, BitRateText(sample.bitRate));
    table->SetText(row, ColLinks, QString::number(sample.linkCount));
    table->SetText(row, ColIpLinks, QString::number(sample.ipLinkCount));
}

void CStreamStateWnd::GetLastError(unsigned int& module, unsigned int& number) const
{
    module = number = 0;
    try
    {
        if (m_camera.Empty() || m_camera->GetChannel().Empty())
            return;
        const CHandle<CDevice> device = DeviceOf(m_camera);
        if (device.Empty())
            return;
        const uint64_t code = device->GetLastErrorCode();
        module = static_cast<unsigned int>(code >> 32);
        number = static_cast<unsigned int>(code & 0xFFFFFFFFu);
    }
    catch (const Dizid::CHandleException&)
    {
        module = number = 0;
    }
}

void CStreamStateWnd::ClickedCloseBtn()
{
    StopAndEmpty();
    hide();
}

void CStreamStateWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Escape:
        StopAndEmpty();
        hide();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        accept();
        CBaseDialog::keyPressEvent(event);
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
