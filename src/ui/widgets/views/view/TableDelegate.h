// The cell delegate of CTableView: picks the editor from the cell's roles (133 combo box,
// 137 date and time, 138 date, else a line edit limited by roles 152/153) and writes it
// back.  Date cells also get their text as "yyyy-MM-dd".
#pragma once

#include <QStyledItemDelegate>

#include <functional>

class CTableView;

class QDateEdit;
class QDateTimeEdit;

class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CTableDelegate(CTableView* view);

    // The program's editors of date-and-time and date cells, installed by the time widgets (which
    // build on this kit); a plain Qt edit until then.
    static std::function<QDateTimeEdit*(QWidget* parent)> CreateDateTimeEditor;
    static std::function<QDateEdit*(QWidget* parent)> CreateDateEditor;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);

protected:
    CTableView* m_pView;

private:
    QWidget* CreateComboEditor(QWidget* parent, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const;
    QWidget* CreateLineEditor(QWidget* parent, const QModelIndex& index) const;
};
