#include "ui/widgets/views/edit/LocationViewWidget.h"

#include <QAbstractItemView>

namespace
{
bool IsSelectableKind(const QModelIndex& index)
{
    const int kind = index.data(CLocationViewWidget::RoleItemKind).toInt();
    return kind != 2 && kind != 3 && kind != 4;
}

bool ContainsAll(const QString& text, const QStringList& keywords, Qt::CaseSensitivity sensitivity)
{
    for (const QString& keyword : keywords)
    {
        if (!text.contains(keyword, sensitivity))
            return false;
    }
    return true;
}

constexpr Qt::MatchFlags kMatchFlags = Qt::MatchContains | Qt::MatchWrap | Qt::MatchRecursive;
} // namespace

CLocationViewWidget::CLocationViewWidget(QWidget* parent) : CSearchLineEdit(parent)
{
    setToolTip(tr("Use space to separate the keywords."));
    connect(this, &CSearchLineEdit::SignalFilterChanged, this, &CLocationViewWidget::OnFilterChanged);
    connect(this, &CSearchLineEdit::SignalSearch, this, &CLocationViewWidget::OnSearchNext);
}

void CLocationViewWidget::SetView(QAbstractItemView* view)
{
    if (m_pView)
        disconnect(this, &CLocationViewWidget::SignalSearchFinished, m_pView,
                   &QAbstractItemView::setCurrentIndex);
    m_pView = view;
    if (view)
        connect(this, &CLocationViewWidget::SignalSearchFinished, view, &QAbstractItemView::setCurrentIndex);
}

QAbstractItemModel* CLocationViewWidget::SearchedModel() const
{
    return m_pView ? m_pView->model() : nullptr;
}

void CLocationViewWidget::OnFilterChanged(QString text)
{
    QAbstractItemModel* model = SearchedModel();
    if (!model)
        return;
    const QString trimmed = text.trimmed();
    const QModelIndex start = model->index(0, 0);
    QModelIndexList candidates;
    if (!trimmed.contains(QLatin1Char(' ')))
        candidates = model->match(start, Qt::DisplayRole, trimmed, 1, kMatchFlags);
    else
    {
        QStringList keywords = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        candidates = model->match(start, Qt::DisplayRole, keywords.takeFirst(), -1, kMatchFlags);
        for (int i = candidates.size() - 1; i >= 0; --i)
        {
            if (!ContainsAll(candidates[i].data(Qt::DisplayRole).toString(), keywords, Qt::CaseSensitive))
                candidates.removeAt(i);
        }
    }
    QModelIndex result;
    for (const QModelIndex& candidate : qAsConst(candidates))
    {
        if (IsSelectableKind(candidate))
        {
            result = candidate;
            break;
        }
    }
    emit SignalSearchFinished(result);
}

QModelIndexList CLocationViewWidget::MatchNext(const QModelIndex& parent, const QStringList& keywords) const
{
    QModelIndexList found;
    QAbstractItemModel* model = SearchedModel();
    if (!model)
        return found;
    const QModelIndex current = m_pView->currentIndex();
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        const QModelIndex item = model->index(row, 0, parent);
        if (ContainsAll(item.data(Qt::DisplayRole).toString(), keywords, Qt::CaseInsensitive) ||
            item == current)
            found << item;
        if (model->hasChildren(item))
            found << MatchNext(item, keywords);
    }
    return found;
}

void CLocationViewWidget::OnSearchNext()
{
    if (!SearchedModel())
        return;
    const QStringList keywords = GetCurrentFilterText().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QModelIndexList list = MatchNext(QModelIndex(), keywords);
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const QModelIndex& i) { return !IsSelectableKind(i); }),
        list.end());
    const QModelIndex current = m_pView->currentIndex();
    if (list.size() > 1 && (!current.isValid() || current == list.last()))
    {
        emit SignalSearchFinished(list.first());
        return;
    }
    const int at = list.indexOf(current);
    if (list.size() > 1 && at >= 0 && at < list.size() - 1)
        emit SignalSearchFinished(list[at + 1]);
}
