#include "ui/ElectronicMap/HotRegionNode.h"
#include "ui/ElectronicMap/EMapStreamAlarm.h"

#include <QAction>
#include <QMenu>

namespace
{
constexpr int kShownEntries = 3;
const QString kBlankEntry = QStringLiteral("               ");
const char* const s_regionIcons[6] = {":/images/eMap/map-link.png",   ":/images/eMap/map_edit.png",
                                      ":/images/eMap/map_add.png",    ":/images/eMap/map_delete.png",
                                      ":/images/eMap/modify_map.png", ":/images/eMap/Remove_Map.png"};
} // namespace

CHotRegionNode::CHotRegionNode(QWidget* view, QGraphicsItem* parent)
    : CMarkerNode(view, parent, QObject::tr("HotRegion") + QStringLiteral(" 01"), GetIconPath(0))
{
}

CHotRegionNode::~CHotRegionNode()
{
    delete m_pRunMenu;
}

void CHotRegionNode::SetHotRegionListNO(int listNO)
{
    SetListNO(listNO);
}

QString CHotRegionNode::GetIconPath(int index)
{
    return IconPathIn(s_regionIcons, index);
}

void CHotRegionNode::SetHotRegionIcon(int index)
{
    SetIconNumber(s_regionIcons, index);
}

unsigned int CHotRegionNode::GetHotRegionLSH() const
{
    try
    {
        return m_zone.Empty() ? 0u : m_zone->GetData().LSH;
    }
    catch (...)
    {
        return 0u;
    }
}

unsigned int CHotRegionNode::GetAssociatedEMapLSH() const
{
    try
    {
        return m_zone.Empty() ? 0u : m_zone->GetData().AssociatedEMapLSH;
    }
    catch (...)
    {
        return 0u;
    }
}

void CHotRegionNode::SetAlarm(unsigned int key, const QString& name)
{
    for (QAction* action : HistoryMenu()->actions())
    {
        if (action->data().isValid() && action->data().toLongLong() == qint64(key))
            return;
    }
    m_alarmed.insert(key, name);
    m_arrivals.append(key);
    RefillEntries();
    StartAlarm();
    update();
}

void CHotRegionNode::StopAlarm(unsigned int key, const QString&)
{
    m_arrivals.removeOne(key);
    m_alarmed.remove(key);
    RefillEntries();
    if (m_alarmed.isEmpty())
        CMarkerNode::StopAlarm();
    update();
}

void CHotRegionNode::SetAlarmCenterHotRegion(CEMapStreamAlarm* store)
{
    m_pStore = store;
    if (store == nullptr)
        return;
    QMap<unsigned int, QString> alarmed;
    store->GetAlarmInfoHotRegion(GetAssociatedEMapLSH(), alarmed);
    SetAlarmedHotSpots(alarmed);
}

void CHotRegionNode::SetAlarmedHotSpots(const QMap<unsigned int, QString>& alarmed)
{
    m_alarmed = alarmed;
    m_arrivals = alarmed.keys();
    int i = 0;
    for (auto it = alarmed.cbegin(); it != alarmed.cend() && i < kShownEntries; ++it, ++i)
        SetEntry(i, it.value() + QStringLiteral("  ") + tr("Alarm"), qint64(it.key()));
    for (; i < kShownEntries; ++i)
        SetEntry(i, kBlankEntry, qint64(-1));
    if (alarmed.isEmpty())
        CMarkerNode::StopAlarm();
    else
        StartAlarm();
    update();
}

void CHotRegionNode::Clear()
{
    hide();
    SetSelected(false);
    m_zone = Dizid::CHandle<Dizid::CHotZone>();
    for (int i = 0; i < kShownEntries; ++i)
        SetEntry(i, QString(), qint64(0));
}

void CHotRegionNode::OnGotoMap()
{
    CallPage("OnGotoLinkMap");
}

void CHotRegionNode::OnClearHotRegionAlarm()
{
    if (SlotObject() == nullptr)
        return;
    QMetaObject::invokeMethod(SlotObject(), "ClearHotRegionAlarm", Qt::DirectConnection,
                              Q_ARG(unsigned int, GetAssociatedEMapLSH()));
    SetAlarmFlag(false);
}

void CHotRegionNode::ModifyHotRegion()
{
    CallPage(ModifySlot());
}

void CHotRegionNode::DeleteHotRegion()
{
    CallPage(DeleteSlot());
}

void CHotRegionNode::OnRunLeftRelease(const QPointF& pos)
{
    if (boundingRect().contains(pos))
        emit SingleGotoLinkMap();
}

QMenu* CHotRegionNode::RunModeMenu()
{
    if (m_pRunMenu == nullptr)
    {
        m_pRunMenu = new QMenu;
        m_pRunMenu->addAction(QObject::tr("Go to map"), this, &CHotRegionNode::OnGotoMap);
        m_pActClearAlarm =
            m_pRunMenu->addAction(QObject::tr("Clear Alarm"), this, &CHotRegionNode::OnClearHotRegionAlarm);
    }
    m_pActClearAlarm->setEnabled(IsAlarm());
    return m_pRunMenu;
}

void CHotRegionNode::RefillEntries()
{
    const int n = int(m_arrivals.size());
    for (int i = 0; i < kShownEntries; ++i)
    {
        if (i < n)
        {
            const unsigned int key = m_arrivals[n - 1 - i];
            SetEntry(i, m_alarmed.value(key) + QStringLiteral("  ") + tr("Alarm"), qint64(key));
        }
        else
        {
            SetEntry(i, QString(), qint64(-1));
        }
    }
}
