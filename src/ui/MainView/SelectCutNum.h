// The window-division picker: 17 buttons, one per layout, showing only those that fit the page's
// window count; a click asks the page for that layout.  A frameless pop-up over the page that
// hides itself when it loses activation.  UI thread only.
#pragma once

#include <QFrame>
#include <QMap>

class QGridLayout;
class QToolButton;

class CSelectCutNum : public QFrame
{
    Q_OBJECT
public:
    explicit CSelectCutNum(QWidget* parent);

    // Shows exactly the buttons whose window count is at most wndNum: at once while the picker is
    // open, else when it is fitted before it opens (FitToWindows), so that a closed picker is not
    // laid out again for each window a page takes.
    void SetMaxWndNum(int wndNum);
    // Shows the buttons of the last window count given, and takes their size.
    void FitToWindows();
    // The grid size and window count of the first split type holding at least count windows
    // (8 and 64 when none does).
    static void GetSuitableLayout(int count, int& gridSize, int& wndCount);
    QToolButton* Button(int splitType) const;

signals:
    void SignalClickedBtn(int iSplitType);
    void SignalHide();

public slots:
    void ClickedBtn();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    QToolButton* m_buttons[17] = {};
    QGridLayout* m_pLayout = nullptr;
    QMap<QToolButton*, int> m_mapBtnWndNum;
    int m_maxWndNum = 64;
};
