// The FTP settings dialog: edits copies of the device's main and second FTP records that the
// opener lends it and hands them back on acceptance (the opener writes them when its page is
// saved).  Without a second server its tab is disabled and its record goes back as handed in.
// Each tab's fields are rows of a field table on a record copy of its server ("changed" is the
// records' bytes differing).  Never talks to the device.  The rules live in CFtpSettingsLogic.
// UI thread only.
//
// Opener's order: SetFtpCfg, SetSecondFtpCfg, SetSecondFtpSupported, ShowFTPInfo, exec; on 1
// take FtpCfg and SecondFtpCfg back.  Return, Enter and Select click Confirm (the frame's keys).
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/network/FtpSettingsLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace DizidUiForMac
{
class Ui_DlgFTPSettings;
}

class CFTPSettings : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CFTPSettings(QWidget* parent);
    ~CFTPSettings() override;

    void SetFtpCfg(const DEZ_FTPCFG& ftp) { m_copies[0].SetLoaded(&ftp, sizeof ftp); }
    void SetSecondFtpCfg(const DEZ_FTPCFG& ftp) { m_copies[1].SetLoaded(&ftp, sizeof ftp); }
    void SetSecondFtpSupported(bool supported) { m_bSecondFtpSupported = supported; }
    const DEZ_FTPCFG& FtpCfg() const { return m_copies[0].Working<DEZ_FTPCFG>(); }
    const DEZ_FTPCFG& SecondFtpCfg() const { return m_copies[1].Working<DEZ_FTPCFG>(); }
    // Either record as stored by the last Confirm differs from the one lent.
    bool IsChanged() const { return m_copies[0].IsDirty() || m_copies[1].IsDirty(); }
    void ShowFTPInfo();

    DizidUiForMac::Ui_DlgFTPSettings& Form() const { return *m_pUi; }

public slots:
    void SlotSettings();

private:
    // The controls of one server's tab (0 main, 1 second).
    struct tagServerWidgets
    {
        QCheckBox* enable;
        QLineEdit* server;
        QLineEdit* port;
        QLineEdit* userName;
        QLineEdit* password;
        QComboBox* level;
        QComboBox* top;
        QComboBox* sub;
    };
    tagServerWidgets Server(int tab) const;
    void EquipTab(int tab);
    void BindServer(int tab);
    void OnEnableChanged(int tab);
    void OnLevelChanged(int tab);
    tagFtpForm ReadServer(int tab) const;
    void ShowRefusal(int tab, const tagInvalidField& refused);

    bool m_bSecondFtpSupported = false;
    bool m_bRefusalTakesFocus = true; // as the last refusal of the checks says
    std::unique_ptr<DizidUiForMac::Ui_DlgFTPSettings> m_pUi;
    CRecordCopy m_copies[2] = {{{0, 0, 0, tr("FTP")}, sizeof(DEZ_FTPCFG)},
                               {{0, 0, 0, tr("Second FTP")}, sizeof(DEZ_FTPCFG)}};
    CFieldTable m_fields[2];
};
