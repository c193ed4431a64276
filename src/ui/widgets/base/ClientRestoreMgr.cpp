#include "ui/widgets/base/ClientRestoreMgr.h"

#include "ui/widgets/base/ClientReaderProperty.h"
#include "ui/widgets/base/ClientWriterProperty.h"
#include "ui/widgets/base/GenericDS.h"
#include "ui/widgets/base/Helper.h"

#include <QWidget>

#include <algorithm>

namespace
{

// An integer attribute; -1 when absent or empty.
int IntAttribute(const CGenericDS& element, const char* name)
{
    int value = -1;
    element.GetAttribute(name, value);
    return value;
}

template <typename Predicate>
CClientWriterProperty* FirstWriter(const std::vector<CClientWriterProperty*>& writers, Predicate predicate)
{
    auto found = std::find_if(writers.begin(), writers.end(), predicate);
    return found == writers.end() ? nullptr : *found;
}

int ClampedScreen(int screen)
{
    return qBound(0, screen, qMax(0, qDizid::ScreenCount() - 1));
}

} // namespace

ClientRestoreMgr::~ClientRestoreMgr()
{
    Clear();
}

bool ClientRestoreMgr::LoadXml(const QString& path)
{
    m_bLoaded = false;
    CGenericDS root;
    if (!root.LoadXML(path))
        return false;
    const size_t firstOfFile = m_vecReader.size();
    const int count = root.GetNumberOfChildren();
    for (int i = 0; i < count; ++i)
    {
        const CGenericDS views = root.GetChild(i);
        if (views.GetName() != "Views")
            continue;
        auto* record = new CClientReaderProperty();
        record->SetScreenNumber(IntAttribute(views, "Screen"));
        record->SetCurrentValue(static_cast<FrameType>(IntAttribute(views, "ViewType")));
        record->SetWindowFullScreen(IntAttribute(views, "WindowFullScreen") != 0);
        record->SetWindowMaximized(IntAttribute(views, "WindowMaximized") != 0);
        record->SetXPos(IntAttribute(views, "X"));
        record->SetYPos(GetYByScreenNum(record->m_nScreenNumber, IntAttribute(views, "Y")));
        record->SetWidth(IntAttribute(views, "Width"));
        record->SetHeight(IntAttribute(views, "Height"));
        for (int v = 0; v < views.GetNumberOfChildren(); ++v)
        {
            int value = -1;
            views.GetChild(v).GetValue(value);
            const auto type = static_cast<FrameType>(value);
            // A page belongs to one window: an earlier window of this file keeps it.
            const bool taken =
                std::any_of(m_vecReader.begin() + static_cast<std::ptrdiff_t>(firstOfFile), m_vecReader.end(),
                            [type](const CClientReaderProperty* r) { return r->IsHasValue(type); });
            if (!taken)
                record->AddValue(type);
        }
        m_vecReader.push_back(record);
    }
    m_bLoaded = true;
    return true;
}

bool ClientRestoreMgr::SaveXml(const QString& path) const
{
    CGenericDS root;
    root.CreateASRoot("Dizid");
    for (const CClientWriterProperty* record : m_vecWriter)
    {
        CGenericDS views = root.CreateChild("Views");
        views.SetAttribute("ViewType", QString::number(record->m_eCurrentValue));
        if (const QWidget* window = record->m_pParentWnd)
        {
            views.SetAttribute("Screen", QString::number(qDizid::ScreenNumber(window)));
            views.SetAttribute("WindowFullScreen", QString::number(window->isFullScreen() ? 1 : 0));
            views.SetAttribute("WindowMaximized", QString::number(window->isMaximized() ? 1 : 0));
            views.SetAttribute("X", QString::number(window->pos().x()));
            views.SetAttribute("Y", QString::number(window->pos().y()));
            views.SetAttribute("Width", QString::number(window->width()));
            views.SetAttribute("Height", QString::number(window->height()));
        }
        for (FrameType type : record->m_listValues)
            views.CreateChild("View").SetValue(std::to_string(type));
    }
    return root.SaveXML(path);
}

void ClientRestoreMgr::Clear()
{
    for (CClientReaderProperty* record : m_vecReader)
        delete record;
    m_vecReader.clear();
    // Taken out first: a deleted frame calls RemoveWnd on this list from its destructor.
    std::vector<CClientWriterProperty*> writers;
    writers.swap(m_vecWriter);
    for (CClientWriterProperty* record : writers)
        delete record;
}

CClientReaderProperty* ClientRestoreMgr::GetReaderProperty(int index) const
{
    return (index >= 0 && index < GetReaderCount()) ? m_vecReader[static_cast<size_t>(index)] : nullptr;
}

CClientReaderProperty* ClientRestoreMgr::GetAvailableReaderProperty(int index)
{
    CClientReaderProperty* record = GetReaderProperty(index);
    if (record == nullptr)
        return nullptr;
    const QRect window(record->m_nXPos, record->m_nYPos, record->m_nWidth, record->m_nHeight);
    if (!window.intersects(qDizid::ScreenGeometry(record->m_nScreenNumber)))
    {
        record->SetXPos(0);
        record->SetYPos(0);
        record->SetScreenNumber(0);
    }
    return record;
}

bool ClientRestoreMgr::IsHasValue(FrameType type) const
{
    return std::any_of(m_vecReader.begin(), m_vecReader.end(),
                       [type](const CClientReaderProperty* r) { return r->IsHasValue(type); });
}

int ClientRestoreMgr::GetYByScreenNum(int screen, int y) const
{
    return y < qDizid::ScreenGeometry(screen).height() ? y : 0;
}

QPoint ClientRestoreMgr::GetPointByScreenNum(int screen, const QPoint& point) const
{
    const int index = ClampedScreen(screen);
    QPoint result = qDizid::ScreenGeometry(index).contains(point) ? point : QPoint(0, 0);
    for (int i = 0; i < index; ++i)
        result.rx() += qDizid::ScreenGeometry(i).width();
    return result;
}

void ClientRestoreMgr::RecordWnd(int id, QWidget* window, QWidget* parentWindow)
{
    auto* record = new CClientWriterProperty();
    record->SetWnd(id, window, parentWindow);
    m_vecWriter.push_back(record);
}

void ClientRestoreMgr::RemoveWnd(int id)
{
    auto found = std::find_if(m_vecWriter.begin(), m_vecWriter.end(),
                              [id](const CClientWriterProperty* r) { return r->m_nId == id; });
    if (found == m_vecWriter.end())
        return;
    CClientWriterProperty* record = *found;
    m_vecWriter.erase(found);
    record->Detach();
    delete record;
}

CClientWriterProperty* ClientRestoreMgr::FindWriter(int id) const
{
    return FirstWriter(m_vecWriter, [id](const CClientWriterProperty* r) { return r->m_nId == id; });
}

CClientWriterProperty* ClientRestoreMgr::FindWriterByValue(FrameType type) const
{
    return FirstWriter(m_vecWriter, [type](const CClientWriterProperty* r) { return r->IsHasValue(type); });
}

QWidget* ClientRestoreMgr::GetWndById(int id) const
{
    const CClientWriterProperty* record = FindWriter(id);
    return record ? record->m_pWnd.data() : nullptr;
}

QWidget* ClientRestoreMgr::GetParentWndById(int id) const
{
    const CClientWriterProperty* record = FindWriter(id);
    return record ? record->m_pParentWnd.data() : nullptr;
}

int ClientRestoreMgr::FindValue(FrameType type) const
{
    const CClientWriterProperty* record = FindWriterByValue(type);
    return record ? record->m_nId : -1;
}

QWidget* ClientRestoreMgr::GetWndByValue(FrameType type) const
{
    const CClientWriterProperty* record = FindWriterByValue(type);
    return record ? record->m_pWnd.data() : nullptr;
}

QWidget* ClientRestoreMgr::GetParentWndByValue(FrameType type) const
{
    const CClientWriterProperty* record = FindWriterByValue(type);
    return record ? record->m_pParentWnd.data() : nullptr;
}

void ClientRestoreMgr::SetCurrentValue(int id, FrameType type)
{
    for (CClientWriterProperty* record : m_vecWriter)
    {
        if (record->m_nId == id)
            record->SetCurrentValue(type);
    }
}

ClientRestoreMgr::FrameType ClientRestoreMgr::GetCurrentValue(int id) const
{
    const CClientWriterProperty* record = FindWriter(id);
    return record ? record->m_eCurrentValue : qDizid::struFrameTypeData::InvalidType;
}

void ClientRestoreMgr::InsertValue(int id, int index, FrameType type)
{
    for (CClientWriterProperty* record : m_vecWriter)
    {
        record->RemoveValue(type);
        if (record->m_nId == id)
        {
            record->InsertValue(index, type);
            return;
        }
    }
}

void ClientRestoreMgr::RemoveValue(int id, FrameType type)
{
    if (CClientWriterProperty* record = FindWriter(id))
        record->RemoveValue(type);
}

void ClientRestoreMgr::MoveValue(int id, int from, int to)
{
    if (CClientWriterProperty* record = FindWriter(id))
        record->MoveValue(from, to);
}

QList<ClientRestoreMgr::FrameType> ClientRestoreMgr::Values(int id) const
{
    const CClientWriterProperty* record = FindWriter(id);
    return record ? record->m_listValues : QList<FrameType>();
}
