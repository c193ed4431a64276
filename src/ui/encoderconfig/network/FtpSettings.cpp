#include "ui/encoderconfig/network/FtpSettings.h"

#include "ui/encoderconfig/network/DeviceTextLimit.h"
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
    qDizid::LimitDeviceBytes(w.server, 16);
    w.password->setMaxLength(16);
    qDizid::LimitDeviceBytes(w.userName, 32);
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

void CFTPSettings::ShowServer(int tab, const DEZ_FTPCFG& ftp)
{
    const tagServerWidgets w = Server(tab);
    const tagFtpForm form = CFtpSettingsLogic::FromRecord(ftp);
    w.enable->setChecked(form.enabled);
    w.server->setText(form.server);
    w.userName->setText(form.userName);
    // The password is never shown: an empty field keeps the stored one.
    w.password->clear();
    w.password->setEchoMode(QLineEdit::Password);
    w.port->setText(form.port);
    for (QWidget* field : std::initializer_list<QWidget*>{w.server, w.port, w.userName, w.password, w.level})
        field->setEnabled(form.enabled);
    w.level->setCurrentIndex(w.level->findData(form.level));
    w.top->setCurrentIndex(w.top->findData(form.topMode));
    w.sub->setCurrentIndex(w.sub->findData(form.subMode));
    OnEnableChanged(tab);
}

void CFTPSettings::ShowFTPInfo()
{
    ShowServer(0, m_ftpCfg);
    if (m_bSecondFtpSupported)
        ShowServer(1, m_secondFtpCfg);
    else
        m_pUi->FTPtabWidget->setTabEnabled(1, false);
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

bool CFTPSettings::Refused(int tab, const DEZ_FTPCFG& stored)
{
    const auto problem = CFtpSettingsLogic::Check(ReadServer(tab), stored);
    if (!problem)
        return false;
    const tagServerWidgets w = Server(tab);
    QLineEdit* const fields[] = {w.server, w.userName, w.password, w.port};
    QLineEdit* field = fields[static_cast<int>(problem->field)];
    if (problem->focus)
        field->setFocus(Qt::OtherFocusReason);
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), problem->message);
    m_pUi->FTPtabWidget->setCurrentIndex(tab);
    return true;
}

void CFTPSettings::SlotSettings()
{
    // Both tabs are checked before either record changes, so a refusal changes nothing.
    if (Refused(0, m_ftpCfg) || (m_bSecondFtpSupported && Refused(1, m_secondFtpCfg)))
        return;
    CFtpSettingsLogic::Store(ReadServer(0), m_ftpCfg);
    if (m_bSecondFtpSupported)
        CFtpSettingsLogic::Store(ReadServer(1), m_secondFtpCfg);
    accept();
}
