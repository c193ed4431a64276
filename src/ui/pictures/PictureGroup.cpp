#include "ui/pictures/PictureGroup.h"

#include "ui/pictures/BorderImage.h"
#include "ui/pictures/PageInfo.h"
#include "ui/pictures/PicLabel.h"
#include "ui/pictures/PicLabelList.h"
#include "ui/pictures/TitleBar.h"

#include <QApplication>
#include <QDebug>

#include <algorithm>

CPictureGroup::CPictureGroup(QWidget* parent) : QFrame(parent)
{
    m_pGroupBox = new QFrame(this);
    m_pGroupBox->setObjectName(QStringLiteral("m_pGroupBox"));
    m_pGroupBox->setStyleSheet(QStringLiteral("QFrame#m_pGroupBox{border-image:url(:/images/public/TreeView/"
                                              "tree_bg.png) 2 2 2 2;border-width:2px 2px 2px 2px;}"));
    new CBorderImage(m_pGroupBox, QStringLiteral(":/images/public/TreeView/tree_bg.png"),
                     QMargins(2, 2, 2, 2));
    m_pPager = new CPageInfo(this);
    m_pGroupBox->show();
    m_pPager->show();
    connect(m_pPager, &CPageInfo::SignalShowPage, this, &CPictureGroup::OnShowPage);
}

CPictureGroup::~CPictureGroup()
{
    ClearAll();
}

void CPictureGroup::Init(unsigned int titleHeight, unsigned int picWidth, unsigned int picHeight,
                         unsigned int indent)
{
    m_uTitleHeight = titleHeight;
    m_uCellWidth = picWidth + 2;
    m_uCellHeight = picHeight + 2;
    m_uIndent = indent;
}

void CPictureGroup::AddButtoninTitle(const QList<tagTitleBtnInfo>* buttons)
{
    if (buttons)
        m_buttons = *buttons;
}

unsigned int CPictureGroup::AddPicGroup(const QString& name, const QList<QString>& paths)
{
    if (m_groupNames.contains(name))
    {
        qDebug() << "The group with the same Name is existed.";
        return 0;
    }
    const unsigned int id = m_groupIds.isEmpty() ? 1 : m_groupIds.last() + 1;
    ForgetGroupState(id); // an id given out again starts unfolded with every button enabled
    m_groupIds.append(id);
    m_groupNames.append(name);
    m_pictures.insert(id, paths);
    Relayout();
    return id;
}

bool CPictureGroup::ModifyPicGroup(unsigned int id, const QString& name, const QList<QString>& paths)
{
    const int index = GroupIndex(id);
    if (index < 0)
    {
        qDebug() << "GroupLsh " << id << "is not existed.";
        return false;
    }
    m_groupNames[index] = name;
    m_pictures.insert(id, paths);
    Relayout();
    return true;
}

bool CPictureGroup::DelPicGroup(unsigned int id)
{
    const int index = GroupIndex(id);
    if (index < 0)
    {
        qDebug() << "GroupLsh " << id << "is not existed.";
        return false;
    }
    auto shown = m_lists.find(id);
    if (shown != m_lists.end())
        shown->second->SetNoSelectedPic(); // its id may be given to the next group added
    m_groupIds.removeAt(index);
    m_groupNames.removeAt(index);
    m_pictures.remove(id);
    ForgetGroupState(id);
    Relayout();
    return true;
}

void CPictureGroup::ForgetGroupState(unsigned int id)
{
    m_folded.removeAll(id);
    m_disabledButtons.remove(id);
    m_captions.remove(id);
}

void CPictureGroup::SetGroupCaptions(unsigned int id, const QList<QString>& captions)
{
    if (GroupIndex(id) < 0)
        return;
    m_captions.insert(id, captions);
    ApplyCaptions(id);
}

void CPictureGroup::ApplyCaptions(unsigned int id)
{
    auto found = m_lists.find(id);
    if (found == m_lists.end())
        return;
    const QList<QString> captions = m_captions.value(id);
    const int start = static_cast<int>(FirstShownPosition(id));
    QList<CPicLabel*> labels;
    found->second->GetPicLabels(&labels);
    for (CPicLabel* label : labels)
    {
        const int position = start + static_cast<int>(label->GetPicLsh()) - 1;
        label->SetCaption(position >= 0 && position < captions.size() ? captions[position] : QString());
    }
}

void CPictureGroup::AddPicList(unsigned int id, const QList<QString>& paths)
{
    if (GroupIndex(id) < 0)
    {
        qDebug() << "The group is not existed.";
        return;
    }
    m_pictures.insert(id, paths);
    Relayout();
}

void CPictureGroup::Relayout()
{
    if (m_nBatch > 0)
        m_bRelayoutDue = true;
    else
        PagingByGroup();
}

void CPictureGroup::EndBatch()
{
    if (m_nBatch > 0 && --m_nBatch == 0 && m_bRelayoutDue)
    {
        m_bRelayoutDue = false;
        PagingByGroup();
    }
}

bool CPictureGroup::PagingByGroup()
{
    const int width = m_pGroupBox->width() - 8;
    const int height = m_pGroupBox->height() - 16;
    m_nUsableWidth = width;
    m_nUsableHeight = height;
    const int cellWidth = static_cast<int>(m_uCellWidth);
    const int cellHeight = static_cast<int>(m_uCellHeight);
    const int title = static_cast<int>(m_uTitleHeight);
    const int indent = static_cast<int>(m_uIndent);
    if (width < indent + cellWidth + 3 || height < cellHeight)
        return false;
    m_pieces.clear();
    const int columns = (width - indent) / (cellWidth + 3);
    const int pitch = cellHeight + 5;
    unsigned int page = 1;
    int room = height;
    // Places rows of the group while pictures are left and a row fits; the number of rows.
    auto placeRows = [&](int& left)
    {
        int rows = 0;
        while (left > 0 && room >= pitch)
        {
            left = std::max(0, left - columns);
            room -= pitch;
            ++rows;
        }
        return rows;
    };
    for (int g = 0; g < m_groupIds.size(); ++g)
    {
        const unsigned int id = m_groupIds[g];
        tagGroupPicInfo first;
        first.HasTitle = true;
        first.GroupId = id;
        if (m_uShownGroup != 0 && id != m_uShownGroup)
        {
            m_pieces.append(first); // page 0: never shown
            continue;
        }
        if (room < title + cellHeight + 5)
        {
            ++page;
            room = height;
        }
        first.Page = page;
        first.X = indent - 3;
        first.Y = title + (height - room) + 10;
        room -= title + 5;
        if (m_folded.contains(id))
        {
            m_pieces.append(first);
            continue;
        }
        const QList<QString>& paths = m_pictures[id];
        const int count = static_cast<int>(paths.size());
        int left = count;
        const int rows = placeRows(left);
        if (left == 0)
        {
            first.Height = pitch * rows + 5;
            first.Paths = paths;
            m_pieces.append(first);
            continue;
        }
        first.Height = pitch * rows + room;
        first.Paths = paths.mid(0, count - left);
        m_pieces.append(first);
        while (left > 0)
        {
            const int start = count - left;
            ++page;
            room = height - 8;
            const int more = placeRows(left);
            if (more == 0)
                break; // a page too low for one row: the rest of the group is not shown
            tagGroupPicInfo next;
            next.GroupId = id;
            next.Page = page;
            next.X = indent - 3;
            next.Y = 8;
            next.Height = pitch * more + 5;
            next.Paths = paths.mid(start, (count - left) - start);
            m_pieces.append(next);
        }
    }
    m_uPageCount = page;
    if (m_uCurrentPage > page)
        m_uCurrentPage = page;
    m_pPager->SetPageInfo(static_cast<int>(page));
    m_pPager->ShowSelectedPage(m_uCurrentPage);
    if (m_groupIds.isEmpty())
        m_pPager->HideAllPage();
    return true;
}

void CPictureGroup::ConnectTitleBar(CTitleBar* bar, bool on)
{
    if (!on)
    {
        disconnect(bar, &CTitleBar::SignalBtnClicked, this, nullptr);
        disconnect(bar, &CTitleBar::SignalDbClicked, this, nullptr);
        disconnect(bar, &CTitleBar::SignalEnter, this, nullptr);
        disconnect(bar, &CTitleBar::SignalLeave, this, nullptr);
        disconnect(bar, &CTitleBar::SignalExpandBtnClicked, this, nullptr);
        disconnect(bar, &CTitleBar::SignalShowExInfo, this, nullptr);
        disconnect(bar, &CTitleBar::SignalHideExInfo, this, nullptr);
        return;
    }
    connect(bar, &CTitleBar::SignalBtnClicked, this, &CPictureGroup::SignalTitleBtnClicked);
    connect(bar, &CTitleBar::SignalDbClicked, this, &CPictureGroup::OnTitleBarDbClicked);
    connect(bar, &CTitleBar::SignalEnter, this, &CPictureGroup::SignalEnterTitleBar);
    connect(bar, &CTitleBar::SignalLeave, this, &CPictureGroup::SignalLeaveTitleBar);
    connect(bar, &CTitleBar::SignalExpandBtnClicked, this, &CPictureGroup::OnExpandBtnClicked);
    connect(bar, &CTitleBar::SignalShowExInfo, this, &CPictureGroup::OnShowTitleExInfo);
    connect(bar, &CTitleBar::SignalHideExInfo, this, &CPictureGroup::OnHideTitleExInfo);
}

void CPictureGroup::ApplyGroupToBar(CTitleBar* bar, unsigned int id)
{
    for (const tagTitleBtnInfo& button : m_buttons)
        bar->SetButtonEnabled(button.Role, button.Enabled);
    for (int role : m_disabledButtons.value(id))
        bar->SetButtonEnabled(role, false);
    bar->UpdateExpandBtn(!m_folded.contains(id));
}

void CPictureGroup::ClearAll()
{
    for (CTitleBar* bar : m_titleBars)
    {
        ConnectTitleBar(bar, false);
        bar->hide();
    }
    m_nBarsTaken = 0;
    for (auto& entry : m_lists)
        delete entry.second;
    m_lists.clear();
    m_listStart.clear();
}

void CPictureGroup::ShowGroupPage(unsigned int page)
{
    if (page == 0 || page > m_uPageCount)
        return;
    QMap<unsigned int, QList<unsigned int>> selected;
    GetSelectedPics(&selected);
    ClearAll();
    m_uCurrentPage = page;
    const int title = static_cast<int>(m_uTitleHeight);
    std::map<unsigned int, unsigned int> before; // pictures of each group on earlier pages
    for (tagGroupPicInfo& piece : m_pieces)
    {
        if (piece.Page > page)
            break;
        if (piece.Page < page)
            before[piece.GroupId] += static_cast<unsigned int>(piece.Paths.size());
        const int index = GroupIndex(piece.GroupId);
        if (piece.Page != page || index < 0)
            continue; // another page, or a group deleted since the last layout
        if (piece.HasTitle)
        {
            const int x = piece.X - static_cast<int>(m_uIndent) + 8;
            const int y = piece.Y - title;
            if (m_nBarsTaken < m_titleBars.size())
            {
                CTitleBar* bar = m_titleBars[m_nBarsTaken++];
                bar->SetLsh(piece.GroupId);
                bar->SetTitleName(m_groupNames[index]);
                ApplyGroupToBar(bar, piece.GroupId);
                ConnectTitleBar(bar, true);
                bar->setGeometry(x, y, m_nUsableWidth, title);
                bar->show();
            }
            else
            {
                SetTitle(x, y, m_groupNames[index], piece.GroupId);
            }
        }
        if (!piece.Paths.isEmpty())
        {
            m_listStart[piece.GroupId] = before[piece.GroupId];
            PutGroupPicture(&piece);
        }
    }
    RestoreSelection(selected);
}

void CPictureGroup::RestoreSelection(const QMap<unsigned int, QList<unsigned int>>& positions)
{
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
    {
        for (unsigned int position : it.value())
            SelectPicture(it.key(), position, true);
    }
}

unsigned int CPictureGroup::FirstShownPosition(unsigned int id) const
{
    auto found = m_listStart.find(id);
    return found == m_listStart.end() ? 0 : found->second;
}

void CPictureGroup::SelectPicture(unsigned int id, unsigned int position, bool add)
{
    if (!add)
    {
        for (const auto& entry : m_lists)
            entry.second->SetNoSelectedPic();
    }
    auto found = m_lists.find(id);
    const unsigned int start = FirstShownPosition(id);
    if (found == m_lists.end() || position <= start)
        return;
    QList<CPicLabel*> labels;
    found->second->GetPicLabels(&labels);
    for (CPicLabel* label : labels)
    {
        if (label->GetPicLsh() == position - start)
            label->SetSelected(!add || !label->IsSelected());
    }
}

CTitleBar* CPictureGroup::TitleBar(unsigned int id) const
{
    for (int i = 0; i < m_nBarsTaken && i < m_titleBars.size(); ++i)
    {
        if (m_titleBars[i]->GetLsh() == id)
            return m_titleBars[i];
    }
    return nullptr;
}

void CPictureGroup::SetTitle(int x, int y, const QString& name, unsigned int id)
{
    auto* bar = new CTitleBar(static_cast<int>(m_uTitleHeight), name, id, m_pGroupBox);
    bar->SetHideDisabled(m_bHideDisabled);
    for (const tagTitleBtnInfo& button : m_buttons)
    {
        bar->AddButton(button.Role, button.Text, button.ToolTip, button.Icon);
        bar->SetButtonEnabled(button.Role, button.Enabled);
    }
    ApplyGroupToBar(bar, id);
    ConnectTitleBar(bar, true);
    connect(this, &CPictureGroup::SignalUpdateExinfoBtnTips, bar, &CTitleBar::OnUpdateExinfoBtnTips);
    bar->setGeometry(x, y, m_nUsableWidth, static_cast<int>(m_uTitleHeight));
    bar->show();
    m_titleBars.append(bar);
    m_nBarsTaken = static_cast<int>(m_titleBars.size());
}

void CPictureGroup::PutGroupPicture(tagGroupPicInfo* piece)
{
    auto* list = new CPicLabelList(m_uCellWidth, m_uCellHeight, m_pGroupBox);
    connect(list, &CPicLabelList::SignalLabelDbClicked, this, &CPictureGroup::SignalPicDbClicked,
            Qt::QueuedConnection);
    connect(list, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::SignalPicClicked);
    connect(list, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::OnLabelClicked);
    list->setGeometry(piece->X, piece->Y, m_pGroupBox->width() - static_cast<int>(m_uIndent), piece->Height);
    piece->Ids = list->AddPics(piece->Paths);
    list->ShowPage(1);
    list->show();
    list->setStyleSheet(QStringLiteral("CPicLabelList:hover{background-color: rgb(230, 230, 230)}"));
    delete m_lists[piece->GroupId]; // a group has one piece per page
    m_lists[piece->GroupId] = list;
    ApplyCaptions(piece->GroupId);
}

QList<CTitleBar*> CPictureGroup::TitleBarsOnShow() const
{
    return m_titleBars.mid(0, m_nBarsTaken);
}

bool CPictureGroup::ShowCurGroup(unsigned int id)
{
    if (id != 0 && GroupIndex(id) < 0)
        return false;
    if (id == m_uShownGroup)
        return true;
    m_uShownGroup = id;
    return PagingByGroup();
}

void CPictureGroup::ExpandAllPicList()
{
    if (m_folded.isEmpty())
        return;
    m_folded.clear();
    PagingByGroup();
}

void CPictureGroup::FoldAllPicList()
{
    m_folded = m_groupIds;
    PagingByGroup();
}

void CPictureGroup::UpdateTitleBtn(int role, bool enabled, unsigned int id)
{
    if (id == 0)
    {
        for (tagTitleBtnInfo& button : m_buttons)
        {
            if (button.Role == role)
            {
                button.Enabled = enabled;
                break;
            }
        }
        return;
    }
    if (GroupIndex(id) < 0)
        return;
    QList<int>& disabled = m_disabledButtons[id];
    disabled.removeAll(role);
    if (!enabled)
        disabled.append(role);
}

bool CPictureGroup::GetSelectedPics(QList<CPicLabel*>* labels) const
{
    if (labels == nullptr)
        return false;
    for (const auto& entry : m_lists)
    {
        QList<CPicLabel*> shown;
        entry.second->GetPicLabels(&shown);
        for (CPicLabel* label : shown)
        {
            if (label->IsSelected())
                labels->append(label);
        }
    }
    return true;
}

bool CPictureGroup::GetSelectedPics(QMap<unsigned int, QList<unsigned int>>* positions) const
{
    if (positions == nullptr)
        return false;
    for (const auto& entry : m_lists)
    {
        // Counted when the list was made: a new layout may have changed the pieces since.
        const unsigned int before = FirstShownPosition(entry.first);
        QList<unsigned int> selected;
        QList<CPicLabel*> shown;
        entry.second->GetPicLabels(&shown);
        for (CPicLabel* label : shown)
        {
            if (label->IsSelected())
                selected.append(before + label->GetPicLsh());
        }
        positions->insert(entry.first, selected);
    }
    return true;
}

bool CPictureGroup::GetPicListbyLsh(unsigned int id, CPicLabelList** list) const
{
    if (GroupIndex(id) < 0)
    {
        qDebug() << "The group is not existed.";
        return false;
    }
    auto found = m_lists.find(id);
    if (found == m_lists.end())
        return false;
    if (list)
        *list = found->second;
    return true;
}

int CPictureGroup::GetPageCtrlHeiht() const
{
    return m_pPager ? m_pPager->height() : 0;
}

void CPictureGroup::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int pagerHeight = m_pPager->height();
    m_pGroupBox->setGeometry(0, 0, width(), height() - pagerHeight);
    m_pPager->setGeometry(0, height() - 30, width(), pagerHeight);
    PagingByGroup();
}

void CPictureGroup::OnLabelClicked()
{
    if (QApplication::keyboardModifiers() == Qt::ControlModifier)
        return;
    for (const auto& entry : m_lists)
        entry.second->SetNoSelectedPic();
}

void CPictureGroup::OnTitleBarDbClicked(uint uGroupLsh)
{
    auto found = m_lists.find(uGroupLsh);
    if (GroupIndex(uGroupLsh) >= 0 && found != m_lists.end())
        found->second->SelectAllPics();
}

void CPictureGroup::OnExpandBtnClicked()
{
    auto* bar = qobject_cast<CTitleBar*>(sender());
    if (bar == nullptr)
        return;
    const unsigned int id = bar->GetLsh();
    if (m_folded.contains(id))
        m_folded.removeAll(id);
    else
        m_folded.append(id);
    PagingByGroup();
}

void CPictureGroup::OnShowTitleExInfo()
{
    if (auto* bar = qobject_cast<CTitleBar*>(sender()))
        emit SignalShowTitleExInfo(bar->GetLsh(), mapToGlobal(bar->pos()), true);
}

void CPictureGroup::OnHideTitleExInfo()
{
    if (auto* bar = qobject_cast<CTitleBar*>(sender()))
        emit SignalShowTitleExInfo(bar->GetLsh(), bar->pos(), false);
}

void CPictureGroup::OnMoveToNext()
{
    for (auto it = m_lists.begin(); it != m_lists.end(); ++it)
    {
        QList<CPicLabel*> labels;
        it->second->GetPicLabels(&labels);
        const auto selected =
            std::find_if(labels.begin(), labels.end(), [](CPicLabel* label) { return label->IsSelected(); });
        if (selected == labels.end())
            continue;
        if (selected + 1 != labels.end())
        {
            (*selected)->SetSelected(false);
            (*(selected + 1))->SetSelected(true);
            return;
        }
        for (auto next = std::next(it); next != m_lists.end(); ++next)
        {
            QList<CPicLabel*> following;
            next->second->GetPicLabels(&following);
            if (following.isEmpty())
                continue;
            following.first()->SetSelected(true);
            (*selected)->SetSelected(false);
            return;
        }
        return;
    }
}
