// The dialog's pages: each built from its own form when first shown, gated and loaded then.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/configkit/PageHost.h"
#include "ui/configkit/PageLook.h"
#include "ui/encoderconfig/DeviceConfigForms.h"
#include "ui/encoderconfig/TableColumns.h"
#include "ui/widgets/base/Helper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>

using namespace qDizid::EncoderConfig;

namespace
{
constexpr int s_nHybridEncoderType = 2301;

void Refill(QComboBox* box, const ChoiceList& items, bool clear)
{
    if (clear)
        box->clear();
    for (const auto& [text, data] : items)
        box->addItem(text, data);
}

// The lists of a page take the grey of the page stack.
void PaintLists(QWidget* page, const QColor& grey)
{
    for (QListWidget* list : page->findChildren<QListWidget*>())
    {
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, grey);
        list->setPalette(palette);
    }
}
} // namespace

void CDeviceConfig::SetUpPages()
{
    m_pHost = new CPageHost(
        ui->m_pListWidget, ui->m_pStackedWidget, [](int) { return true; }, this);
    std::vector<tagPageRow> rows;
    for (int page = 0; page < PageCount; ++page)
    {
        const QListWidgetItem* item = ui->m_pListWidget->item(page);
        rows.push_back({page, item->text(), 0,
                        [this, page](QWidget* parent) { return MakePage(page, parent); }, item->icon(),
                        [this, page](CConfigPage*) { return LoadPage(page); }});
    }
    m_pHost->SetPages(std::move(rows));
}

// Each page: its form, its headline (the hybrid encoder's first pages show its first line alone),
// its controls, then its buttons disabled, then the actions that enable them; and its first load:
// the read (false: cancelled), then the show.  A page on a field table adds its rows, which the
// page host loads after each read and which mark the page's list entry when its records differ.
struct CDeviceConfig::tagPageForm
{
    void (DizidUiForMac::tagDeviceConfigForms::*setup)(QWidget*);
    QLabel* DizidUiForMac::tagDeviceConfigForms::*headline;
    const char* first;
    const char* second;
    bool shortOnHybrid;
    void (CDeviceConfig::*controls)();
    void (CDeviceConfig::*actions)();
    bool (CDeviceConfig::*read)();
    void (CDeviceConfig::*show)();
    void (CDeviceConfig::*rows)(CConfigPage*) = nullptr;
};

const CDeviceConfig::tagPageForm& CDeviceConfig::PageForm(int page)
{
    using Forms = DizidUiForMac::tagDeviceConfigForms;
    using C = CDeviceConfig;
    static const tagPageForm forms[PageCount] = {
        {&Forms::Ui_DeviceConfigStatusPage::setupUi, &Forms::m_pStatusInfoLabel,
         QT_TR_NOOP("Display device information, "),
         QT_TR_NOOP("including device type, channel number, HDD number, etc."), true,
         &C::InitialStatusControls, nullptr, nullptr, &C::ShowDeviceInfo_Status},
        {&Forms::Ui_DeviceConfigGeneralPage::setupUi, &Forms::m_pGeneralInfoLabel,
         QT_TR_NOOP("Configure general parameters of device "),
         QT_TR_NOOP("(e.g., device name, device number, etc.)."), true, &C::InitialGeneralControls, nullptr,
         &C::GetDeviceConfig_General, &C::ShowDeviceInfo_General, &C::AddGeneralRows},
        {&Forms::Ui_DeviceConfigChannelsPage::setupUi, &Forms::m_pChannelInfoLabel,
         QT_TR_NOOP("Configure channel parameters of a device "),
         QT_TR_NOOP("(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.)."), true,
         nullptr, &C::InitialChannelActions, &C::GetDeviceConfig_Channel, &C::ShowDeviceInfo_Channel,
         &C::AddChannelRecords},
        {&Forms::Ui_DeviceConfigNetworkPage::setupUi, &Forms::m_pNetworkInfoLabel,
         QT_TR_NOOP("Configure network parameters "), QT_TR_NOOP("(e.g., IP address, port, etc.)."), false,
         &C::InitialNetworkControls, &C::ConnectNetworkServices, &C::GetDeviceConfig_Network,
         &C::ShowDeviceInfo_Network, &C::AddNetworkRows},
        {&Forms::Ui_DeviceConfigAlarmPage::setupUi, &Forms::m_pAlarmInfoLabel,
         QT_TR_NOOP("Configure alarm input/output parameters "),
         QT_TR_NOOP("(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.)."), false,
         &C::InitialAlarmControls, &C::InitialAlarmActions, &C::GetDeviceConfig_Alarm,
         &C::ShowDeviceInfo_Alarm, &C::AddAlarmRows},
        {&Forms::Ui_DeviceConfigUserPage::setupUi, &Forms::m_pUserInfoLabel,
         QT_TR_NOOP("Add, modify and delete the user."),
         QT_TR_NOOP("Assign operating permission to each user."), false, &C::InitialUserControls,
         &C::InitialUserActions, nullptr, &C::ShowDeviceInfo_User, &C::AddUserRecords},
        {&Forms::Ui_DeviceConfigHddPage::setupUi, &Forms::m_pHddInfoLabel,
         QT_TR_NOOP("Configure HDD parameters."), nullptr, false, &C::InitialDiskControls,
         &C::InitialDiskActions, &C::GetDeviceConfig_HDD, &C::ShowHddPage, &C::AddHddRows},
        {&Forms::Ui_DeviceConfigExceptionPage::setupUi, &Forms::m_pExceptionInfoLabel,
         QT_TR_NOOP("Configure the device exception triggered actions for each exception type."), nullptr,
         false, &C::InitialExceptionControls, &C::InitialExceptionActions, &C::GetDeviceConfig_Exception,
         &C::ShowDeviceInfo_Exception, &C::AddExceptionRows},
        {&Forms::Ui_DeviceConfigFilesPage::setupUi, &Forms::m_pFileInfoLabel,
         QT_TR_NOOP("Search and view the record files of a device."), nullptr, false, &C::InitialFileControls,
         &C::ConnectFileSearch, nullptr, &C::ShowDeviceInfo_File},
        {&Forms::Ui_DeviceConfigLogPage::setupUi, &Forms::m_pLogInfoLabel,
         QT_TR_NOOP("Search and view logs."), nullptr, false, &C::InitialLogControls, &C::ConnectLogSearch,
         nullptr, &C::ShowDeviceInfo_Log},
        {&Forms::Ui_DeviceConfigHolidayPage::setupUi, &Forms::m_pHolidayInfoLabel,
         QT_TR_NOOP("Holiday settings."), nullptr, false, nullptr, nullptr, &C::LoadHolidayPage, nullptr},
        {&Forms::Ui_DeviceConfigOtherPage::setupUi, &Forms::m_pOtherInfoLabel,
         QT_TR_NOOP("Configure other parameters. "), nullptr, false, &C::InitialOtherControls,
         &C::InitialUpgradeFile, &C::GetDeviceConfig_Other, &C::ShowDeviceInfo_Other, &C::AddOtherRows},
        {&Forms::Ui_DeviceConfigZeroChannelPage::setupUi, &Forms::m_pZeroInfoLabel,
         QT_TR_NOOP("Zero channel settings."), nullptr, false, &C::InitialZeroControls,
         &C::InitialZeroActions, &C::GetDeviceConfig_Zero, nullptr, &C::AddZeroRows},
        {&Forms::Ui_DeviceConfigResourcePage::setupUi, &Forms::m_pResourceUseInfoLabel,
         QT_TR_NOOP("Network Resource Usage."), nullptr, false, &C::InitialResourceControls, nullptr, nullptr,
         &C::StartResourceUsage},
        {&Forms::Ui_DeviceConfigAtmPage::setupUi, &Forms::m_pATMInfoLabel,
         QT_TR_NOOP("Configure ATM parameters."), nullptr, false, &C::InitialAtmControls, nullptr,
         &C::GetDeviceConfig_ATM, &C::ShowDeviceInfo_ATM, &C::AddAtmRows}};
    return forms[page];
}

CConfigPage* CDeviceConfig::MakePage(int page, QWidget* parent)
{
    const tagPageForm& form = PageForm(page);
    auto* made = new CConfigPage(parent);
    (ui.get()->*form.setup)(made);
    const bool shortLine = form.shortOnHybrid && DeviceType() == s_nHybridEncoderType;
    qDizid::ConfigKit::ShowDescription(ui.get()->*form.headline, tr(form.first),
                                       form.second == nullptr ? QString()
                                       : shortLine            ? QString("")
                                                              : tr(form.second));
    if (form.controls != nullptr)
        (this->*form.controls)();
    DisableButtons(made);
    if (form.actions != nullptr)
        (this->*form.actions)();
    if (form.rows != nullptr)
        (this->*form.rows)(made);
    PaintLists(made, ui->m_pStackedWidget->palette().color(QPalette::Window));
    KeepButtonsLastInTabChain(made);
    if (m_bGated)
        ApplyPageGates(page, made);
    return made;
}

void CDeviceConfig::KeepButtonsLastInTabChain(QWidget* made)
{
    // A page built now joins the end of the tab chain; the dialog's buttons follow it again.
    QWidget* last = made;
    while (made->isAncestorOf(last->nextInFocusChain()))
        last = last->nextInFocusChain();
    for (QWidget* button : {ui->m_pRebootBtn, ui->m_pDefaultBtn, ui->m_pSaveBtn})
    {
        QWidget::setTabOrder(last, button);
        last = button;
    }
}

bool CDeviceConfig::LoadPage(int page)
{
    const tagPageForm& form = PageForm(page);
    if (form.read != nullptr && !(this->*form.read)())
        return false;
    if (form.show != nullptr)
        (this->*form.show)();
    return true;
}

void CDeviceConfig::ShowHddPage()
{
    ShowHDDStorageMode();
    ShowDeviceInfo_HDD();
}

void CDeviceConfig::StartResourceUsage()
{
    UpdateResourceUsage();
    m_pUsageTimer->start();
}

QWidget* CDeviceConfig::PageWidget(int page) const
{
    return m_pHost->MadePage(page);
}

bool CDeviceConfig::ShowPage(int page)
{
    m_pHost->ShowPage(page);
    return m_pHost->IsLoaded(page);
}

void CDeviceConfig::DisableButtons(QWidget* root)
{
    // Saving, the device actions and the searches are offered by the actions that enable them.
    for (QPushButton* button : root->findChildren<QPushButton*>())
        button->setEnabled(false);
}

void CDeviceConfig::ApplyNamesUnder(QWidget* root, const std::set<QString>& hidden,
                                    const std::set<QString>& shown, const std::set<QString>& disabled)
{
    for (const QString& name : hidden)
        if (QWidget* widget = root->findChild<QWidget*>(name))
            widget->setVisible(false);
    for (const QString& name : shown)
        if (QWidget* widget = root->findChild<QWidget*>(name))
            widget->setVisible(true);
    for (const QString& name : disabled)
        if (QWidget* widget = root->findChild<QWidget*>(name))
            widget->setEnabled(false);
}

void CDeviceConfig::ApplyNames(const std::set<QString>& hidden, const std::set<QString>& shown,
                               const std::set<QString>& disabled)
{
    ApplyNamesUnder(GetSetUpUiWidget(), hidden, shown, disabled);
}

QWidget* CDeviceConfig::Named(const QString& name)
{
    return GetSetUpUiWidget()->findChild<QWidget*>(name);
}

void CDeviceConfig::ApplyGates(const tagGates& gates)
{
    m_bGated = true;
    for (int page = 0; page < PageCount; ++page)
        m_pHost->SetPageHidden(page, !gates.pageShown[page]);
    ApplyNames(gates.hidden, gates.shown, gates.disabled);
    for (int page = 0; page < PageCount; ++page)
        if (QWidget* made = PageWidget(page))
            ApplyPageGates(page, made);
}

void CDeviceConfig::ApplyPageGates(int page, QWidget* widget)
{
    ApplyNamesUnder(widget, m_gates.hidden, m_gates.shown, m_gates.disabled);
    if (page == PageOther)
    {
        if (!m_gates.serialWorkModes.empty())
            Refill(ui->m_pcomboBox_Model, m_gates.serialWorkModes, true);
        if (m_gates.removeOtherTab1)
            ui->m_pTabWidgetOther->removeTab(1);
        if (m_gates.removeSerialTab)
            ui->m_pTabWidgetOther->removeTab(ui->m_pTabWidgetOther->indexOf(ui->tab_8));
    }
    else if (page == PageException && !m_gates.exceptionTypes.empty())
        Refill(ui->m_pcomboBox_ExceptionType, m_gates.exceptionTypes, true);
    else if (page == PageLog)
        Refill(ui->m_pMainTypecomboBox, m_gates.mainLogTypes, true);
    else if (page == PageAlarm)
        Refill(ui->m_pcomboBox_AlarmType, m_gates.alarmTypes, false);
}

void CDeviceConfig::InitialStatusControls()
{
    for (QLineEdit* count :
         {ui->m_plineEdit_DeviceType, ui->m_plineEdit_ChannelNumber, ui->m_plineEdit_HDDNumber,
          ui->m_plineEdit_AlarmInNumber, ui->m_plineEdit_AlarmOutNumber})
        count->setEnabled(false);
    // Device texts show as they are, never as markup.
    for (QLabel* value :
         {ui->m_pLan1FlowLable, ui->label_41, ui->m_pLan2FlowLable, ui->label_42, ui->m_plabel_Version,
          ui->m_plabel_EncodeVersion, ui->m_plabel_PanelVersion, ui->m_plabel_HardwareVersion})
        value->setTextFormat(Qt::PlainText);
}

void CDeviceConfig::InitialGeneralControls()
{
    for (QComboBox* scale : {ui->m_pcomboBox_MainScale, ui->m_pcomboBox_SubScale})
    {
        scale->addItem(tr("Disable"), 0);
        scale->addItem(tr("Enable"), 1);
    }
    ui->m_pcomboBox_RecordReplace->addItem(tr("No"), 0);
    ui->m_pcomboBox_RecordReplace->addItem(tr("Yes"), 1);
    ui->m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
}

void CDeviceConfig::InitialUserControls()
{
    m_pUserModel->setHorizontalHeaderLabels(
        {tr("User Name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")});
    ui->m_pUserTreeView->setModel(m_pUserModel);
    ui->m_pUserTreeView->setRootIsDecorated(false);
    ui->m_pUserTreeView->setColumnWidth(0, 100);
    // Every priority name shown whole.
    FitTableColumns(ui->m_pUserTreeView->header(), 3,
                    {{1, {tr("Administrator"), tr("Operator"), tr("Guest")}}});
}

void CDeviceConfig::InitialExceptionControls()
{
    const std::pair<const char*, int> exceptionTypes[] = {
        {QT_TR_NOOP("HDD Full"), 0},
        {QT_TR_NOOP("HDD Fault"), 1},
        {QT_TR_NOOP("Network Broken"), 2},
        {QT_TR_NOOP("IP Address Conflict"), 3},
        {QT_TR_NOOP("Illegal Access"), 4},
        {QT_TR_NOOP("Video Out Standard Mismatch"), 5},
        {QT_TR_NOOP("Video Signal Exception"), 6},
        {QT_TR_NOOP("Record | Capture Exception"), 7},
        {QT_TR_NOOP("Array Exception"), 8},
        {QT_TR_NOOP("Input/recording resolution mismatch"), 9}};
    for (const auto& [text, type] : exceptionTypes)
        ui->m_pcomboBox_ExceptionType->addItem(tr(text), type);
    ui->m_pcomboBox_ExceptionType->setItemData(9, tr("Input/recording resolution mismatch"), Qt::ToolTipRole);
    ui->m_pAnalogTreeView->setModel(m_pExcAlarmOutModel);
    ui->m_pAnalogTreeView->setHeaderHidden(true);
    ui->m_pAnalogTreeView->setRootIsDecorated(false);
    ui->m_pAnalogTreeView->setEnabled(false);
}

void CDeviceConfig::InitialExceptionActions()
{
    connect(ui->m_pExceptioncheckBox_Alarmout, &QCheckBox::stateChanged, this,
            &CDeviceConfig::SetExceptionAlarmOutState);
}

void CDeviceConfig::InitialResourceControls()
{
    ui->m_plabel_Dist_RW->setVisible(false);
    ui->m_plabel_NetDiskRW->setVisible(false);
}
