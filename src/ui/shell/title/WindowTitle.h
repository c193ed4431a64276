// The 30-pixel bar at the top of every window frame, with the main window's menus.
#pragma once

#include "ui/shell/title/TitleSizeState.h"
#include "ui/shell/window/frame/WidgetSizeFactory.h"
#include "ui/widgets/dialogs/frame/TitleWidget.h"

#include <QPoint>

class QAction;
class QMenu;
class QMenuBar;
class CPushButton;

// Windows are frameless, so this bar drags, minimises, sizes, locks and closes its window.  The
// bar of window 0 (main) also holds the menu bar; detached windows offer the sizes in the size
// button's menu.  UI thread.
class CWindowTitle : public CTitleWidget
{
    Q_OBJECT

public:
    // window: the top-level widget the bar moves, sizes, minimises and closes.
    CWindowTitle(QWidget* window, bool main);
    ~CWindowTitle() override;

    void SetSmallBtnVisible(bool visible);
    QMenuBar* MenuBar() const { return m_pMenuBar; }
    qDizid::CTitleSizeState::SizeEntry LastNormalSize() const { return m_sizeState.LastNormalSize(); }
    // The action of a size entry (513, 514, 515).
    QAction* SizeAction(int entry) const;

signals:
    void ShowPage(int iPageID);

public slots:
    void showSmall();
    void ShowSizeMenu();
    void OnShowSize(int width, int height);
    void OnCloseWindow();
    void OnOpenSystemOption(int iIndex);

private slots:
    void OnMenuShowPage(int iPageID);
    void ChangSizeTo1024();
    void ChangSizeTo1280();
    void ChangSizeToFull();
    void SelectMenu(QAction* action);
    void ChaneMaxSizeOrRestore();
    void OnOpenSnapshotFile();
    void OnOpenVideoFile();
    void OnOpenLogFile();
    void OnLockUser();
    void OnSwitchUser();
    void OnImportConfigFile();
    void OnExportConfigFile();
    void OnBroadCast();
    void OnMenuDeviceSetalarm();
    void OnAbout();
    void OnOpenGuide();
    void OnOpenUserManual();
    void OnDoubleClickedAboutLogo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateSubWidget();
    void UpdateSizeBtn();
    void CreateSizeButtonAction();
    void InitMenu();
    void CreateSizeMenu();
    void UpdateEntryStates();
    bool IsEntryAvailable(int data) const;
    void ApplySizeStep(const qDizid::CTitleSizeState::Step& step);
    QSize ScreenSize() const;
    void CloseViewersOfThisBar();
    // Checks the entry of the size last applied (none before the first).
    void RestoreSizeCheck();

    CWidgetSizeFactory m_sizeFactory;
    qDizid::CTitleSizeState m_sizeState;
    qDizid::CTitleSizeState::SizeEntry m_eCheckedSize = qDizid::CTitleSizeState::SizeNone;
    bool m_bDragging = false;
    QPoint m_pressOffset;
    QPoint m_pressGlobal;
    CPushButton* m_pMinimizeBtn = nullptr;
    CPushButton* m_pSizeBtn = nullptr;
    QMenuBar* m_pMenuBar = nullptr;
    QAction* m_p1024Action = nullptr;
    QAction* m_p1280Action = nullptr;
    QAction* m_pFullAction = nullptr;
    QMenu* m_pSizeMenu = nullptr;
    QWidget* m_pWindow;
    bool m_bMain;
};
