// The body of a window that shows pages as tabs: title bar, tab bar (with the status
// area in window 0) and the page of the current tab.
//
// Window 0 sits in the main window; other frames are top-level windows of their own.
// Each frame keeps the saved window layout told which view types its tabs hold, in
// tab order, and which is current.  Pages are never deleted here: a closed page stays
// alive, owned by the page registry.  UI thread only.
#pragma once

#include <QDate>
#include <QFrame>

class QStackedWidget;
class CTabScene;
class CTabView;
class CWindowTitle;
class StatusWidget;

class CBaseDragFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CBaseDragFrame(QWidget* parent);
    ~CBaseDragFrame() override;

    virtual int GetWndId() { return m_iWndId; }

    void ShowPageByType(int type);
    void InsertTab(int index, int type);
    void ShowSize(int width, int height) { emit SignalShowSize(width, height); }
    void CloseManiView(int type);
    void CloseDragFrame();

    // The tab bar and the page stack, for the main window and for tests.
    CTabScene* TabScene() const { return m_pTabScene; }
    CTabView* TabView() const { return m_pTabView; }
    QStackedWidget* PageStack() const { return m_pPageStack; }
    // The tab index carrying a view type, -1 when none does.
    int FindTab(int type) const;
    // The unseen-news count on the tab of a view type, when this frame holds it.
    void MarkTab(int type, int count);

public slots:
    void OnTabClosed(int iType);
    void OnTabChanged(int iIndex);
    void OnTabMoved(int from, int to);
    void OnShowPage(int iPageID);
    void OnOpenSystem(int index) { emit SignalOpenSystem(index); }
    void OnCurrentDateChange(QDate dateCurrent);
    void OnMemNotEnough();
    void OnRestartPreviews();

signals:
    void SignalShowMaxAlarm();
    void SignalOpenSystem(int iIndex);
    void SignalCloseWindow();
    void SignalCloseAlarmFromTab();
    void SignalShowSize(int width, int height);

protected:
    bool event(QEvent* event) override;
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTitleBar(QWidget* owner);
    void BuildStatusArea(QWidget* mainWindow, QWidget* topFrame);
    // False when the tab stays: the window's only tab in window 0, or a page refusing.
    bool CloseTab(int index);

    const int m_iWndId;
    CWindowTitle* m_pTitle = nullptr;
    StatusWidget* m_pStatus = nullptr;
    CTabScene* m_pTabScene = nullptr;
    CTabView* m_pTabView = nullptr;
    QStackedWidget* m_pPageStack = nullptr;
    bool m_bClosingAll = false;
};
