// The thin bar of icon buttons along a video window's lower edge: a left and a right group of
// at most 11 buttons each in one row; what does not fit goes into a pop-up opened by the narrow
// extension button at the row's end (right-group overflow: one row, 31 high; left-group
// overflow: the rest of the left group in a second row, 57 high).  Registered with
// CPlayToolBarMgr, so showing it hides every other bar.  UI thread only.
#pragma once

#include <QFrame>
#include <QList>

#include <array>
#include <memory>

class QAbstractButton;
class QHBoxLayout;
class QToolButton;
class CVideoSlider;

namespace DizidUiForMac
{
class Ui_CUiPlayerWndBottom;
}

class CPlayWndBottom : public QFrame
{
    Q_OBJECT
public:
    static constexpr int s_nMaxGroupButtons = 11;

    explicit CPlayWndBottom(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~CPlayWndBottom() override;

    // Hides every button held so far, then takes the first 11 of each list and shows them in the
    // bar (a button made by another widget becomes the bar's).
    void AddButtons(const QList<QAbstractButton*>& left, const QList<QAbstractButton*>& right);
    void AddButtons(const QList<QAbstractButton*>& left, const QList<QWidget*>& right);
    void LayoutAll();
    // The pop-up is the active window and the cursor lies inside it.
    bool IsMouseEnterExtend() const;

    CVideoSlider* Slider() const;
    QToolButton* ExtendButton() const;
    QWidget* ExtendPopup() const { return m_pPopup; }
    // Whether a widget sits in the bar's row (not in the pop-up).
    bool IsInMainRow(const QWidget* widget) const;

public slots:
    void ShowExtendWnd();

signals:
    void SignalWndClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TakeGroups(const QList<QWidget*>& left, const QList<QWidget*>& right);
    // Shows a taken button inside the bar (given to the bar when another widget made it).
    void Hold(QWidget* button);
    void DetachAll();
    // -1 all fit; k < 100: left button k overflows; 100 + k: right button k overflows.
    int GetTurningIndex();
    int MoveToRow(QHBoxLayout* row, const std::array<QWidget*, s_nMaxGroupButtons>& group, int from);
    bool FilterPopupEvent(QEvent* event);

    std::unique_ptr<DizidUiForMac::Ui_CUiPlayerWndBottom> m_pUi;
    QFrame* m_pPopup = nullptr;
    int m_nPopupWidth = 0;
    bool m_bMouseInPopup = false;
    std::array<QWidget*, s_nMaxGroupButtons> m_left{};
    std::array<QWidget*, s_nMaxGroupButtons> m_right{};
};
