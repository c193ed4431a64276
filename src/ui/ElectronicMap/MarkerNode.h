// What a hot spot and a hot region item share on the map: an icon with a name under it that keeps
// its screen size at every zoom, the page's selection marks, the blinking alarm badge with a menu
// of the latest alarm texts, dragging in edit mode with the centre kept on the picture, and the
// position written 500 ms after the last move.  The kinds fill in what a click, a double click and
// the menus do.
//
// Threads: UI thread.
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QMenu;
class QTimer;

class CMarkerNode : public QGraphicsObject
{
    Q_OBJECT

public:
    // The page's slot object receives the menu commands by slot name.
    CMarkerNode(QWidget* view, QGraphicsItem* parent, const QString& text, const QString& iconPath);
    ~CMarkerNode() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    void SetSelected(bool selected);
    bool IsMarkerSelected() const { return m_bSelected; }
    void SetMutil(bool multi) { m_bMulti = multi; }
    bool IsMutil() const { return m_bMulti; }
    void SetBkColor(const QColor& color) { m_color = color; }
    QColor GetBkColor() const { return m_color; }
    bool SetSlotObject(QObject* page);
    bool IsAlarm() const { return m_bAlarm; }
    bool IsBlinking() const;
    QString GetIconPathInUse() const { return m_strIconPath; }
    // The global screen point of the item's top-right corner; false without parent or view.
    bool GetScreenPos(QPointF& point) const;
    // Width and height of the item and (with a view) the point of GetScreenPos.
    void GetMarkerRect(QPointF& point, int& width, int& height) const;
    // Whether the point (item coordinates) lies on the alarm badge.
    bool ClickInAlarmArea(const QPointF& point) const;
    // The alarm history entries, top first (for the pop-up and the tests).
    QStringList GetAlarmEntries() const;
    QMenu* AlarmHistoryMenu() const { return m_pHistoryMenu; }

    // While false, SavePos writes nothing; the page clears it while it loads a map.
    bool m_bAllowSavePos = false;

public slots:
    // Toggles the badge picture (every 500 ms while in alarm).
    void AlarmOnTimer();
    void SavePos();
    void ParentItemSizeChanged(double dZoomRatio);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

    virtual void EmitClicked(int listNO, bool ctrl) = 0;
    virtual void EmitWritePos(int listNO, double x, double y) = 0;
    virtual void EmitDoubleClicked() = 0;
    // A run-mode double click, before the standard handling.
    virtual void OnRunDoubleClick() {}
    // A left release in run mode away from the alarm badge (or without alarm).
    virtual void OnRunLeftRelease(const QPointF&) {}
    virtual QMenu* RunModeMenu() = 0;
    virtual const char* ModifySlot() const = 0;
    virtual const char* DeleteSlot() const = 0;

    // Calls the page's slot by name when the page is set.
    void CallPage(const char* slot) const;
    void SetText(const QString& text);
    QString Text() const { return m_strText; }
    void SetIcon(const QString& path);
    void StartAlarm();
    void StopAlarm();
    void SetAlarmFlag(bool alarm) { m_bAlarm = alarm; }
    // Creates the three entries on first use.
    QMenu* HistoryMenu();
    void SetEntry(int index, const QString& text, const QVariant& data = QVariant());
    void PopupHistoryMenu();
    QObject* SlotObject() const { return m_pSlotObject; }

    // The list number, kept unless the new one is negative.
    void SetListNO(int listNO);
    // The picture of an icon number in a kind's six pictures; the first for numbers outside them.
    using IconTable = const char* const[6];
    static QString IconPathIn(const IconTable& paths, int index);
    // Shows that icon and remembers its number as given.
    void SetIconNumber(const IconTable& paths, int index);
    int IconNumber() const { return m_iIconIndex; }

    int m_iListNO = -1;

private:
    QMenu* EditMenu();
    QMenu* MultiMenu();

    QWidget* m_pView = nullptr;
    bool m_bSelected = false;
    bool m_bEditable = true;
    bool m_bMulti = false;
    int m_iWidth = 90;
    int m_iHeight = 80;
    int m_iTextBand = 20;
    QString m_strText;
    QTimer* m_pSaveTimer = nullptr;
    double m_dRelX = 0;
    double m_dRelY = 0;
    bool m_bTracking = true;
    bool m_bAlarm = false;
    bool m_bBlinkPhase = false;
    QMenu* m_pHistoryMenu = nullptr;
    QTimer* m_pBlinkTimer = nullptr;
    QColor m_color{146, 189, 86, 255};
    QString m_strIconPath;
    int m_iIconIndex = 0;
    QPixmap m_icon;
    QPointer<QObject> m_pSlotObject;
    bool m_bDoubleClickPending = false;
    QMenu* m_pEditMenu = nullptr;
    QMenu* m_pMultiMenu = nullptr;
};
