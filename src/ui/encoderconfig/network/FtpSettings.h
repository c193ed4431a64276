// The FTP settings dialog: edits copies of the device's main and second FTP records that the
// opener lends it and hands them back on acceptance (the opener writes them when its page is
// saved).  Without a second server its tab is disabled and its record goes back as handed in.
// Never talks to the device.  The rules live in CFtpSettingsLogic.  UI thread only.
//
// Opener's order: SetFtpCfg, SetSecondFtpCfg, SetSecondFtpSupported, ShowFTPInfo, exec; on 1
// take FtpCfg and SecondFtpCfg back.  Return, Enter and Select click Confirm (the frame's keys).
#pragma once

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

    void SetFtpCfg(const DEZ_FTPCFG& ftp) { m_ftpCfg = ftp; }
    void SetSecondFtpCfg(const DEZ_FTPCFG& ftp) { m_secondFtpCfg = ftp; }
    void SetSecondFtpSupported(bool supported) { m_bSecondFtpSupported = supported; }
    const DEZ_FTPCFG& FtpCfg() const { return m_ftpCfg; }
    const DEZ_FTPCFG& SecondFtpCfg() const { return m_secondFtpCfg; }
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
    void ShowServer(int tab, const DEZ_FTPCFG& ftp);
    void OnEnableChanged(int tab);
    void OnLevelChanged(int tab);
    tagFtpForm ReadServer(int tab) const;
    bool Refused(int tab, const DEZ_FTPCFG& stored);

    DEZ_FTPCFG m_ftpCfg{};
    DEZ_FTPCFG m_secondFtpCfg{};
    bool m_bSecondFtpSupported = false;
    std::unique_ptr<DizidUiForMac::Ui_DlgFTPSettings> m_pUi;
};
