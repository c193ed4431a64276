#include "ui/pictures/PicLabelList.h"

#include "ui/pictures/PicDataModel.h"
#include "ui/pictures/PicLabel.h"

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

namespace
{
bool ControlAlone()
{
    return QApplication::keyboardModifiers() == Qt::ControlModifier;
}
} // namespace

CPicLabelList::CPicLabelList(unsigned int labelWidth, unsigned int labelHeight, QWidget* parent)
    : QFrame(parent), m_uLabelWidth(labelWidth), m_uLabelHeight(labelHeight)
{
    setObjectName(QStringLiteral("CPicLabelList"));
}

void CPicLabelList::AppendPicture(unsigned int id, const QString& path)
{
    m_ids.append(id);
    m_paths.append(path);
    if (m_pModel)
        m_pModel->AddItem(id, new CDataItem);
}

QList<unsigned int> CPicLabelList::AddPics(const QList<QString>& paths)
{
    // Paths are appended after those held, so ids and paths stay in step whatever the list holds.
    const unsigned int last = m_ids.isEmpty() ? 0 : m_ids.last();
    for (int i = 0; i < paths.size(); ++i)
        AppendPicture(last + 1 + static_cast<unsigned int>(i), paths[i]);
    m_nPicCount = static_cast<int>(m_ids.size());
    DoPaging();
    return m_ids;
}

unsigned int CPicLabelList::AddPic(const QString& path)
{
    const int known = static_cast<int>(m_paths.indexOf(path));
    if (known >= 0)
        return m_ids[known];
    const unsigned int id = m_ids.isEmpty() ? 1 : m_ids.last() + 1;
    AppendPicture(id, path);
    m_nPicCount = static_cast<int>(m_ids.size());
    DoPaging();
    return id;
}

bool CPicLabelList::UpdatePic(unsigned int id, const QString& path)
{
    const int index = IndexOf(id);
    if (index < 0)
    {
        qDebug() << "PicLsh " << id << "is not existed.";
        return false;
    }
    m_paths[index] = path;
    DoPaging();
    return true;
}

bool CPicLabelList::DelPics(const QList<unsigned int>& ids)
{
    if (ids.isEmpty())
        return true;
    for (unsigned int id : ids)
    {
        const int index = IndexOf(id);
        if (index < 0)
        {
            qDebug() << "PicLsh " << id << "is not existed.";
            continue;
        }
        m_ids.removeAt(index);
        m_paths.removeAt(index);
        if (index < m_tips.size())
            m_tips.removeAt(index);
        if (index < m_captions.size())
            m_captions.removeAt(index);
        if (m_pModel)
            m_pModel->DelItem(id);
    }
    ClearAllPics();
    m_nPicCount = static_cast<int>(m_ids.size());
    if (m_ids.isEmpty())
    {
        // Nothing is left to page: forget the pages, so that no page names a removed id.
        m_pages.clear();
        m_uPageCount = 0;
        m_uCurrentPage = 1;
    }
    DoPaging();
    return true;
}

void CPicLabelList::ClearAllPics()
{
    qDeleteAll(m_labels);
    m_labels.clear();
    m_pLastPressed = nullptr;
    m_pressSet.clear();
    delete m_pGrid;
    m_pGrid = nullptr;
}

QList<unsigned int> CPicLabelList::GetSelectedPics(CPicDataModel* selected) const
{
    QList<unsigned int> ids;
    if (selected)
        selected->ClearAll();
    for (CPicLabel* label : m_labels)
    {
        if (!label->IsSelected())
            continue;
        ids.append(label->GetPicLsh());
        if (selected && m_pModel)
            selected->AddItem(label->GetPicLsh(), m_pModel->GetItem(label->GetPicLsh()));
    }
    return ids;
}

void CPicLabelList::RefreshCurrentPage()
{
    DoPaging();
    ShowPage(m_uCurrentPage);
}

void CPicLabelList::DoPaging()
{
    if (m_ids.isEmpty())
        return;
    m_nWidth = width();
    m_nHeight = height();
    if (m_nWidth < static_cast<int>(m_uLabelWidth) + 10 || m_nHeight < static_cast<int>(m_uLabelHeight) + 5)
        return;
    const unsigned int columns = static_cast<unsigned int>(m_nWidth) / (m_uLabelWidth + 5);
    const unsigned int rows = static_cast<unsigned int>(m_nHeight) / (m_uLabelHeight + 5);
    const unsigned int perPage = columns * rows;
    const unsigned int count = static_cast<unsigned int>(m_ids.size());
    const unsigned int pages = (count + perPage - 1) / perPage;
    m_pages.clear();
    for (unsigned int page = 1; page <= pages; ++page)
    {
        tagPicGroupInfo info;
        info.PageNO = page;
        const unsigned int first = (page - 1) * perPage;
        info.PicCount = std::min(perPage, count - first);
        info.Columns = columns;
        info.Rows = (info.PicCount + columns - 1) / columns;
        info.Ids = m_ids.mid(static_cast<int>(first), static_cast<int>(info.PicCount));
        m_pages.append(info);
    }
    m_uPageCount = pages;
    if (m_uCurrentPage > pages)
        m_uCurrentPage = pages;
    emit SignalSetPageInfo(m_uPageCount, m_uCurrentPage);
}

void CPicLabelList::ShowPage(unsigned int page)
{
    if (page == 0 || page > m_uPageCount)
        return;
    ClearAllPics();
    m_uCurrentPage = page;
    for (const tagPicGroupInfo& info : m_pages)
    {
        if (info.PageNO == page)
            PutPicture(&info);
    }
}

void CPicLabelList::PutPicture(const tagPicGroupInfo* page)
{
    if (page == nullptr || page->Columns == 0)
        return;
    m_pGrid = new QGridLayout(this);
    m_pGrid->setSpacing(5);
    const int columns = static_cast<int>(page->Columns);
    const int count = static_cast<int>(page->Ids.size());
    for (int i = 0; i < count; ++i)
    {
        const unsigned int id = page->Ids[i];
        const int index = IndexOf(id);
        if (index < 0)
            continue; // removed meanwhile
        auto* label = new CPicLabel(this);
        m_labels.append(label);
        connect(label, &CPicLabel::SignalDoubleClicked, this, &CPicLabelList::SignalLabelDbClicked);
        connect(label, &CPicLabel::SignalPicLabelClicked, this, &CPicLabelList::SignalLabelClicked);
        connect(label, &CPicLabel::SignalPicLabelClicked, this, &CPicLabelList::OnPicLabelClicked);
        label->PutPicture(id, m_paths[index]);
        label->setFixedSize(static_cast<int>(m_uLabelWidth), static_cast<int>(m_uLabelHeight));
        m_pGrid->addWidget(label, i / columns, i % columns, Qt::AlignLeft | Qt::AlignTop);
        if (index < m_captions.size())
            label->SetCaption(m_captions[index]);
        if (!m_tips.isEmpty() && index < m_tips.size())
            label->setToolTip(m_tips[index]);
        if ((i + 1) % columns == 0 || i == count - 1)
            m_pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), i / columns,
                             i % columns + 1);
        label->show();
    }
    m_pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                     m_nPicCount / columns + 1, 0);
}

void CPicLabelList::SetLabelTips(const QList<QString>& tips)
{
    m_tips = tips;
    for (CPicLabel* label : m_labels)
    {
        const int index = IndexOf(label->GetPicLsh());
        if (index >= 0 && index < m_tips.size())
            label->setToolTip(m_tips[index]);
    }
}

void CPicLabelList::SetLabelCaptions(const QList<QString>& captions)
{
    m_captions = captions;
    for (CPicLabel* label : m_labels)
    {
        const int index = IndexOf(label->GetPicLsh());
        if (index < 0 || index >= m_captions.size())
            continue;
        const QString tip = label->toolTip(); // the caption would take the tip's place
        label->SetCaption(m_captions[index]);
        if (!tip.isEmpty())
            label->setToolTip(tip);
    }
}

void CPicLabelList::SetNoSelectedPic()
{
    for (CPicLabel* label : m_labels)
        label->SetSelected(false);
}

void CPicLabelList::SelectAllPics()
{
    for (CPicLabel* label : m_labels)
        label->SetSelected(true);
}

bool CPicLabelList::GetPicLabels(QList<CPicLabel*>* labels) const
{
    if (labels == nullptr)
        return false;
    *labels = m_labels;
    return true;
}

unsigned int CPicLabelList::GetFirstPicLsh() const
{
    return m_ids.isEmpty() ? s_noPicture : m_ids.first();
}

unsigned int CPicLabelList::GetNextPicLsh(unsigned int id) const
{
    const int index = IndexOf(id);
    if (index < 0 || index + 1 >= m_ids.size())
        return s_noPicture;
    return m_ids[index + 1];
}

void CPicLabelList::SetPicSelected(unsigned int id)
{
    for (CPicLabel* label : m_labels)
    {
        if (label->GetPicLsh() == id && !label->IsSelected())
            label->SetSelected(true);
    }
}

void CPicLabelList::OnPicLabelClicked()
{
    m_pLastPressed = qobject_cast<CPicLabel*>(sender());
}

// ---- mouse selection ----------------------------------------------------------------------------

void CPicLabelList::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    const QPoint at = event->position().toPoint();
    m_bandStart = m_bandEnd = at;
    if (ControlAlone())
    {
        for (CPicLabel* label : m_labels)
        {
            if (label == m_pLastPressed && label->geometry().contains(at))
            {
                if (label->IsSelected())
                {
                    label->SetSelected(false);
                    m_pressSet.insert(label);
                }
                else
                {
                    label->SetSelected(true);
                }
            }
            else if (label->IsSelected())
            {
                m_pressSet.insert(label);
            }
        }
    }
    else if (m_pLastPressed && m_pLastPressed->geometry().contains(at) && !m_pLastPressed->IsSelected())
    {
        m_pLastPressed->SetSelected(true);
    }
    QFrame::mousePressEvent(event);
}

void CPicLabelList::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bPressed)
        return;
    const QPoint at = event->position().toPoint();
    const QRect band = QRect(m_bandStart, at).normalized();
    const bool control = ControlAlone();
    for (CPicLabel* label : m_labels)
    {
        bool selected = band.intersects(label->geometry());
        if (control && m_pressSet.contains(label))
            selected = !selected;
        label->SetSelected(selected);
    }
    m_bandEnd = QPoint(at.x() < 0 ? 0 : (at.x() > width() ? width() - 2 : at.x()),
                       at.y() < 0 ? 0 : (at.y() > height() ? height() - 2 : at.y()));
    update();
}

void CPicLabelList::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    m_pressSet.clear();
    update();
    QFrame::mouseReleaseEvent(event);
}

void CPicLabelList::paintEvent(QPaintEvent* event)
{
    if (m_bPressed)
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::yellow, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRect(QRect(m_bandStart, m_bandEnd).normalized());
    }
    QFrame::paintEvent(event);
}

void CPicLabelList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    DoPaging();
}
