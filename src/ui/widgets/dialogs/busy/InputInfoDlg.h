// The name-input dialog (preset and group names).  It never closes itself: Confirm and Return
// hand the trimmed name and the field's screen position to the opener, which checks the name
// and calls accept() or shows its own message there.  An empty name, or one past the record's
// NameLimit() bytes of UTF-8, is refused at the field as typed instead, never cut.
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

    // Bytes of UTF-8 a name may take (the client's records keep names so).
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
