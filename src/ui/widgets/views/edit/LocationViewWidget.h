// A search bar bound to a tree or list view.  Typing selects the first matching item at once
// (first keyword ignoring case, further space-separated keywords case-sensitive); the search
// button steps to the next item containing every keyword (ignoring case), wrapping to the
// first.  Clips, snapshots and e-maps (kinds 2, 3, 4 in role 132) are never selected.
#pragma once

#include <QModelIndexList>
#include <QPointer>

#include "ui/widgets/views/edit/SearchLineEdit.h"

class QAbstractItemView;

class CLocationViewWidget : public CSearchLineEdit
{
    Q_OBJECT
public:
    static constexpr int RoleItemKind = Qt::UserRole + 100;

    explicit CLocationViewWidget(QWidget* parent = nullptr);

    // Not owned; every search result becomes its current item.
    void SetView(QAbstractItemView* view);
    // Items under `parent` in pre-order that contain every keyword (ignoring case), and the
    // view's current item at its place.
    QModelIndexList MatchNext(const QModelIndex& parent, const QStringList& keywords) const;

signals:
    void SignalSearchFinished(QModelIndex index);

protected slots:
    void OnFilterChanged(QString text);
    void OnSearchNext();

private:
    QAbstractItemModel* SearchedModel() const;

    QPointer<QAbstractItemView> m_pView;
};
