// The save of the encoder configuration dialog: the checks before anything is written, the pages'
// controls into their records, the writes of the records that changed (off the UI thread, under
// the busy dialog) and the report, with the device's restart when a change needs one.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui_DeviceWndConfig.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <cstring>
#include <set>

using namespace qDizid::EncoderConfig;
using namespace qDizid::EncoderSave;

namespace
{
// "Remote Parameter Settings" among a device account's remote rights.
constexpr int s_nSaveRemoteParameterRight = 3;

// The trimmed text in the device codec, cut between characters to the field, the rest zero;
// a text that fills the field has no terminating zero.
template <size_t Width>
void StoreSaveText(char (&field)[Width], const QString& text)
{
    const std::string bytes =
        qDizid::ConvertFromUnicodeLimited(text.trimmed(), true, static_cast<int>(Width));
    std::memset(field, 0, Width);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), Width));
}

// A combo box's current item data, when it has a current item.
template <class Field>
void StoreItemData(Field& field, const QComboBox* box)
{
    if (box->currentIndex() >= 0)
        field = static_cast<Field>(box->currentData().toLongLong());
}
} // namespace

bool CDeviceConfig::IsPageLoaded(int page) const
{
    switch (page)
    {
    case PageGeneral:
        return !m_bNeedLoadGeneral;
    case PageChannels:
        return !m_bNeedLoadChannel;
    case PageUser:
        return !m_bNeedLoadUser;
    case PageException:
        return !m_bNeedLoadException;
    default:
        return false; // pages this dialog does not load take no part in a save
    }
}

void CDeviceConfig::ClickSaveBtn()
{
    if (m_lUserID < 0)
        return;
    if (!m_calls.loginName || !m_calls.loginName(m_lUserID))
        return Notice(tr("Save failed, Reason:User ID is error."), true);
    if (!MayConfigureDevice() || !HasRemoteParameterRight())
        return Notice(WithName(tr("Save failed, Reason:No privilege.")), true);
    if (!CheckValueValid())
        return;
    SetDeviceInfo();
    SaveDeviceInfo();
    CheckSaveState();
}

bool CDeviceConfig::HasRemoteParameterRight() const
{
    // An account the device does not list (its user table was not read) is left to the device.
    for (const DEZ_USER_INFO_V30& user : m_struUserCfg.Working().users)
    {
        const std::string name(user.name, strnlen(user.name, sizeof(user.name)));
        if (name == m_loginName)
            return user.remoteRights[s_nSaveRemoteParameterRight] == 1;
    }
    return true;
}

qDizid::tagDeviceConfigFields CDeviceConfig::CollectFields()
{
    qDizid::tagDeviceConfigFields fields;
    fields.generalLoaded = IsPageLoaded(PageGeneral);
    fields.networkLoaded = IsPageLoaded(PageNetwork);
    fields.atmLoaded = IsPageLoaded(PageATM);
    fields.otherLoaded = IsPageLoaded(PageOther);
    fields.deviceType = static_cast<uint16_t>(DeviceType());
    fields.rtspSupport = m_BasicCapability.SoftwareCapability.RtspSupport;
    QWidget* form = GetSetUpUiWidget();
    for (const QLineEdit* edit : form->findChildren<QLineEdit*>())
    {
        fields.texts.insert(edit->objectName(), edit->text());
        if (!edit->isVisibleTo(form))
            fields.hidden.insert(edit->objectName());
    }
    fields.atmInputMode = ui->m_pcomboBox_InputMode->currentIndex();
    fields.dstEnabled = ui->m_pChkBoxEnableDST->isChecked();
    fields.dstStartMonth = ui->m_pStartMonthComboBox->currentIndex();
    fields.dstEndMonth = ui->m_pEndMonthComboBox->currentIndex();
    return fields;
}

bool CDeviceConfig::CheckValueValid()
{
    const qDizid::tagDeviceConfigRefusal refusal = qDizid::CheckDeviceConfigFields(CollectFields());
    if (refusal.row == 0)
        return true;
    ShowRefusal(refusal);
    return false;
}

void CDeviceConfig::ShowRefusal(const qDizid::tagDeviceConfigRefusal& refusal)
{
    // The page first: a field on a page not shown cannot take the focus.
    ui->m_pListWidget->setCurrentRow(refusal.page);
    ui->m_pStackedWidget->setCurrentIndex(refusal.page);
    if (refusal.field.isEmpty())
    {
        ui->m_pTabWidgetOther->setCurrentIndex(ui->m_pTabWidgetOther->count() - 1);
        return Notice(refusal.message, true);
    }
    if (refusal.page == PageNetwork)
        ui->tabWidget->setCurrentIndex(0);
    QWidget* field = Named(refusal.field);
    if (field == nullptr)
        return;
    field->setFocus(Qt::OtherFocusReason);
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), refusal.message, nullptr);
}

void CDeviceConfig::SetDeviceInfo()
{
    if (IsPageLoaded(PageGeneral))
        SetDeviceInfo_General();
    if (IsPageLoaded(PageException))
        SetDeviceInfo_Exception();
}

void CDeviceConfig::SetDeviceInfo_General()
{
    DEZ_DEVICECFG_V40& device = m_struDeviceCfgV40.Working();
    StoreSaveText(device.devName, ui->m_plineEdit_DeviceName->text());
    device.devNumber = ui->m_plineEdit_DeviceNumber->text().trimmed().toUInt();
    StoreItemData(device.devOverwrite, ui->m_pcomboBox_RecordReplace);
    StoreItemData(m_struScaleCfg.Working().mainScale, ui->m_pcomboBox_MainScale);
    StoreItemData(m_struScaleCfg.Working().auxScale, ui->m_pcomboBox_SubScale);
    const auto& ability = *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
    if (ability.IsSupportSynchronous(DeviceType()))
        m_struSynchronousIPC.Working().enabled =
            ui->m_pcheckBox_SynchronousIPC->checkState() == Qt::Checked ? 1 : 0;
    const Dizid::SoftwareCapability& software = m_BasicCapability.SoftwareCapability;
    if (m_BasicCapability.supported && software.IPCPlug)
        device.reserved1[3] = ui->m_pcheckBox_IPCPlug->isChecked() ? 1 : 0; // byte 135
    if (software.LocalVout.supported && software.LocalVout.mainVoutType.opt.size() >= 2)
        StoreItemData(m_pMenuOutputMode.Working().mode, ui->m_pcomboBox_MenuOutPutMode);
}

void CDeviceConfig::SetDeviceInfo_Exception()
{
    CollectExceptionAction(m_iCurExceptionType);
}

void CDeviceConfig::SaveDeviceInfo()
{
    // Whether a write switches analog channels is judged before the written copies become the
    // loaded ones.
    std::vector<CRecordCopy*> analogSwitched;
    for (CRecordCopy* record : m_records.Differing())
    {
        const tagSaveRecordRow* row = FindSaveRecordRow(record->Key().setCommand);
        if (row != nullptr && row->reboot == RebootRule::AnalogEnableChange &&
            IsAnalogChannelChange(record->WorkingBytes(), record->LoadedBytes(), record->Size()))
            analogSwitched.push_back(record);
    }
    const tagSaveReport report = m_pRunner->Save(m_records, tr("Saving..."),
                                                 qDizid::ConfigKit::DeviceWriter(m_calls.records, m_lUserID),
                                                 CRecordSet::OnFailure::GoOn);
    ApplyWriteResults(report, analogSwitched);
}

void CDeviceConfig::ApplyWriteResults(const tagSaveReport& report,
                                      const std::vector<CRecordCopy*>& analogSwitched)
{
    for (const tagRecordFailure& failure : report.failed)
        if (const tagSaveRecordRow* row = FindSaveRecordRow(failure.key.setCommand))
            m_iSaveStatus[row->slot] =
                failure.error != 0 && !failure.notRead ? static_cast<int>(failure.error) : -1;
    for (const tagRecordKey& key : report.notTried)
        if (const tagSaveRecordRow* row = FindSaveRecordRow(key.setCommand))
            m_iSaveStatus[row->slot] = -1;
    // Records that share an entry (the parts of one page) log it once per save.
    std::set<QString> logged;
    for (const tagRecordKey& key : report.written)
    {
        const tagSaveRecordRow* row = FindSaveRecordRow(key.setCommand);
        if (row == nullptr)
            continue;
        const bool switched =
            std::any_of(analogSwitched.begin(), analogSwitched.end(),
                        [&key](const CRecordCopy* record) { return record->Key().SameRecord(key); });
        ApplyRebootRule(*row, switched);
        if (row->logType == 0 || !logged.insert(QString::fromLatin1(row->logText)).second)
            continue;
        if (m_calls.operationLog)
            m_calls.operationLog(m_lUserID, row->logType, QObject::tr(row->logText));
    }
}

void CDeviceConfig::ApplyRebootRule(const tagSaveRecordRow& row, bool analogSwitched)
{
    switch (row.reboot)
    {
    case RebootRule::None:
        break;
    case RebootRule::NeedReboot:
        m_bNeedReboot = true;
        break;
    case RebootRule::NeedRebootUnlessRv:
        m_bNeedReboot = m_bNeedReboot || !m_bRV7700;
        break;
    case RebootRule::AnalogEnableChange:
        m_bDeviceRebooting = m_bDeviceRebooting || analogSwitched;
        break;
    case RebootRule::MenuOutputCapability:
        m_bNeedReboot =
            m_bNeedReboot || m_BasicCapability.SoftwareCapability.NeedReboot.LocalMainVoutTypeChange;
        break;
    }
}

void CDeviceConfig::CheckSaveState()
{
    const QString items = FailedItemsText(m_iSaveStatus);
    QString question;
    if (items.isEmpty())
    {
        if (m_bNeedReboot)
            question =
                tr("Save successful. The parameters will take effect after rebooting device, reboot now?");
        else
            Notice(tr("Save successful."), false);
    }
    else
    {
        Notice(WithName(tr("Save failed! Error item:") + items), true);
        if (m_bNeedReboot)
            question = tr("The parameters will take effect after rebooting device, reboot now?");
    }
    const bool rebooting = m_bDeviceRebooting;
    const bool needReboot = m_bNeedReboot;
    m_iSaveStatus.fill(0);
    m_bNeedReboot = false;
    m_bDeviceRebooting = false;
    if (rebooting)
        Notice(tr("Save settings successful. Device is rebooting now..."), false);
    else if (needReboot)
        OfferReboot(question);
}

void CDeviceConfig::OfferReboot(const QString& question)
{
    if (CWarningDlg::CheckMessageInfo(tr("Information"), question, this) != 1)
        return;
    // The client's right is asked again: it may have been taken away while the question was open.
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No device reboot privilege.")), true);
    if (RunMaintenance(tr("Rebooting..."), m_calls.reboot).ok)
        Notice(tr("Reboot successful."), false);
    else
        Notice(WithName(tr("Reboot failed!")), true);
}

void CDeviceConfig::Notice(const QString& text, bool withEvent)
{
    emit SignalNotice(text);
    if (withEvent)
        qDizid::NoticeWithEvent(text, this);
    else
        qDizid::NoticeToast(text, this);
}

QString CDeviceConfig::GetDevName() const
{
    return m_calls.deviceName ? m_calls.deviceName(m_lUserID) : QString();
}

QString CDeviceConfig::WithName(const QString& text) const
{
    return GetDevName() + QLatin1Char(' ') + text;
}

bool CDeviceConfig::MayClose()
{
    SetDeviceInfo();
    if (!m_records.IsDirty())
        return true;
    if (!m_calls.loginName || !m_calls.loginName(m_lUserID))
        return true;
    if (!MayConfigureDevice() || !HasRemoteParameterRight())
        return CWarningDlg::CheckMessageInfo(tr("Information"),
                                             tr("Do you want to exit the modified settings?"), this) == 1;
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to save the modified settings?"),
                                      this) != 1)
        return true;
    if (!CheckValueValid())
        return false;
    SetDeviceInfo();
    SaveDeviceInfo();
    CheckSaveState();
    return true;
}

void CDeviceConfig::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
    {
        ClickSaveBtn();
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
