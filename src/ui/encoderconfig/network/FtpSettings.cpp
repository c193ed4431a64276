#include "ui/encoderconfig/network/FtpSettings.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/widgets/base/TextCodec.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "ui_FtpSettings.h"

#include <QIntValidator>
#include <QPushButton>

CFTPSettings::CFTPSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgFTPSettings>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(380, 355);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CFTPSettings::SlotSettings);
    EquipTab(0);
    EquipTab(1);
    BindServer(0);
    BindServer(1);
}

CFTPSettings::~CFTPSettings() = default;

CFTPSettings::tagServerWidgets CFTPSettings::Server(int tab) const
{
    const auto& ui = *m_pUi;
    if (tab == 0)
        return {ui.m_pcheckBox_Enable,   ui.m_plineEdit_Server, ui.m_plineEdit_Port, ui.m_plineEdit_Username,
                ui.m_plineEdit_Password, ui.m_pRootCBox,        ui.m_pLevelOneCBox,  ui.m_pLevelTwoCBox};
    return {ui.m_pcheckBox_SecondEnable,   ui.m_plineEdit_SecondServer,   ui.m_plineEdit_SecondPort,
            ui.m_plineEdit_SecondUsername, ui.m_plineEdit_SecondPassword, ui.m_pSecondRootCBox,
            ui.m_pSecondLevelOneCBox,      ui.m_pSecondLevelTwoCBox};
}

void CFTPSettings::EquipTab(int tab)
{
    const tagServerWidgets w = Server(tab);
    // Five digits pass, so a number past the range is refused with its text, never cut short.
    w.port->setValidator(new QIntValidator(0, 99999, this));
    w.port->setToolTip(tr("FTP port ranges from 1 to 65535."));
    const char* const levels[] = {"Save In Root Directory", "Enable Top Directory",
                                  "Enable Sub Two Directory"};
    for (int level = 0; level < 3; ++level)
        w.level->addItem(tr(levels[level]), level);
    const char* const tops[] = {"Enable Device Name", "Enable Device Number", "Enable Device Ip"};
    for (int mode = 1; mode <= 3; ++mode)
        w.top->addItem(tr(tops[mode - 1]), mode);
    w.sub->addItem(tr("Enable Channel Name"), 1);
    w.sub->addItem(tr("Enable Channel Number"), 2);
    w.top->setEnabled(false);
    w.sub->setEnabled(false);
    connect(w.enable, &QCheckBox::stateChanged, this, [this, tab] { OnEnableChanged(tab); });
    connect(w.level, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, tab] { OnLevelChanged(tab); });
}

void CFTPSettings::BindServer(int tab)
{
    namespace Kit = qDizid::ConfigKit;
    const tagServerWidgets w = Server(tab);
    const CRecordRef<DEZ_FTPCFG> ftp(m_copies[tab]);
    auto checks = [this, tab, ftp]
    {
        const auto problem = CFtpSettingsLogic::Check(ReadServer(tab), ftp.Loaded());
        m_bRefusalTakesFocus = !problem || problem->focus;
        return Kit::RefusalAt(problem);
    };
    QLineEdit* port = w.port;
    const tagField portRow =
        Kit::PortText(port, ftp, &DEZ_FTPCFG::ftpPort, tr("FTP Port"), CFtpSettingsLogic::s_nUsualPort);
    // A stored mode of 0 shows the first item; a mode outside the list selects nothing and is kept.
    const auto modeRow = [ftp](QComboBox* combo, uint16_t DEZ_FTPCFG::*mode, int last, const QString& label)
    {
        tagField row = Kit::DataCombo(combo, ftp, mode, label);
        row.load = [=]
        {
            const int stored = ftp.Working().*mode;
            combo->setCurrentIndex(stored <= last ? combo->findData(std::max(stored, 1)) : -1);
        };
        return row;
    };
    // The server and password are Latin-1 text: a character it lacks is refused at its field,
    // never stored as a question mark.
    const qDizid::CTextCodec* latin1 = qDizid::CTextCodec::CodecForName("ISO-8859-1");
    m_fields[tab]
        .Add(Kit::CheckChain({{w.server, tr("FTP Server")},
                              {w.userName, tr("User Name")},
                              {w.password, tr("Password")},
                              {port, tr("FTP Port")}},
                             checks))
        .Add(Kit::Check(w.enable, ftp, &DEZ_FTPCFG::ftpEnabled, tr("Enable")))
        .Add(
            Kit::TrimmedDeviceText(w.server, ftp, &DEZ_FTPCFG::ftpServerAddress, tr("FTP Server"), 0, latin1))
        .Add(portRow)
        .Add(Kit::TrimmedDeviceText(w.userName, ftp, &DEZ_FTPCFG::ftpUserName, tr("User Name")))
        .Add(Kit::Secret(w.password, ftp, &DEZ_FTPCFG::ftpPassword, tr("Password"), 0, latin1))
        .Add(Kit::DataCombo(w.level, ftp, &DEZ_FTPCFG::ftpDirectoryLevel, tr("Directory")))
        .Add(modeRow(w.top, &DEZ_FTPCFG::ftpTopDirectoryMode, 3, tr("Top Directory")))
        .Add(modeRow(w.sub, &DEZ_FTPCFG::ftpSubDirectoryMode, 2, tr("Sub Directory")));
}

void CFTPSettings::ShowFTPInfo()
{
    for (int tab = 0; tab < 2; ++tab)
    {
        if (tab == 1 && !m_bSecondFtpSupported)
        {
            m_pUi->FTPtabWidget->setTabEnabled(1, false);
            continue;
        }
        // The password is never shown: an empty field keeps the stored one.
        m_fields[tab].Load();
        Server(tab).password->setEchoMode(QLineEdit::Password);
        OnEnableChanged(tab);
    }
}

void CFTPSettings::OnLevelChanged(int tab)
{
    const tagServerWidgets w = Server(tab);
    const int level = w.level->currentIndex();
    if (level < 0 || level > 2)
        return;
    w.top->setEnabled(CFtpSettingsLogic::TopEnabled(level));
    w.sub->setEnabled(CFtpSettingsLogic::SubEnabled(level));
}

void CFTPSettings::OnEnableChanged(int tab)
{
    const tagServerWidgets w = Server(tab);
    const bool on = w.enable->isChecked();
    for (QWidget* field : std::initializer_list<QWidget*>{w.server, w.port, w.userName, w.password, w.level})
        field->setEnabled(on);
    if (on)
        return OnLevelChanged(tab);
    w.top->setEnabled(false);
    w.sub->setEnabled(false);
}

tagFtpForm CFTPSettings::ReadServer(int tab) const
{
    const tagServerWidgets w = Server(tab);
    tagFtpForm form;
    form.enabled = w.enable->isChecked();
    form.server = w.server->text();
    form.port = w.port->text();
    form.userName = w.userName->text();
    form.password = w.password->text();
    const auto data = [](const QComboBox* combo)
    { return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt(); };
    form.level = data(w.level);
    form.topMode = data(w.top);
    form.subMode = data(w.sub);
    return form;
}

void CFTPSettings::ShowRefusal(int tab, const tagInvalidField& refused)
{
    if (m_bRefusalTakesFocus)
        return qDizid::ConfigKit::ShowRefusal(refused);
    m_pUi->FTPtabWidget->setCurrentIndex(tab);
    CToolTip::showText(refused.widget->mapToGlobal(QPoint(0, 0)), refused.reason, refused.widget);
}

void CFTPSettings::SlotSettings()
{
    // Both tabs are checked before either record is taken: a refusal leaves both as lent.
    for (int tab = 0; tab < (m_bSecondFtpSupported ? 2 : 1); ++tab)
    {
        if (const std::optional<tagInvalidField> refused = m_fields[tab].FirstInvalid())
        {
            m_copies[0].Revert();
            m_copies[1].Revert();
            return ShowRefusal(tab, *refused);
        }
    }
    accept();
}
