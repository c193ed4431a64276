// The program's standard grid: a QTreeView used as a flat table with a check-box header, a
// delegate that chooses an editor per cell and a CTreeViewModel of its own.  Cells are
// addressed as (row, column) of the top-level rows; what a cell is (text, icon, check box,
// button, editor kind, input limits, caller data) is carried by data roles:
//   0 text, 1 icon, 3 tool tip, 10 check state, 31 item flags, 32 caller's value,
//   133 combo choices, 134 button enabled, 137 date-and-time, 138 date, 152 input pattern,
//   153 input byte limit.
// UI thread only; workers may build CTreeViewItem rows and hand them to AddTopLevelItems.
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>

class CTreeViewItem;
class QHelpEvent;
class CTreeViewModel;

namespace qDizid
{
enum TableRole
{
    RoleFlags = 31,
    RoleComboItems = 133,
    RoleButtonEnabled = 134,
    RoleDateTime = 137,
    RoleDate = 138,
    RoleInputPattern = 152,
    RoleInputMaxBytes = 153,
};
} // namespace qDizid

class CTableView : public QTreeView
{
    Q_OBJECT
public:
    explicit CTableView(QWidget* parent = nullptr);
    ~CTableView() override;
    // The public edit(index) stays visible beside the override below.
    using QTreeView::edit;

    int AddBottomLevelItem();
    int AddTopLevelItem();
    int InsertItem(int row);
    bool RemoveBottomRow();
    bool RemoveItem(int row);
    int GetRowCount() const;
    int TopLevelItemCount() const { return GetRowCount(); }
    void AddTopLevelItems(const QList<CTreeViewItem*>& items) const;
    // The same in one model reset, for large results.
    void AddTopLevelItemsInOneReset(const QList<CTreeViewItem*>& items) const;
    void Clear();

    void SetColumnCount(int count);
    void SetHeaderLabel(int column, const QString& text);
    void SetHeaderLabels(const QStringList& labels);
    void SetHeaderCheckState(int column, bool checked);
    void ShowGridLine(bool show) { m_bShowGridLine = show; }

    void SetText(int row, int column, const QString& text);
    QString GetText(int row, int column) const;
    void SetCheckState(int row, int column, bool checked);
    void SetMaxLength(int row, int column, int length);
    void SetButtonState(int row, int column, const QString& text, const QIcon& icon);
    void SetButtonState(int row, int column, bool enabled);
    void SetItemWidget(int row, int column, QWidget* widget);
    Qt::ItemFlags GetFlags(int row, int column) const;
    void SetFlags(int row, int column, Qt::ItemFlags flags);
    bool SetUserDefineData(int row, int column, const QVariant& value, int role);
    QVariant GetUserDefineData(int row, int column, int role) const;
    CTreeViewItem* GetItemFromIndex(const QModelIndex& index) const;
    // Only looks the index up.
    QModelIndex SetIndex(int row, int column, const QModelIndex& parent) const;

    // Mouse tracking with a pointing cursor over cells that react to the mouse, and
    // editable cells opening their editor on a single click.
    void SetOpenMouseState(bool on);
    // The view deletes its own model when another is set; an outside model stays the caller's.
    void setModel(QAbstractItemModel* model) override;

signals:
    void SignalHeaderCheckStateChanged(int state);
    void PressedBtn(const QModelIndex& index);
    void ClickedBtn(const QModelIndex& index);
    void SignalClickRelease(const QModelIndex& index);
    // Relayed from the selection model of construction time only.
    void currentItemChanged(const QModelIndex& current, const QModelIndex& previous);
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    // Whether a cell reacts to the mouse in open-mouse state: editable, or an enabled button.
    virtual bool CheckMouseValid(const QModelIndex& index);

    static bool IsEnabledButton(const QModelIndex& index);
    // Grows the model by the next column when `column` is the column count.
    void EnsureColumn(int column);
    QModelIndex CellIndex(int row, int column) const;
    CTreeViewModel* TreeModel() const;

private:
    // A cell shortened with an ellipsis shows its whole text as tip when the model gives none.
    bool ShowElidedCellTip(const QHelpEvent& help);

    QPointer<CTreeViewModel> m_pOwnModel;
    bool m_bShowGridLine = true;
    QPersistentModelIndex m_pressed;
    bool m_bOpenMouse = false;
};
