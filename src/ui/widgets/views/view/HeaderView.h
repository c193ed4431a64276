// The horizontal header of CTableView and CTreeView.  When the model holds a header check
// state for section 0 (role 10) it draws a box there that sums up the column-0 check boxes of
// the top-level rows, and a click on it checks or unchecks every such row.  The state lives
// in the model, not here.  A caption wider than its section is drawn elided with an ellipsis
// and shows whole as the section's tool tip when the model gives none.
#pragma once

#include <QHeaderView>

class QTreeView;

class CHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    CHeaderView(Qt::Orientation orientation, QTreeView* view);

    // Off: a click on the box only emits SignalHeadClicked; the owner decides.
    void SetAutoChangeCheckbox(bool on) { m_bAutoChange = on; }
    void setModel(QAbstractItemModel* model) override;
    // Width left to a section's caption once the box (in section 0) and the margins are drawn.
    int CaptionRoom(int logicalIndex) const;
    // Where a section's caption starts, from the section's left edge.
    int LabelOffset(int logicalIndex) const;

public slots:
    void OnDataChanged(const QModelIndex& index);
    void OnUpdateCheckState();

signals:
    // The box took a new state computed from the rows.
    void SignalCheckStateChanged(int state);
    // A click on the box, with the state it asks for (0 or 2), before any row changes.
    void SignalHeadClicked(int state);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // A section sized to its contents leaves the box beside its caption room as well.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;

private:
    QVariant HeaderCheckState() const;
    void SetAllRows(int state);

    mutable QRect m_checkRect;
    // The caption's width while a section paints, else -1.
    mutable int m_nLabelWidth = -1;
    QTreeView* m_pView;
    bool m_bAutoChange = true;
};
