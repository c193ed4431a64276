// The NVR dialog's pages: the page table (form, description, controls, field rows), the page
// host's making and reading of a page at its first showing, and what a page says of records it
// did not get.
#include "ui/nvrconfig/NVRConfig.h"

#include "module/Public/ClientCodes.h"
#include "module/Public/Singleton.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/PageHost.h"
#include "ui/configkit/PageLook.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/nvrconfig/NvrConfigParts.h"
#include "ui/shell/services/ErrorInfoMgr.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QStackedWidget>

#include <algorithm>

using namespace qDizid::NvrPages;

namespace
{
// The records not read yet (or whose read failed): a page visited again keeps what it read.
std::vector<CRecordCopy*> Unread(std::vector<CRecordCopy*> records)
{
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const CRecordCopy* record) { return record->CanWrite(); }),
                  records.end());
    return records;
}
} // namespace

void CNVRConfig::SetUpPages()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    std::vector<tagPageRow> rows;
    for (int row = 0; row < PageCount; ++row)
    {
        // The shell's entries give the titles and pictures.
        const QListWidgetItem* item = ui.m_pListWidget->item(row);
        tagPageRow page{row, item->text(), 0, [this, row](QWidget* parent) { return MakePage(row, parent); },
                        item->icon()};
        if (row != Status && row != Log)
            page.read = [this, row](CConfigPage*) { return ReadPage(row); };
        rows.push_back(std::move(page));
    }
    m_pHost = new CPageHost(
        ui.m_pListWidget, ui.m_pStackedWidget, [](int) { return true; }, this);
    m_pHost->SetPages(std::move(rows));
    m_pHost->OfferReadAgain(ui.m_pReadAgainBtn, [this] { SetResultLine(QString()); });
    connect(m_pHost, &CPageHost::SignalPageShown, this, &CNVRConfig::OfferKeysByRights);
    m_pHost->ShowPage(Status);
}

// Each page: its form, its description, its controls (filled and connected); a field table
// page adds its rows, which the host loads after each read.
struct CNVRConfig::tagPageForm
{
    void (DizidUiForMac::tagNvrConfigForms::*setup)(QWidget*);
    QLabel* DizidUiForMac::tagNvrConfigForms::*description;
    const char* first;
    const char* second;
    void (CNVRConfig::*controls)();
    void (CNVRConfig::*rows)(CConfigPage&);
};

const CNVRConfig::tagPageForm& CNVRConfig::PageForm(int row)
{
    using Forms = DizidUiForMac::tagNvrConfigForms;
    using C = CNVRConfig;
    static const tagPageForm forms[PageCount] = {
        {&Forms::Ui_NvrConfigStatusPage::setupUi, &Forms::m_pStatusInfoLabel,
         QT_TR_NOOP("Display device information, "),
         QT_TR_NOOP("including device type, channel number, etc."), &C::InitialStatusControls, nullptr},
        {&Forms::Ui_NvrConfigGeneralPage::setupUi, &Forms::m_pGeneralInfoLabel,
         QT_TR_NOOP("Configure general parameters of device "),
         QT_TR_NOOP("(e.g., device name, device number, etc.)."), &C::InitialGeneralControls,
         &C::AddGeneralFields},
        {&Forms::Ui_NvrConfigChannelsPage::setupUi, &Forms::m_pChannelInfoLabel,
         QT_TR_NOOP("Configure channel parameters of a device "),
         QT_TR_NOOP("(e.g., add/delete IP camera, etc.)."), &C::InitialChannelControls, nullptr},
        {&Forms::Ui_NvrConfigSchedulePage::setupUi, &Forms::m_pScheduleInfoLabel,
         QT_TR_NOOP("Configure record schedule."), nullptr, &C::InitialScheduleControls, nullptr},
        {&Forms::Ui_NvrConfigNetworkPage::setupUi, &Forms::m_pNetworkInfoLabel,
         QT_TR_NOOP("Configure network parameters "), QT_TR_NOOP("(e.g., IP address, port, etc.)."),
         &C::InitialNetworkControls, &C::AddNetworkFields},
        {&Forms::Ui_NvrConfigUserPage::setupUi, &Forms::m_pUserInfoLabel,
         QT_TR_NOOP("Add, modify and delete the user."),
         QT_TR_NOOP("Assign operating permission to each user."), &C::InitialUserControls, nullptr},
        {&Forms::Ui_NvrConfigHddPage::setupUi, &Forms::m_pHddInfoLabel,
         QT_TR_NOOP("Configure HDD parameters."), nullptr, &C::InitialHddControls, nullptr},
        {&Forms::Ui_NvrConfigExceptionPage::setupUi, &Forms::m_pExceptionInfoLabel,
         QT_TR_NOOP("Configure the device exception triggered actions for each exception type."), nullptr,
         &C::InitialExceptionControls, &C::AddExceptionFields},
        {&Forms::Ui_NvrConfigFilesPage::setupUi, &Forms::m_pFileInfoLabel,
         QT_TR_NOOP("Search the record files of a device."), nullptr, &C::InitialFileControls, nullptr},
        {&Forms::Ui_NvrConfigLogPage::setupUi, &Forms::m_pLogInfoLabel, QT_TR_NOOP("Search and view logs."),
         nullptr, &C::InitialLogControls, nullptr}};
    return forms[row];
}

CConfigPage* CNVRConfig::MakePage(int row, QWidget* parent)
{
    const tagPageForm& form = PageForm(row);
    auto* page = new CConfigPage(parent);
    (m_pUi.get()->*form.setup)(page);
    qDizid::ConfigKit::ShowDescription(m_pUi.get()->*form.description, tr(form.first),
                                       form.second == nullptr ? QString() : tr(form.second));
    (this->*form.controls)();
    if (row == Schedule)
    {
        for (const CRecordRef<DEZ_RECORD_V30>& schedule : m_recordCfg)
            page->AddRecord(schedule.Copy());
    }
    else
    {
        for (CRecordCopy* record : PageRecords(row))
            page->AddRecord(*record);
    }
    if (form.rows != nullptr)
        (this->*form.rows)(*page);
    page->KeepKeysLast(
        {m_pUi->m_pRebootBtn, m_pUi->m_pDefaultBtn, m_pUi->m_pReadAgainBtn, m_pUi->m_pSaveBtn});
    return page;
}

bool CNVRConfig::ReadPage(int row)
{
    LoadPage(row);
    ShowReadFailure(row);
    return !PageNeedsRead(row);
}

bool CNVRConfig::PageNeedsRead(int row) const
{
    const std::vector<CRecordCopy*> records = PageRecords(row);
    return !records.empty() && !records.front()->CanWrite();
}

QWidget* CNVRConfig::PageWidget(int page) const
{
    return m_pHost->MadePage(page);
}

bool CNVRConfig::IsPageLoaded(int page) const
{
    return m_pHost->IsLoaded(page);
}

void CNVRConfig::LoadFields(int row)
{
    if (CConfigPage* page = m_pHost->MadePage(row))
        page->Fields().Load();
}

void CNVRConfig::StoreFields(int row)
{
    if (CConfigPage* page = m_pHost->MadePage(row))
        page->Fields().Store();
}

void CNVRConfig::MarkChanged(int row)
{
    if (CConfigPage* page = m_pHost->MadePage(row))
        emit page->SignalChanged();
}

std::vector<CRecordCopy*> CNVRConfig::PageRecords(int row) const
{
    switch (row)
    {
    case General:
        return {&m_deviceCfg.Copy()};
    case Channels:
        return {&m_ipChanCfg.Copy()};
    case Schedule:
        return {&m_recordCfg[size_t(CurrentScheduleIndex())].Copy()};
    case Network:
        return {&m_netCfg.Copy(), &m_ddnsCfg.Copy(), &m_ntpCfg.Copy(), &m_emailCfg.Copy()};
    case User:
        return {&m_userCfg.Copy()};
    case HDD:
        return {&m_hdCfg.Copy(), &m_hdGroupCfg.Copy()};
    case Exception:
        return {&m_exceptionCfg.Copy()};
    default:
        return {};
    }
}

void CNVRConfig::ShowReadFailure(int row)
{
    const std::vector<CRecordCopy*> records = PageRecords(row);
    if (records.empty())
        return;
    std::vector<tagRecordFailure> failed;
    for (const CRecordCopy* record : records)
    {
        // A record the device does not keep is no failure beside the page's own.
        if (record->CanWrite() || (record != records.front() && record->ReadError() == DEZ_ERR_UNSUPPORTED))
            continue;
        failed.push_back({record->Key(), record->ReadError()});
    }
    QWidget* page = m_pHost->MadePage(row);
    QLabel*& label = m_readFailureLabels[size_t(row)];
    // Blank values are never offered for editing as if they were the device's.  The Network
    // page closes only the fields of its own record (the service keys have theirs), the Schedule
    // page only the week of the channel shown.
    if (row != Schedule && row != Network)
        page->setEnabled(records.front()->CanWrite());
    if (failed.empty())
    {
        if (label != nullptr)
        {
            label->clear();
            label->hide();
        }
        return;
    }
    if (label == nullptr)
    {
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("m_pReadFailureLabel"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMaximumWidth(600);
        label->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
        // Below the page's description.
        if (auto* box = qobject_cast<QBoxLayout*>(page->layout()))
            box->insertWidget(1, label);
        else if (auto* form = qobject_cast<QFormLayout*>(page->layout()))
            form->insertRow(1, label);
    }
    label->setText(Login().UnreadNotice(
        failed, [](unsigned int error)
        { return Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetDeviceRefusal(error); }));
    label->show();
    if (records.front()->CanWrite())
        return;
    // Nothing of the page's own record is the device's: no value is offered as if it were, and
    // the next visit reads it again.
    if (row != Schedule) // the channel list stays: the schedule shown is blanked per channel
        BlankPage(page);
}

void CNVRConfig::BlankPage(QWidget* page)
{
    for (QLineEdit* edit : page->findChildren<QLineEdit*>())
    {
        const QSignalBlocker blocker(edit);
        edit->clear();
    }
    for (QComboBox* box : page->findChildren<QComboBox*>())
    {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(-1);
    }
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
    {
        const QSignalBlocker blocker(button);
        if (button->isCheckable())
            button->setChecked(false);
    }
    for (QTableWidget* table : page->findChildren<QTableWidget*>())
        table->setRowCount(0);
    for (QListWidget* list : page->findChildren<QListWidget*>())
    {
        const QSignalBlocker blocker(list);
        list->clear();
    }
}

QString CNVRConfig::ReadFailureText(int page) const
{
    const QLabel* label = page >= 0 && page < PageCount ? m_readFailureLabels[size_t(page)] : nullptr;
    return label == nullptr || label->isHidden() ? QString() : label->text();
}

void CNVRConfig::LoadPage(int row)
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    switch (row)
    {
    case General:
        if (!m_deviceCfg.Copy().CanWrite())
            LoadRecords({&m_deviceCfg.Copy()});
        m_pHost->MadePage(General)->setEnabled(m_deviceCfg.Copy().CanWrite());
        return ShowDeviceInfo_General();
    case Channels:
        if (!m_ipChanCfg.Copy().CanWrite())
            LoadRecords({&m_ipChanCfg.Copy()});
        ui.m_pDigitalView->setEnabled(m_ipChanCfg.Copy().CanWrite());
        ui.m_pDigitalAddBtn->setEnabled(m_ipChanCfg.Copy().CanWrite());
        return ShowDeviceInfo_Channel();
    case Schedule:
    {
        // A visit after a failed read reads only what is still unread: edited weeks stay.
        std::vector<CRecordCopy*> schedules;
        for (const CRecordRef<DEZ_RECORD_V30>& schedule : m_recordCfg)
        {
            if (!schedule.Copy().CanWrite())
                schedules.push_back(&schedule.Copy());
        }
        LoadRecords(schedules);
        return ShowDeviceInfo_Schedule();
    }
    case Network:
        LoadRecords(Unread({&m_netCfg.Copy(), &m_ddnsCfg.Copy(), &m_ntpCfg.Copy(), &m_emailCfg.Copy()}));
        for (QWidget* field : std::initializer_list<QWidget*>{
                 ui.m_plineEdit_IPAddress, ui.m_pcheckBox_ObtainAuto, ui.m_plineEdit_DevicePort,
                 ui.m_plineEdit_Mask, ui.m_plineEdit_Gateway, ui.pAdvanceBtn})
            field->setEnabled(m_netCfg.Copy().CanWrite());
        ui.pNTPBtn->setEnabled(m_ntpCfg.Copy().CanWrite());
        ui.pDDNSBtn->setEnabled(m_ddnsCfg.Copy().CanWrite());
        return ShowDeviceInfo_Network();
    case User:
        // The account's channel grants name the IP channels by the record the NVR keeps.
        if (!m_ipChanCfg.Copy().CanWrite())
            LoadRecords({&m_olderIpChanCfg.Copy()});
        LoadRecords(Unread({&m_userCfg.Copy()}));
        m_pHost->MadePage(User)->setEnabled(m_userCfg.Copy().CanWrite());
        return ShowDeviceInfo_User();
    case HDD:
        LoadRecords(Unread({&m_hdCfg.Copy(), &m_hdGroupCfg.Copy()}));
        return ShowDeviceInfo_HDD();
    case Files:
        return ShowDeviceInfo_File();
    case Exception:
        LoadRecords(Unread({&m_exceptionCfg.Copy()}));
        ui.groupBox_Handle->setEnabled(m_exceptionCfg.Copy().CanWrite());
        return ShowDeviceInfo_Exception();
    default:
        return;
    }
}
