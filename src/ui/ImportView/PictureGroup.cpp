#include "ui/ImportView/PictureGroup.h"

#include "ui/ImportView/PicLabel.h"
#include "ui/ImportView/PicLabelList.h"

#include <QDebug>
#include <QScrollArea>
#include <QVBoxLayout>

CPictureGroup::CPictureGroup(QWidget* parent)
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
    connect(this, &CPictureGroup::SignalUpdateExinfoBtnTips, this,
            [this](unsigned id, const QString& tips)
            {
                if (CPicTitleBar* title = TitleBar(id))
                    title->SetExInfoTips(tips);
            });
}

void CPictureGroup::Init(unsigned titleHeight, unsigned width, unsigned height, unsigned indent)
{
    m_iTitleHeight = int(titleHeight);
    m_thumbnail = QSize(int(width) + 2, int(height) + 2);
    m_iIndent = int(indent);
}

void CPictureGroup::AddButtoninTitle(QList<tagTitleBtnInfo>* buttons)
{
    if (buttons != nullptr)
        m_titleButtons = *buttons;
}

int CPictureGroup::FindGroup(unsigned id) const
{
    for (int i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].id == id)
            return i;
    return -1;
}

CPicTitleBar* CPictureGroup::TitleBar(unsigned id) const
{
    const int index = FindGroup(id);
    return index < 0 ? nullptr : m_groups[index].title;
}

QList<unsigned> CPictureGroup::GroupIds() const
{
    QList<unsigned> ids;
    for (const tagGroup& group : m_groups)
        ids << group.id;
    return ids;
}

unsigned CPictureGroup::AddPicGroup(const QString& title, const QList<QString>& paths)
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
    group.list = new CPicLabelList(m_thumbnail, m_iIndent, group.box);
    group.list->SetPictures(paths);
    boxLayout->addWidget(group.title);
    boxLayout->addWidget(group.list);
    connect(group.title, &CPicTitleBar::SignalButtonClicked, this, &CPictureGroup::SignalTitleBtnClicked);
    connect(group.title, &CPicTitleBar::SignalStatusEntered, this, &CPictureGroup::SignalShowTitleExInfo);
    connect(group.title, &CPicTitleBar::SignalFoldClicked, this,
            [this](unsigned id)
            {
                const int index = FindGroup(id);
                if (index >= 0)
                    SetGroupFolded(m_groups[index], !m_groups[index].folded);
            });
    connect(group.list, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::OnLabelClicked);
    connect(group.list, &CPicLabelList::SignalLabelDoubleClicked, this,
            [this](CPicLabel* label) { emit SignalPicDbClicked(label->GetPicLsh()); });
    m_pColumnLayout->insertWidget(m_pColumnLayout->count() - 1, group.box);
    group.box->setVisible(m_uShown == 0);
    m_groups.append(group);
    return group.id;
}

bool CPictureGroup::ModifyPicGroup(unsigned id, const QString& title, const QList<QString>& paths)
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

void CPictureGroup::DelPicGroup(unsigned id)
{
    const int index = FindGroup(id);
    if (index < 0)
    {
        qDebug("GroupLsh %u is not existed.", id);
        return;
    }
    delete m_groups.takeAt(index).box;
}

bool CPictureGroup::GetPicListbyLsh(unsigned id, CPicLabelList** list) const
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

bool CPictureGroup::GetSelectedPics(QMap<unsigned, QList<unsigned>>* selected) const
{
    if (selected == nullptr)
        return false;
    for (const tagGroup& group : m_groups)
        for (CPicLabel* label : group.list->Labels())
            if (label->IsSelected())
                (*selected)[group.id].append(label->GetPicLsh());
    return true;
}

bool CPictureGroup::ShowCurGroup(unsigned id)
{
    if (id != 0 && FindGroup(id) < 0)
        return false;
    m_uShown = id;
    for (const tagGroup& group : m_groups)
        group.box->setVisible(id == 0 || group.id == id);
    return true;
}

void CPictureGroup::ShowGroupPage(unsigned)
{
    m_pColumn->updateGeometry();
}

void CPictureGroup::UpdateTitleBtn(int buttonId, bool show, unsigned groupId)
{
    for (const tagGroup& group : m_groups)
        if (groupId == 0 || group.id == groupId)
            group.title->ShowButton(buttonId, show);
}

void CPictureGroup::SetGroupFolded(tagGroup& group, bool folded)
{
    group.folded = folded;
    group.list->setVisible(!folded);
    group.title->SetFolded(folded);
}

void CPictureGroup::ExpandAllPicList()
{
    for (tagGroup& group : m_groups)
        SetGroupFolded(group, false);
}

void CPictureGroup::FoldAllPicList()
{
    for (tagGroup& group : m_groups)
        SetGroupFolded(group, true);
}

void CPictureGroup::ClearSelection()
{
    for (const tagGroup& group : m_groups)
        for (CPicLabel* label : group.list->Labels())
            label->SetSelected(false);
}

void CPictureGroup::SelectPicture(unsigned groupId, unsigned picId, bool add)
{
    if (!add)
        ClearSelection();
    const int index = FindGroup(groupId);
    if (index < 0)
        return;
    for (CPicLabel* label : m_groups[index].list->Labels())
        if (label->GetPicLsh() == picId)
            label->SetSelected(!add || !label->IsSelected());
}

void CPictureGroup::OnLabelClicked(CPicLabel* label, Qt::KeyboardModifiers modifiers)
{
    const bool add = modifiers.testFlag(Qt::ControlModifier);
    if (!add)
        ClearSelection();
    label->SetSelected(!add || !label->IsSelected());
    emit SignalPicClicked();
}

void CPictureGroup::OnMoveToNext()
{
    QList<CPicLabel*> shown;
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
