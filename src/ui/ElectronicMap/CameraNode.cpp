#include "ui/ElectronicMap/CameraNode.h"

#include "ui/ElectronicMap/EMapStreamAlarm.h"

#include <QAction>
#include <QMenu>

namespace
{
constexpr int kShownTexts = 3;
const char* const s_cameraIcons[6] = {":/images/eMap/camera.png",        ":/images/eMap/camera_bg.png",
                                      ":/images/eMap/camera_red.png",    ":/images/eMap/camera_blue.png",
                                      ":/images/eMap/camera_yellow.png", ":/images/eMap/camera_gray.png"};
} // namespace

CCameraNode::CCameraNode(QWidget* view, QGraphicsItem* parent)
    : CMarkerNode(view, parent, QObject::tr("Camera01"), GetIconPath(0))
{
}

CCameraNode::~CCameraNode()
{
    delete m_pRunMenu;
}

void CCameraNode::SetHotspotListNO(int listNO)
{
    SetListNO(listNO);
}

QString CCameraNode::GetIconPath(int index)
{
    return IconPathIn(s_cameraIcons, index);
}

void CCameraNode::SetHotspotIcon(int index)
{
    SetIconNumber(s_cameraIcons, index);
}

void CCameraNode::SetAlarmInfo(const QList<QString>& texts)
{
    m_alarmTexts = texts.mid(qMax(0, int(texts.size()) - kShownTexts));
    const int n = int(m_alarmTexts.size());
    for (int i = 0; i < kShownTexts; ++i)
        SetEntry(i, i < n ? m_alarmTexts[n - 1 - i] : QString());
    if (n > 0)
        StartAlarm();
    else
        StopAlarm();
    update();
}

void CCameraNode::InsertAlarmInfo(const QString& text)
{
    m_alarmTexts.append(text);
    while (m_alarmTexts.size() > kShownTexts)
        m_alarmTexts.removeFirst();
    HistoryMenu();
    const QStringList entries = GetAlarmEntries();
    for (int i = kShownTexts - 1; i > 0; --i)
        SetEntry(i, entries.value(i - 1));
    SetEntry(0, text);
    StartAlarm();
    update();
}

void CCameraNode::SetAlarmCenterPtr(CEMapStreamAlarm* store)
{
    m_pStore = store;
    if (store == nullptr)
        return;
    QList<QString> texts;
    store->GetAlarmInfo(m_stream, texts);
    if (!texts.isEmpty())
        SetAlarmInfo(texts);
}

void CCameraNode::ClearAlarm()
{
    SetAlarmFlag(false);
    StopAlarm();
    m_alarmTexts.clear();
    if (m_pStore != nullptr)
        m_pStore->ClearAlarm(m_stream);
    update();
}

void CCameraNode::Clear()
{
    hide();
    SetSelected(false);
    m_iCameraRow = -1;
    m_stream = Dizid::CHandle<Dizid::CStream>();
    m_hotSpot = Dizid::CHandle<Dizid::CHotSpot>();
    for (int i = 0; i < kShownTexts; ++i)
        SetEntry(i, QString());
    m_alarmTexts.clear();
    StopAlarm();
}

void CCameraNode::ShowVideo()
{
    QPointF at;
    if (GetScreenPos(at))
        emit ShowVideoSignal(this, at.toPoint());
}

void CCameraNode::ShowAlarm()
{
    if (!m_alarmTexts.isEmpty())
        PopupHistoryMenu();
}

void CCameraNode::OnClearAlarm()
{
    CallPage("ClearHotspotAlarm");
}

void CCameraNode::ModifyHotSpot()
{
    CallPage(ModifySlot());
}

void CCameraNode::DeleteHotSpot()
{
    CallPage(DeleteSlot());
}

QMenu* CCameraNode::RunModeMenu()
{
    if (m_pRunMenu == nullptr)
    {
        m_pRunMenu = new QMenu;
        m_pRunMenu->addAction(QObject::tr("Preview"), this, &CCameraNode::ShowVideo);
        m_pActShowAlarm =
            m_pRunMenu->addAction(QObject::tr("Show Alarm History"), this, &CCameraNode::ShowAlarm);
        m_pActClearAlarm =
            m_pRunMenu->addAction(QObject::tr("Clear Alarm"), this, &CCameraNode::OnClearAlarm);
    }
    m_pActShowAlarm->setEnabled(IsAlarm());
    m_pActClearAlarm->setEnabled(IsAlarm());
    return m_pRunMenu;
}
