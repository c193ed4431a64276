// The name-input dialog (preset and group names).  It never closes itself: Confirm and Return
// hand the trimmed name and the field's screen position to the opener, which checks the name
// and calls accept() or shows its own message there.  An empty name gets a tool tip instead.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

namespace DizidUiForMac
{
class Ui_CInputInfoClass;
}

class CInputInfoDlg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CInputInfoDlg(QWidget* parent = nullptr);
    ~CInputInfoDlg() override;

    QString GetName() const;
    virtual void SetName(QString name);

    // Bytes a name may take.
    static int NameLimit() { return 64; }

signals:
    void ClickedOKSig(QString strPresetName, QPoint Editpoint);

public slots:
    void ClickedOKBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    DizidUiForMac::Ui_CInputInfoClass* m_pForm;
};
