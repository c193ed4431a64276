// The dialog that adds a stream media server or changes one's nick name, address and port.  All
// fields are checked first; a change is applied whole or not at all (a refused address puts the
// old name back) and a refusal keeps the dialog open with the error.  Adding and modifying both
// read the server's RTSP certificate (off the UI thread, under the busy dialog) and pin its
// fingerprint with the record, so Modify is how the user accepts a replaced certificate; the
// installer's plain-RTSP choice goes with it.  The dialog shows the server's security as it
// stands.  UI thread.
#pragma once

#include "module/InfoMgr/SMSMgr/SMS/SMS.h"
#include "module/Public/Handle.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

namespace DizidUiForMac
{
class Ui_AddSMSDlgUi;
}

class CAddSMSDlg : public CBaseDialog
{
    Q_OBJECT
public:
    CAddSMSDlg(const Dizid::CHandle<Dizid::CSMS>& server, QWidget* parent);
    ~CAddSMSDlg() override;
    DizidUiForMac::Ui_AddSMSDlgUi& Form() { return *m_pForm; }

public slots:
    void OnAddSMS();
    void OnModifySMS();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct tagTyped
    {
        QString name;
        QString address;
        uint16_t port = 0;
    };
    tagTyped Read() const;
    // Reads the certificate at the typed address and keeps it, with the plain-RTSP choice.
    void Secure(const Dizid::CHandle<Dizid::CSMS>& server, const tagTyped& typed);
    bool Refuse(QWidget* field, const QString& text);

    DizidUiForMac::Ui_AddSMSDlgUi* m_pForm;
    Dizid::CHandle<Dizid::CSMS> m_hServer;
};
