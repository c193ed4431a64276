#include "ui/ImportView/ImportPictureGroup.h"

#include "ui/ImportView/ImportPicLabel.h"
#include "ui/ImportView/ImportPicLabelList.h"

#include <QDebug>
#include <QScrollArea>
#include <QVBoxLayout>

CImportPictureGroup::CImportPictureGroup(QWidget* parent)
    : QFrame(parent), m_pScroll(new QScrollArea(this)), m_pColumn(new QWidget),
      m_pColumnLayout(new QVBoxLayout)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pScroll);
    m_pColumnLayout->setContentsMargins(2, 2, 2, 2);
    m_pColumnLayout->setSpacing(4);
    m_pColumnLayout->addStretch(1);
    m_pColumn->setLayout(m_pColumnLayout);
    m_pScroll->setWidget(m_pColumn);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    connect(this, &CImportPictureGroup::SignalUpdateExinfoBtnTips, this,
            [this](unsigned id, const QString& tips)
            {
                if (CPicTitleBar* title = TitleBar(id))
                    title->SetExInfoTips(tips);
            });
}

void CImportPictureGroup::Init(unsigned titleHeight, unsigned width, unsigned height, unsigned indent)
{
    m_iTitleHeight = int(titleHeight);
    m_thumbnail = QSize(int(width) + 2, int(height) + 2);
    m_iIndent = int(indent);
}

void CImportPictureGroup::AddButtoninTitle(QList<tagImportTitleBtnInfo>* buttons)
{
    if (buttons != nullptr)
        m_titleButtons = *buttons;
}

int CImportPictureGroup::FindGroup(unsigned id) const
{
    for (int i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].id == id)
            return i;
    return -1;
}

CPicTitleBar* CImportPictureGroup::TitleBar(unsigned id) const
{
    const int index = FindGroup(id);
    return index < 0 ? nullptr : m_groups[index].title;
}

QList<unsigned> CImportPictureGroup::GroupIds() const
{
    QList<unsigned> ids;
    for (const tagGroup& group : m_groups)
        ids << group.id;
    return ids;
}

unsigned CImportPictureGroup::AddPicGroup(const QString& title, const QList<QString>& paths)
{
    for (const tagGroup& group : m_groups)
        if (group.title->Title() == title)
        {
            qDebug("The group with the same Name is existed.");
            return 0;
        }
    tagGroup group;
    group.id = ++m_uLastId;
    group.box = new QWidget(m_pColumn);
    auto* boxLayout = new QVBoxLayout(group.box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(0);
    group.title = new CPicTitleBar(group.id, title, m_iTitleHeight, group.box);
    group.title->AddButtons(m_titleButtons);
    group.list = new CImportPicLabelList(m_thumbnail, m_iIndent, group.box);
    group.list->SetPictures(paths);
    boxLayout->addWidget(group.title);
    boxLayout->addWidget(group.list);
    connect(group.title, &CPicTitleBar::SignalButtonClicked, this,
            &CImportPictureGroup::SignalTitleBtnClicked);
    connect(group.title, &CPicTitleBar::SignalStatusEntered, this,
            &CImportPictureGroup::SignalShowTitleExInfo);
    connect(group.title, &CPicTitleBar::SignalFoldClicked, this,
            [this](unsigned id)
            {
                const int index = FindGroup(id);
                if (index >= 0)
                    SetGroupFolded(m_groups[index], !m_groups[index].folded);
            });
    connect(group.list, &CImportPicLabelList::SignalLabelClicked, this, &CImportPictureGroup::OnLabelClicked);
    connect(group.list, &CImportPicLabelList::SignalLabelDoubleClicked, this,
            [this](CImportPicLabel* label) { emit SignalPicDbClicked(label->GetPicLsh()); });
    m_pColumnLayout->insertWidget(m_pColumnLayout->count() - 1, group.box);
    group.box->setVisible(m_uShown == 0);
    m_groups.append(group);
    return group.id;
}

bool CImportPictureGroup::ModifyPicGroup(unsigned id, const QString& title, const QList<QString>& paths)
{
    const int index = FindGroup(id);
    if (index < 0)
    {
        qDebug("GroupLsh %u is not existed.", id);
        return false;
    }
    m_groups[index].title->SetTitle(title);
    m_groups[index].list->SetPictures(paths);
    return true;
}

void CImportPictureGroup::DelPicGroup(unsigned id)
{
    const int index = FindGroup(id);
    if (index < 0)
    {
        qDebug("GroupLsh %u is not existed.", id);
        return;
    }
    delete m_groups.takeAt(index).box;
}

bool CImportPictureGroup::GetPicListbyLsh(unsigned id, CImportPicLabelList** list) const
{
    const int index = FindGroup(id);
    if (index < 0 || list == nullptr)
    {
        qDebug("The group is not existed.");
        return false;
    }
    *list = m_groups[index].list;
    return true;
}

bool CImportPictureGroup::GetSelectedPics(QMap<unsigned, QList<unsigned>>* selected) const
{
    if (selected == nullptr)
        return false;
    for (const tagGroup& group : m_groups)
        for (CImportPicLabel* label : group.list->Labels())
            if (label->IsSelected())
                (*selected)[group.id].append(label->GetPicLsh());
    return true;
}

bool CImportPictureGroup::ShowCurGroup(unsigned id)
{
    if (id != 0 && FindGroup(id) < 0)
        return false;
    m_uShown = id;
    for (const tagGroup& group : m_groups)
        group.box->setVisible(id == 0 || group.id == id);
    return true;
}

void CImportPictureGroup::ShowGroupPage(unsigned)
{
    m_pColumn->updateGeometry();
}

void CImportPictureGroup::UpdateTitleBtn(int buttonId, bool show, unsigned groupId)
{
    for (const tagGroup& group : m_groups)
        if (groupId == 0 || group.id == groupId)
            group.title->ShowButton(buttonId, show);
}

void CImportPictureGroup::SetGroupFolded(tagGroup& group, bool folded)
{
    group.folded = folded;
    group.list->setVisible(!folded);
    group.title->SetFolded(folded);
}

void CImportPictureGroup::ExpandAllPicList()
{
    for (tagGroup& group : m_groups)
        SetGroupFolded(group, false);
}

void CImportPictureGroup::FoldAllPicList()
{
    for (tagGroup& group : m_groups)
        SetGroupFolded(group, true);
}

void CImportPictureGroup::ClearSelection()
{
    for (const tagGroup& group : m_groups)
        for (CImportPicLabel* label : group.list->Labels())
            label->SetSelected(false);
}

void CImportPictureGroup::SelectPicture(unsigned groupId, unsigned picId, bool add)
{
    if (!add)
        ClearSelection();
    const int index = FindGroup(groupId);
    if (index < 0)
        return;
    for (CImportPicLabel* label : m_groups[index].list->Labels())
        if (label->GetPicLsh() == picId)
            label->SetSelected(!add || !label->IsSelected());
}

void CImportPictureGroup::OnLabelClicked(CImportPicLabel* label, Qt::KeyboardModifiers modifiers)
{
    const bool add = modifiers.testFlag(Qt::ControlModifier);
    if (!add)
        ClearSelection();
    label->SetSelected(!add || !label->IsSelected());
    emit SignalPicClicked();
}

void CImportPictureGroup::OnMoveToNext()
{
    QList<CImportPicLabel*> shown;
    for (const tagGroup& group : m_groups)
        if (!group.box->isHidden())
            shown += group.list->Labels();
    for (int i = 0; i < shown.size(); ++i)
    {
        if (!shown[i]->IsSelected())
            continue;
        if (i + 1 < shown.size())
        {
            ClearSelection();
            shown[i + 1]->SetSelected(true);
        }
        return;
    }
}
