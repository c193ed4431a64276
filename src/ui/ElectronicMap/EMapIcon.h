// The icon picker: a frameless pop-up of six icon buttons (the hot spot or the hot region icons)
// that reports the number of the button clicked.  It hides itself when it loses activation with
// the mouse outside its parent dialog, telling the dialog through its OnPopWndHided() slot when
// the dialog has one.  UI thread only.
#pragma once

#include <QFrame>
#include <QMap>

#include <array>

class QToolButton;

class CEMapIcon : public QFrame
{
    Q_OBJECT
public:
    static constexpr int s_nIconCount = 6;

    explicit CEMapIcon(QWidget* parent = nullptr);

    // The hot spot icons (true) or the hot region icons (false), and the picker's look.
    void SetBtnStyle(bool hotspot);
    // Hides every registered widget whose number is greater than n.
    void SetMaxWndNum(int n);
    QToolButton* Button(int index) const { return m_buttons[index]; }
    // The icon picture of an index of either set.
    static QString IconPath(bool hotspot, int index);

public slots:
    void ClickedBtn();

signals:
    void SignalClickedBtn(int iSplitType);
    void SignalHide();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void OnActivationChange();

    std::array<QToolButton*, s_nIconCount> m_buttons{};
    QMap<QWidget*, int> m_limits;
};
