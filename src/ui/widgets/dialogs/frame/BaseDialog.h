// The frame of nearly every dialog: a frameless window with a painted title bar (close button),
// a content area for the derived dialog's form and a bottom bar with Left, Confirm and Cancel.
//
// Keys: Escape never closes a frame; Return, Enter and Select click Confirm (hidden or not),
// which runs Confirm's action while the button is enabled.  Confirm, Cancel and close run
// accept(), reject() and close(), or with their behaviour set to false only emit their signal so
// that the derived dialog can check its fields first.  The window is moved by dragging its top
// 33 pixels.  UI thread only.
#pragma once

#include <QDialog>

#include <memory>

class QGridLayout;
class QPushButton;

namespace DizidUiForMac
{
class Ui_CBaseDialogClass;
}

class CBaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CBaseDialog(QWidget* parent = nullptr, bool bottomVisible = true, bool showConfirm = true,
                         bool showCancel = true, bool showLeft = false, bool keepTexts = true);
    ~CBaseDialog() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    QWidget* GetSetUpUiWidget();
    bool SetContentWnd(QWidget* widget);

    void SetBottomVisible(bool visible);
    void SetShowCloseBtn(bool show);
    void SetShowOKBtn(bool show);
    void SetShowCancelBtn(bool show);
    void SetShowLeftBtn(bool show);
    void SetConfirmBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);
    void SetLeftBtnText(const QString& text);

    void SetOKBtnBehavior(bool standard) { m_bConfirmBehavior = standard; }
    void SetCancleBtnBehavior(bool standard) { m_bCancelBehavior = standard; }
    void SetCloseBtnBehavior(bool standard) { m_bCloseBehavior = standard; }

    // Shown first where the caller moved it, else over the window it came from.
    void setVisible(bool visible) override;

signals:
    void SignalLeftBtnClicked();
    void ClickedOKBtnSig();
    void ClickedCloseBtnSig();
    void ClickedCancleBtnSig();

public slots:
    void SetOkBtnEnable(bool bEnabled);
    void OnConfirmBtnClicked();
    void OnCloseBtnClicked();
    void OnCancleBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The frame's buttons that derived dialogs re-wire or show.
    QPushButton* ConfirmButton() const;
    QPushButton* CifButton() const;
    QPushButton* FourCifButton() const;
    // The margins of the frame's outer layout around the title, content and bottom bar.
    QMargins FrameMargins() const;

private:
    void PlaceOverParent();

    std::unique_ptr<DizidUiForMac::Ui_CBaseDialogClass> m_pFrameUi;
    bool m_bDragging = false;
    QPoint m_pressPos;
    bool m_bConfirmBehavior = true;
    bool m_bCloseBehavior = true;
    bool m_bCancelBehavior = true;
    QGridLayout* m_pContentLayout = nullptr;
};
