// Modal message boxes on the dialog frame: an information box closed only by its title-bar
// button (Return gives 1, closing 0), a question with Confirm and Cancel (1 only when
// confirmed), a question about what cannot be undone (only a click on Confirm confirms it;
// Return, Enter and the close key cancel it) and the close question of a dialog with edits
// (Save, Discard or Cancel; Return saves, closing it cancels).  The text is shown as plain text; the box
// grows as wide as its longest line, up to the width of its screen, beyond which the text wraps.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

namespace DizidUiForMac
{
class Ui_CWarnDlgClass;
}

class CWarningDlg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CWarningDlg(QWidget* parent = nullptr);
    ~CWarningDlg() override;

    static int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent);
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent);
    // 1 only when Confirm was clicked; the keys that confirm another question cancel this one.
    static int AskDestructive(const QString& title, const QString& text, QWidget* parent);
    enum class CloseAnswer
    {
        Save,
        Discard,
        Stay,
    };
    static CloseAnswer AskSaveDiscardStay(const QString& title, const QString& text, QWidget* parent);

    void SetText(const QString& text);
    void UpdateSize();

protected:
    void showEvent(QShowEvent* event) override;

private:
    DizidUiForMac::Ui_CWarnDlgClass* m_pForm;
};
