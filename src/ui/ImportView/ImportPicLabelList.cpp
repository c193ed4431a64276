#include "ui/ImportView/ImportPicLabelList.h"

#include "ui/ImportView/ImportPicLabel.h"

namespace
{
constexpr int kGap = 6;
}

CImportPicLabelList::CImportPicLabelList(const QSize& thumbnail, int indent, QWidget* parent)
    : QWidget(parent), m_thumbnail(thumbnail), m_iIndent(indent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CImportPicLabelList::SetPictures(const QList<QString>& paths)
{
    qDeleteAll(m_labels);
    m_labels.clear();
    unsigned id = 1;
    for (const QString& path : paths)
    {
        auto* label = new CImportPicLabel(id, this);
        label->setFixedSize(m_thumbnail);
        label->PutPicture(id++, path);
        connect(label, &CImportPicLabel::SignalClicked, this, &CImportPicLabelList::SignalLabelClicked);
        connect(label, &CImportPicLabel::SignalDoubleClicked, this,
                &CImportPicLabelList::SignalLabelDoubleClicked);
        label->show();
        m_labels.append(label);
    }
    Place();
    updateGeometry();
}

bool CImportPicLabelList::GetPicLabels(QList<CImportPicLabel*>* labels) const
{
    if (labels == nullptr)
        return false;
    *labels = m_labels;
    return true;
}

int CImportPicLabelList::Columns(int width) const
{
    return std::max(1, (width - m_iIndent) / (m_thumbnail.width() + kGap));
}

int CImportPicLabelList::heightForWidth(int width) const
{
    const int rows = (int(m_labels.size()) + Columns(width) - 1) / Columns(width);
    return rows == 0 ? 0 : rows * (m_thumbnail.height() + kGap) + kGap;
}

QSize CImportPicLabelList::sizeHint() const
{
    return QSize(m_iIndent + 4 * (m_thumbnail.width() + kGap), heightForWidth(width()));
}

void CImportPicLabelList::resizeEvent(QResizeEvent*)
{
    Place();
}

void CImportPicLabelList::Place()
{
    const int columns = Columns(width());
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->move(m_iIndent + (i % columns) * (m_thumbnail.width() + kGap),
                          kGap + (i / columns) * (m_thumbnail.height() + kGap));
}
