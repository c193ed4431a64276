#include "ui/encoderconfig/network/EmailSettings.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/encoderconfig/network/EmailUserSettings.h"
#include "ui/encoderconfig/network/WifiSettingsLogic.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/view/ColumnFit.h"

#include "ui_EmailSettings.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace
{
namespace Kit = qDizid::ConfigKit;

constexpr int s_nPollMilliseconds = 1000;

QString TestFailedText()
{
    return CEmailSettings::tr("Email test failed! Please check the settings and network status.");
}
} // namespace

CEmailSettings::CEmailSettings(QWidget* parent, tagMailTestCalls calls)
    : CBaseDialog(parent, true, true, true, false, true), m_pTestTimer(new QTimer(this)),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgEmailSettings>()), m_calls(std::move(calls)),
      m_pRunner(new CCallRunner(this))
{
    auto& ui = *m_pUi;
    ui.setupUi(GetSetUpUiWidget());
    setFixedSize(665, 502);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CEmailSettings::SlotSettings);
    connect(ui.m_pModifyBtn, &QPushButton::clicked, this, &CEmailSettings::ModifyAccount);
    connect(ui.m_ptreeView_Address, &QAbstractItemView::doubleClicked, this, &CEmailSettings::ModifyAccount);
    connect(ui.m_pTestBtn, &QPushButton::clicked, this, &CEmailSettings::TestEmail);
    connect(ui.m_pcheckBox_Authentication, &QCheckBox::stateChanged, this,
            &CEmailSettings::ChangeAuthenticationState);
    connect(ui.m_pcheckBox_Attachment, &QCheckBox::stateChanged, this, &CEmailSettings::ChangeIntervalState);
    m_pTestTimer->setInterval(s_nPollMilliseconds);
    connect(m_pTestTimer, &QTimer::timeout, this, &CEmailSettings::EmailTestOnTimer);
    const char* const intervals[] = {"2s", "3s", "4s", "5s"};
    for (int code = 0; code < 4; ++code)
        ui.m_pcomboBox_Interval->addItem(tr(intervals[code]), code);
    ui.m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, ui.m_plineEdit_Port));
    ui.m_plineEdit_Port->setToolTip(tr("SMTP port ranges from 1 to 65535."));
    ui.m_ptreeView_Address->SetHeaderLabels({tr("User Type"), tr("Name"), tr("Address")});
    ui.m_ptreeView_Address->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The user types and names as wide as they are; the address takes what the row leaves.
    QHeaderView* header = ui.m_ptreeView_Address->header();
    qDizid::FitColumns(header, 2);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The mail test's end is said here as well as in a notice.
    m_pResultLabel = new QLabel(GetSetUpUiWidget());
    m_pResultLabel->setObjectName(QStringLiteral("m_pResultLabel"));
    m_pResultLabel->setTextFormat(Qt::PlainText);
    m_pResultLabel->setWordWrap(true);
    m_pResultLabel->hide();
    ui.gridLayout->addWidget(m_pResultLabel, ui.gridLayout->rowCount(), 0, 1, -1);
    BindFields();
}

CEmailSettings::~CEmailSettings() = default;

void CEmailSettings::BindFields()
{
    auto& ui = *m_pUi;
    const CRecordRef<DEZ_EMAILCFG_V30> email = m_email;
    // Confirm's checks, or the mail test's, in their order across the fields.
    auto checks = [this, email]
    {
        return Kit::RefusalAt(
            CEmailSettingsLogic::Check(ReadForm(), email.Loaded(), m_bTestChecks, m_bRV7700Family));
    };
    QLineEdit* confirm = ui.m_plineEdit_ConfirmPassword;
    const tagField confirmRow{confirm, tr("Confirm Password"), [confirm] { confirm->clear(); }, {}, {}, {}};
    CTableView* table = ui.m_ptreeView_Address;
    // The parties are edited in the receiver editor, which stores into the record directly.
    auto loadParties = [this, table]
    {
        const char* const types[] = {"Sender", "Receiver01", "Receiver02", "Receiver03"};
        table->Clear();
        for (int row = 0; row < 4; ++row)
        {
            table->AddBottomLevelItem();
            table->SetText(row, 0, tr(types[row]));
            ShowParty(row);
        }
    };
    const tagField partiesRow{table, tr("Address"), loadParties, {}, {}, {}};
    QComboBox* interval = ui.m_pcomboBox_Interval;
    tagField intervalRow =
        Kit::DataCombo(interval, email, &DEZ_EMAILCFG_V30::sendInterval, tr("Send Interval"));
    intervalRow.store = [interval, email, store = intervalRow.store]
    {
        if (interval->currentIndex() < 0)
            email.Working().sendInterval = 0; // no interval chosen: the shortest
        store();
    };
    QLineEdit* port = ui.m_plineEdit_Port;
    tagField portRow = Kit::PortText(port, email, &DEZ_EMAILCFG_V30::smtpPort, tr("Port"),
                                     CEmailSettingsLogic::s_nUsualPort);
    // Without its row the port shown is no one's choice: the device keeps its own.
    portRow.store = [this, email, store = portRow.store]
    {
        if (CEmailSettingsLogic::PortRowShown(m_bRV7700Family, m_deviceType))
            return store();
        email.Working().smtpPort = email.Loaded().smtpPort;
    };
    m_fields
        .Add(Kit::CheckChain({{ui.m_plineEdit_UserName, tr("User Name")},
                              {ui.m_plineEdit_Password, tr("Password")},
                              {confirm, tr("Confirm Password")},
                              {ui.m_plineEdit_SMTP, tr("SMTP")},
                              {port, tr("Port")}},
                             checks))
        .Add(Kit::Check(ui.m_pcheckBox_Authentication, email, &DEZ_EMAILCFG_V30::smtpAuthentication,
                        tr("Server Authentication")))
        .Add(Kit::TrimmedDeviceText(ui.m_plineEdit_UserName, email, &DEZ_EMAILCFG_V30::smtpUserName,
                                    tr("User Name")))
        .Add(Kit::Secret(ui.m_plineEdit_Password, email, &DEZ_EMAILCFG_V30::smtpPassword, tr("Password")))
        .Add(confirmRow)
        .Add(partiesRow)
        .Add(Kit::Check(ui.m_pcheckBox_Attachment, email, &DEZ_EMAILCFG_V30::emailAttachment,
                        tr("Attachment")))
        .Add(intervalRow)
        .Add(Kit::TrimmedDeviceText(ui.m_plineEdit_SMTP, email, &DEZ_EMAILCFG_V30::smtpServer, tr("SMTP")))
        .Add(portRow)
        .Add(Kit::Check(ui.m_pcheckBox_SSL, email, &DEZ_EMAILCFG_V30::smtpSsl, tr("SSL")));
}

void CEmailSettings::ShowEmailInfo()
{
    auto& ui = *m_pUi;
    const bool portRow = CEmailSettingsLogic::PortRowShown(m_bRV7700Family, m_deviceType);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui.label_7, ui.m_plineEdit_Port, ui.m_pcheckBox_SSL, ui.m_pTestBtn})
        widget->setVisible(portRow);
    ui.label_5->setVisible(CEmailSettingsLogic::IntervalRowShown(m_deviceType));
    ui.m_pcomboBox_Interval->setVisible(CEmailSettingsLogic::IntervalRowShown(m_deviceType));
    // The password is never shown: empty fields keep the stored one.
    m_fields.Load();
    ChangeAuthenticationState();
    ChangeIntervalState();
}

DEZ_EMAIL_PARTY& CEmailSettings::Party(int row)
{
    DEZ_EMAILCFG_V30& email = m_email.Working();
    return row == 0 ? email.emailSender : email.emailReceivers[row - 1];
}

void CEmailSettings::ShowParty(int row)
{
    const DEZ_EMAIL_PARTY& party = Party(row);
    CTableView* table = m_pUi->m_ptreeView_Address;
    table->SetText(
        row, 1, CWifiSettingsLogic::FieldText(party.partyName, CEmailSettingsLogic::s_nPartyNameBytes, true));
    table->SetText(
        row, 2,
        CWifiSettingsLogic::FieldText(party.partyAddress, CEmailSettingsLogic::s_nPartyAddressBytes, true));
}

void CEmailSettings::ChangeAuthenticationState()
{
    const bool on = m_pUi->m_pcheckBox_Authentication->isChecked();
    for (QWidget* edit : std::initializer_list<QWidget*>{
             m_pUi->m_plineEdit_UserName, m_pUi->m_plineEdit_Password, m_pUi->m_plineEdit_ConfirmPassword})
        edit->setEnabled(on);
}

void CEmailSettings::ChangeIntervalState()
{
    m_pUi->m_pcomboBox_Interval->setEnabled(
        CEmailSettingsLogic::IntervalEnabled(m_deviceType, m_pUi->m_pcheckBox_Attachment->isChecked()));
}

void CEmailSettings::ModifyAccount()
{
    const QModelIndex current = m_pUi->m_ptreeView_Address->currentIndex();
    if (!current.isValid() || current.row() < 0 || current.row() > 3)
        return;
    const int row = current.row();
    CEmailUserSettings editor(this);
    editor.SetTitle(tr("Email Settings"));
    editor.SetParty(Party(row));
    editor.ShowUserInfo();
    if (editor.exec() != QDialog::Accepted)
        return;
    Party(row) = editor.Party();
    ShowParty(row);
}

tagEmailForm CEmailSettings::ReadForm() const
{
    const auto& ui = *m_pUi;
    tagEmailForm form;
    form.authentication = ui.m_pcheckBox_Authentication->isChecked();
    form.userName = ui.m_plineEdit_UserName->text();
    form.password = ui.m_plineEdit_Password->text();
    form.confirm = ui.m_plineEdit_ConfirmPassword->text();
    form.attachment = ui.m_pcheckBox_Attachment->isChecked();
    form.interval =
        ui.m_pcomboBox_Interval->currentIndex() < 0 ? -1 : ui.m_pcomboBox_Interval->currentData().toInt();
    form.smtp = ui.m_plineEdit_SMTP->text();
    form.port = ui.m_plineEdit_Port->text();
    form.ssl = ui.m_pcheckBox_SSL->isChecked();
    return form;
}

void CEmailSettings::SlotSettings()
{
    m_bTestChecks = false;
    // A refusal leaves the record as lent: the fields stored before the refused one go back.
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        m_copy.Revert();
        return Kit::ShowRefusal(*refused);
    }
    accept();
}

void CEmailSettings::TestEmail()
{
    if (IsTesting())
        return;
    Notice(QString(), false); // the last test's end is not this one's
    // The test writes the form to the device: the right to configure it comes first.
    if (!m_mayConfigure || !m_mayConfigure())
        return Notice(tr("No remote config privilege."), false);
    const DEZ_EMAILCFG_V30 asEdited = m_email.Working();
    m_bTestChecks = true;
    const std::optional<tagInvalidField> refused = m_fields.FirstInvalid();
    m_bTestChecks = false;
    if (refused)
    {
        m_email.Working() = asEdited;
        return Kit::ShowRefusal(*refused);
    }
    m_emailCfgBeforeTest = asEdited;
    const tagMailTestCalls calls = m_calls;
    const int login = m_loginId;
    DEZ_EMAILCFG_V30 onScreen = m_email.Working();
    DEZ_EMAILCFG_V30 before = m_deviceRecord;
    int written = -1;
    int handle = -1;
    m_pRunner->Run(tr("Testing..."),
                   [&](const tagBatchControl&)
                   {
                       written = calls.write(login, &onScreen);
                       if (written < 0)
                           return;
                       handle = calls.start(login);
                       if (handle == -1)
                           calls.write(login, &before); // the device gets its settings back
                   });
    if (written < 0)
        return Notice(TestFailedText(), true);
    if (handle == -1)
    {
        qDebug() << "DEZ_StartEmailTest Failed.";
        m_email.Working() = m_emailCfgBeforeTest;
        return Notice(TestFailedText(), true);
    }
    m_testHandle = handle;
    m_pUi->m_pTestBtn->setEnabled(false);
    m_pTestTimer->start();
}

void CEmailSettings::EmailTestOnTimer()
{
    // One query at a time: a slow device delays the next poll instead of stacking them.
    if (m_bPolling || !IsTesting())
        return;
    m_bPolling = true;
    const tagMailTestCalls calls = m_calls;
    const int handle = m_testHandle;
    m_pRunner->Start<EMailTestState>(
        [calls, handle](const tagBatchControl&)
        {
            unsigned int state = 0;
            const bool queried = calls.progress(handle, &state);
            return CEmailSettingsLogic::TestState(queried, state);
        },
        [this](EMailTestState state)
        {
            m_bPolling = false;
            OnTestState(state);
        });
}

void CEmailSettings::OnTestState(EMailTestState state)
{
    if (state == EMailTestState::Running || !IsTesting())
        return;
    EndTest();
    switch (state)
    {
    case EMailTestState::Succeeded:
        return Notice(QObject::tr("Test Email successful."), false);
    case EMailTestState::NetworkException:
        return Notice(tr("Network exception."), true);
    default:
        return Notice(TestFailedText(), true);
    }
}

void CEmailSettings::EndTest()
{
    m_pTestTimer->stop();
    const tagMailTestCalls calls = m_calls;
    const int login = m_loginId;
    const int handle = m_testHandle;
    DEZ_EMAILCFG_V30 before = m_deviceRecord;
    m_pRunner->Run(tr("Testing..."),
                   [&](const tagBatchControl&)
                   {
                       calls.stop(handle);
                       calls.write(login, &before);
                   });
    m_testHandle = -1;
    m_pUi->m_pTestBtn->setEnabled(true);
    m_email.Working() = m_emailCfgBeforeTest;
}

void CEmailSettings::done(int result)
{
    // A test must not outlive the dialog: the device would keep the settings on screen.
    if (IsTesting())
        EndTest();
    CBaseDialog::done(result);
}

void CEmailSettings::Notice(const QString& text, bool withEvent)
{
    m_pResultLabel->setText(text);
    m_pResultLabel->setVisible(!text.isEmpty());
    if (text.isEmpty())
        return;
    emit SignalNotice(text);
    if (withEvent)
        qDizid::NoticeWithEvent(text, this);
    else
        qDizid::NoticeToast(text, this);
}
