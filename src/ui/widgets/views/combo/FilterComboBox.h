// An editable CComboBox whose typed text filters its items: a pop-up list under the field
// shows the items whose text contains a match of the typed wildcard pattern, ignoring case;
// picking one makes it the current item.  Text set by code does not filter.
#pragma once

#include "ui/widgets/views/combo/ComboBox.h"

class CListView;
class QSortFilterProxyModel;

class CFilterComboBox : public CComboBox
{
    Q_OBJECT
public:
    explicit CFilterComboBox(QWidget* parent = nullptr);
    ~CFilterComboBox() override;

    // The model becomes the filter's source and the combo box's own model.
    void setModel(QAbstractItemModel* model);
    // Places and shows the completion list under `rect` (under the field for an invalid rect).
    void ShowGeometry(const QRect& rect);
    CListView* CompletionList() const { return m_pCompletion; }

public slots:
    void OnShowFilterCompletion();
    void OnComplete(const QModelIndex& index);

signals:
    // The source-model index of the item picked from the completion list.
    void SignalActivated(QModelIndex index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleListKey(QKeyEvent* key);
    bool MoveCurrent(int step);
    void PassKeyToField(QKeyEvent* key);

    CListView* m_pCompletion;
    QSortFilterProxyModel* m_pFilter;
};
