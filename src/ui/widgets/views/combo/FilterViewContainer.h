// The pop-up window of the tree combo boxes: an item view (owned) with an optional search
// field above it.  A press outside the pop-up closes it without reopening it through the
// combo box's arrow.
#pragma once

#include <QWidget>

class QAbstractItemView;
class QVBoxLayout;

class CFilterViewContainer : public QWidget
{
    Q_OBJECT
public:
    CFilterViewContainer(QAbstractItemView* view, bool showSearch, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());

    // Null is ignored; a previous view is disconnected and deleted.
    void SetView(QAbstractItemView* view);
    QAbstractItemView* View() const { return m_pView; }

signals:
    void SignalPressed(QModelIndex index);
    void SignalClicked(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QAbstractItemView* m_pView = nullptr;
    bool m_bShowSearch;
    QVBoxLayout* m_pLayout;
};
