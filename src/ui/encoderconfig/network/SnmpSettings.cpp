#include "ui/encoderconfig/network/SnmpSettings.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/configkit/PageLook.h"
#include "ui/widgets/views/input/IntValidator.h"

#include "ui_SnmpSettings.h"

#include <QPushButton>

namespace
{
namespace Kit = qDizid::ConfigKit;
using Record = tagDEZ_SNMPCFG_V30;

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

int CheckedOf(QRadioButton* const (&pair)[2])
{
    return pair[0]->isChecked() ? 0 : (pair[1]->isChecked() ? 1 : -1);
}

// A choice of two radio buttons for codes 0 and 1: another code checks neither anew, and with
// neither checked the member is kept.
tagField RadioPair(QRadioButton* const (&buttons)[2], CRecordRef<Record> snmp, uint8_t Record::*member,
                   const QString& label)
{
    QRadioButton* const pair[2] = {buttons[0], buttons[1]};
    return {pair[0],
            label,
            [=]
            {
                const int code = snmp.Working().*member;
                if (code <= 1)
                    pair[code]->setChecked(true);
            },
            [=]
            {
                const int code = CheckedOf({pair[0], pair[1]});
                if (code >= 0)
                    snmp.Working().*member = static_cast<uint8_t>(code);
            },
            {},
            Kit::WatchSignal(pair[0], &QRadioButton::toggled)};
}

// A field that loads empty and stores nothing: a confirmation.
tagField Cleared(QLineEdit* edit, const QString& label)
{
    return {edit, label, [edit] { edit->clear(); }, {}, {}, {}};
}
} // namespace

CSNMPSettings::CSNMPSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgSNMPSettings>())
{
    auto& ui = *m_pUi;
    ui.setupUi(GetSetUpUiWidget());
    qDizid::ConfigKit::StyleHeadingsWhenPolished(GetSetUpUiWidget());
    setFixedSize(391, 335);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CSNMPSettings::OnSlotSettings);
    ui.m_pSnmpPortEdit->setValidator(new CIntValidator(1, 65535, ui.m_pSnmpPortEdit));
    ui.m_pSnmpPortEdit->setToolTip(tr("SNMP port ranges from 1 to 65535."));
    ui.m_plineEdit_Trap_Port->setValidator(new CIntValidator(1, 65535, ui.m_plineEdit_Trap_Port));
    ui.m_plineEdit_Trap_Port->setToolTip(tr("Trap port ranges from 1 to 65535."));
    // Community names are secrets: masked, and never filled from the record.
    for (QLineEdit* edit : {ui.m_plineEdit_Community_Read, ui.m_plineEdit_Community_Write})
        edit->setEchoMode(QLineEdit::Password);
    for (QCheckBox* box : {ui.m_pcheckBox_EnableV1, ui.m_pcheckBox_EnableV2, ui.m_pcheckBox_EnableV3})
        connect(box, &QCheckBox::stateChanged, this, &CSNMPSettings::OnSetAllState);
    connect(ui.m_pcomboBox_RWSecLevel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { OnSecLevelChanged(0); });
    connect(ui.m_pcomboBox_ROSecLevel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { OnSecLevelChanged(1); });
    BindFields();
}

void CSNMPSettings::BindFields()
{
    auto& ui = *m_pUi;
    const CRecordRef<Record> snmp(m_copy);
    std::vector<std::pair<QWidget*, QString>> chain;
    const char* const labels[] = {
        "Read Community",           "Write Community",  "Trap IP Address", "Trap Port",        "SNMP Port",
        "Read and write user name", "License Password", "Confirm",         "Private Password", "Confirm",
        "Read only user name",      "License Password", "Confirm",         "Private Password", "Confirm"};
    for (int field = 0; field <= int(ESnmpField::RoPrivConfirm); ++field)
        chain.emplace_back(FieldWidget(ESnmpField(field)), tr(labels[field]));
    m_fields
        .Add(
            Kit::CheckChain(chain, [this, snmp]
                            { return Kit::RefusalAt(CSnmpSettingsLogic::Check(ReadForm(), snmp.Loaded())); }))
        .Add(Kit::Check(ui.m_pcheckBox_EnableV1, snmp, &Record::snmpV1Enabled, tr("Enable SNMPv1")))
        .Add(Kit::Check(ui.m_pcheckBox_EnableV2, snmp, &Record::snmpV2cEnabled, tr("Enable SNMPv2c")))
        .Add(Kit::Check(ui.m_pcheckBox_EnableV3, snmp, &Record::snmpV3Enabled, tr("Enable SNMPv3")))
        .Add(Kit::Secret(ui.m_plineEdit_Community_Read, snmp, &Record::readCommunity, tr(labels[0])))
        .Add(Kit::Secret(ui.m_plineEdit_Community_Write, snmp, &Record::writeCommunity, tr(labels[1])))
        .Add(Kit::TrimmedDeviceText(ui.m_plineEdit_Trap_IP, snmp, &Record::trapAddress, tr(labels[2])))
        .Add(Kit::PortText(ui.m_plineEdit_Trap_Port, snmp, &Record::trapPort, tr(labels[3]),
                           CSnmpSettingsLogic::s_nUsualTrapPort))
        .Add(Kit::PortText(ui.m_pSnmpPortEdit, snmp, &Record::snmpPort, tr(labels[4]),
                           CSnmpSettingsLogic::s_nUsualPort));
    BindUser(0);
    BindUser(1);
}

void CSNMPSettings::BindUser(int tab)
{
    const CRecordRef<Record> snmp(m_copy);
    const tagUserWidgets w = UserWidgets(tab);
    const bool rw = tab == 0;
    QComboBox* level = w.level;
    tagField levelRow = Kit::DataCombo(level, snmp, rw ? &Record::rwSecurityLevel : &Record::roSecurityLevel,
                                       tr("Security Level"));
    const auto levelOf = [snmp, rw]() -> uint8_t&
    { return rw ? snmp.Working().rwSecurityLevel : snmp.Working().roSecurityLevel; };
    // A user without a chosen level is no unknown code: no item is current and the box says so.
    levelRow.load = [=, load = levelRow.load]
    {
        load();
        if (levelOf() == CSnmpSettingsLogic::s_nNoLevel)
            level->setPlaceholderText(tr("Not chosen"));
    };
    levelRow.store = [=, store = levelRow.store]
    {
        if (level->currentIndex() < 0)
            levelOf() = CSnmpSettingsLogic::s_nNoLevel;
        store();
    };
    m_fields
        .Add(Kit::TrimmedDeviceText(w.name, snmp, rw ? &Record::rwUserName : &Record::roUserName,
                                    tr("User Name")))
        .Add(levelRow)
        .Add(RadioPair(w.auth, snmp, rw ? &Record::rwAuthAlgorithm : &Record::roAuthAlgorithm,
                       tr("Authentication Type")))
        .Add(RadioPair(w.privacy, snmp, rw ? &Record::rwPrivAlgorithm : &Record::roPrivAlgorithm,
                       tr("Private Type")))
        .Add(Kit::Secret(w.authPassword, snmp, rw ? &Record::rwAuthPassword : &Record::roAuthPassword,
                         tr("License Password")))
        .Add(Cleared(w.authConfirm, tr("Confirm")))
        .Add(Kit::Secret(w.privPassword, snmp, rw ? &Record::rwPrivPassword : &Record::roPrivPassword,
                         tr("Private Password")))
        .Add(Cleared(w.privConfirm, tr("Confirm")));
}

CSNMPSettings::~CSNMPSettings() = default;

CSNMPSettings::tagUserWidgets CSNMPSettings::UserWidgets(int tab) const
{
    const auto& ui = *m_pUi;
    if (tab == 0)
        return {ui.m_pRWUserName,
                ui.m_pcomboBox_RWSecLevel,
                {ui.radioButton_RWAuthtype1, ui.radioButton_RWAuthtype2},
                {ui.radioButton_RWPrivtype1, ui.radioButton_RWPrivtype2},
                ui.m_pRWLicensepw,
                ui.m_pRWLicensepwConfirm,
                ui.m_pRWPrivatepw,
                ui.m_pRWPrivatepwConfirm};
    return {ui.m_pRUserName,
            ui.m_pcomboBox_ROSecLevel,
            {ui.radioButton_ROAuthtype1, ui.radioButton_ROAuthtype2},
            {ui.radioButton_ROPrivtype1, ui.radioButton_ROPrivtype2},
            ui.m_pRLicensepw,
            ui.m_pRLicensepwConfirm,
            ui.m_pRPrivatepw,
            ui.m_pRPrivatepwConfirm};
}

void CSNMPSettings::InitialControls(bool supportV1, bool supportV2, bool supportV3)
{
    auto& ui = *m_pUi;
    const std::pair<const char*, int> levels[] = {
        {"No check", 1}, {"No authorization check", 2}, {"Authorization check", 3}};
    for (int tab = 0; tab < 2; ++tab)
    {
        QComboBox* combo = UserWidgets(tab).level;
        combo->clear();
        for (const auto& [text, level] : levels)
        {
            combo->addItem(tr(text), level);
            combo->setItemData(combo->count() - 1, tr(text), Qt::ToolTipRole);
        }
    }
    ui.m_pcheckBox_EnableV1->setVisible(supportV1);
    ui.m_pcheckBox_EnableV2->setVisible(supportV2);
    for (QWidget* widget : std::initializer_list<QWidget*>{ui.label_6, ui.m_pcheckBox_EnableV3, ui.tabWidget})
        widget->setVisible(supportV3);
}

void CSNMPSettings::ShowSNMPInfo()
{
    const auto& ui = *m_pUi;
    // Communities and passwords are never shown: empty fields keep the stored ones.
    m_fields.Load();
    ShowAllState(ui.m_pcheckBox_EnableV1->isChecked(), ui.m_pcheckBox_EnableV2->isChecked(),
                 ui.m_pcheckBox_EnableV3->isChecked());
}

void CSNMPSettings::ShowAllState(bool v1, bool v2, bool v3)
{
    auto& ui = *m_pUi;
    SetEnabled({ui.m_plineEdit_Community_Read, ui.m_plineEdit_Community_Write, ui.m_plineEdit_Trap_IP,
                ui.m_plineEdit_Trap_Port},
               v1 || v2);
    for (int tab = 0; tab < 2; ++tab)
    {
        const tagUserWidgets w = UserWidgets(tab);
        SetEnabled({w.name, w.level}, v3);
        if (v3)
        {
            OnSecLevelChanged(tab);
            continue;
        }
        SetEnabled({w.auth[0], w.auth[1], w.privacy[0], w.privacy[1], w.authPassword, w.authConfirm,
                    w.privPassword, w.privConfirm},
                   false);
    }
}

void CSNMPSettings::OnSetAllState()
{
    const auto& ui = *m_pUi;
    ShowAllState(ui.m_pcheckBox_EnableV1->isChecked(), ui.m_pcheckBox_EnableV2->isChecked(),
                 ui.m_pcheckBox_EnableV3->isChecked());
}

void CSNMPSettings::OnSecLevelChanged(int tab)
{
    const tagUserWidgets w = UserWidgets(tab);
    if (w.level->currentIndex() < 0)
        return;
    const int level = w.level->currentData().toInt();
    const bool auth = CSnmpSettingsLogic::AuthenticationEnabled(level);
    const bool privacy = CSnmpSettingsLogic::PrivacyEnabled(level);
    SetEnabled({w.auth[0], w.auth[1], w.authPassword, w.authConfirm}, auth);
    SetEnabled({w.privacy[0], w.privacy[1], w.privPassword, w.privConfirm}, privacy);
}

tagSnmpUser CSNMPSettings::ReadUser(int tab) const
{
    const tagUserWidgets w = UserWidgets(tab);
    tagSnmpUser user;
    user.name = w.name->text();
    user.level = w.level->currentIndex() < 0 ? -1 : w.level->currentData().toInt();
    user.auth = CheckedOf(w.auth);
    user.privacy = CheckedOf(w.privacy);
    user.authPassword = w.authPassword->text();
    user.authConfirm = w.authConfirm->text();
    user.privPassword = w.privPassword->text();
    user.privConfirm = w.privConfirm->text();
    return user;
}

tagSnmpForm CSNMPSettings::ReadForm() const
{
    const auto& ui = *m_pUi;
    tagSnmpForm form;
    form.v1 = ui.m_pcheckBox_EnableV1->isChecked();
    form.v2c = ui.m_pcheckBox_EnableV2->isChecked();
    form.v3 = ui.m_pcheckBox_EnableV3->isChecked();
    form.port = ui.m_pSnmpPortEdit->text();
    form.readCommunity = ui.m_plineEdit_Community_Read->text();
    form.writeCommunity = ui.m_plineEdit_Community_Write->text();
    form.trapAddress = ui.m_plineEdit_Trap_IP->text();
    form.trapPort = ui.m_plineEdit_Trap_Port->text();
    form.readWrite = ReadUser(0);
    form.readOnly = ReadUser(1);
    return form;
}

QWidget* CSNMPSettings::FieldWidget(ESnmpField field) const
{
    const auto& ui = *m_pUi;
    QWidget* const upper[] = {ui.m_plineEdit_Community_Read, ui.m_plineEdit_Community_Write,
                              ui.m_plineEdit_Trap_IP, ui.m_plineEdit_Trap_Port, ui.m_pSnmpPortEdit};
    const int index = static_cast<int>(field);
    if (index < 5)
        return upper[index];
    const int tab = field < ESnmpField::RoUser ? 0 : 1;
    const tagUserWidgets w = UserWidgets(tab);
    QWidget* const user[] = {w.name, w.authPassword, w.authConfirm, w.privPassword, w.privConfirm};
    return user[index - static_cast<int>(tab == 0 ? ESnmpField::RwUser : ESnmpField::RoUser)];
}

void CSNMPSettings::OnSlotSettings()
{
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        m_copy.Revert();                   // a refusal leaves the record as lent
        return Kit::ShowRefusal(*refused); // a user's field shows its tab
    }
    accept();
}
