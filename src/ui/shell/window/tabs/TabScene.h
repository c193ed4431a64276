// The tab bar of a window frame, drawn on a graphics scene.
//
// Lays the tabs out from the left, hides those that do not fit (all tabs are in the
// arrow's menu), keeps fixed tabs at the front, reorders non-fixed tabs dragged with
// the left button (moves are reported only on release), selects by click or wheel
// and reports a pressed close button.  It knows nothing of pages: a tab carries an
// icon, a text and a data value.  UI thread only.
#pragma once

#include <QGraphicsScene>
#include <QIcon>
#include <QList>
#include <QVariant>

class QMenu;

class CArrowItem;
class CGraphicsItem;
class CTabItem;

class CTabScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CTabScene(QObject* parent);
    ~CTabScene() override;

    int InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data);
    int InsertTab(int index, const QString& text) { return InsertTab(index, QIcon(), text, QVariant()); }
    int AddTab(const QString& text) { return InsertTab(-1, QIcon(), text, QVariant()); }
    int AddTab(const QIcon& icon, const QString& text) { return InsertTab(-1, icon, text, QVariant()); }
    void RemoveTab(int index);

    int Count() const { return m_tabs.size(); }
    int CurrentIndex() const { return m_iCurrent; }
    int ShownCount() const { return m_iShown; }
    int FixedCount() const { return m_iFixed; }
    void SetCurrentIndex(int index);
    void FixTab(int index, bool fixed);
    bool IsFixed(int index) const;

    QVariant TabData(int index) const;
    void SetTabData(int index, const QVariant& data);
    // The unseen-news count of a tab (CTabItem::SetAlert); a hidden one marks the arrow too.
    void SetTabAlert(int index, int count);
    QString TabText(int index) const;
    QIcon TabIcon(int index) const;
    // Tabs show no tool tip and keep the text and icon they were made with.
    void SetTabText(int, const QString&) {}
    void SetTabIcon(int, const QIcon&) {}
    void SetTabToolTip(int, const QString&) {}
    QString TabToolTip(int) const { return QString(); }

    // Tabs carried in from another bar: none is ever held.
    QVariant GetDragOutTabData() const { return QVariant(); }
    CTabItem* GetDragOutTab() const { return nullptr; }

    // The items, for painting checks and for driving the bar with the mouse.
    CTabItem* TabItem(int index) const;
    CArrowItem* Arrow() const { return m_pArrow; }
    QMenu* OverflowMenu() const { return m_pMenu; }

    void ClickItem(int index);

signals:
    void SignalCurrentChanged(int iIndex);
    void SignalTabAboutToClose(int iIndex);
    void SignalTabMoved(int iFrom, int iTo);
    void SignalTabDragAdded(int iIndex);
    void SignalMenuHide();
    void SignalBeginDrag(int iIndex);
    void SignalDragLeaveTabBar();
    void SignalDragOutTabBar();

protected slots:
    void OnItemSelected(CTabItem* item);
    void OnTabItemClosed(CTabItem* item);
    void OnArrowClicked();
    void OnMenuItemClicked(int index);
    void OnSceneRectChanged(const QRectF& rect);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    // False when the bar has no room yet (before its view was first sized).
    bool LayoutItems();
    void AddMenuEntry(int index);
    void UpdateArrowAlert();
    void MoveHiddenToFront(int index);
    void MoveTab(int from, int to);
    bool DragCurrentTab(qreal dx);
    void SettleDraggedOrder();

    QRectF m_rcScene;
    QList<CTabItem*> m_tabs;
    QList<int> m_visual;
    int m_iCurrent = -1;
    int m_iShown = -1;
    int m_iFixed = 0;
    bool m_bPressed = false;
    bool m_bMoving = false;
    bool m_bSettled = false;
    CGraphicsItem* m_pDropTarget = nullptr;
    CArrowItem* m_pArrow = nullptr;
    QMenu* m_pMenu = nullptr;
};
