#include "ui/users/options/SystemOptionWidget.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "ui_SystemOptionWidget.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QSoundEffect>
#include <QThreadPool>
#include <QTime>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/Singleton.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/EmailSender.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/Fields.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/title/TitleCoreCalls.h"
#include "ui/shell/window/pages/MainViewAccess.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/users/options/SystemOptionValues.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/AddressCheck.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/input/RegExpValidator.h"

using Dizid::tagEmailData;
using Dizid::tagSystemParamData;
namespace Values = qDizid::SystemOption;

namespace
{
namespace Kit = qDizid::ConfigKit;

const auto s_nLocalSettingsPermission = Dizid::Right::LocalParameters;
const auto s_nEmailPermission = Dizid::Right::SendEmail;
const auto s_nSettingsLog = Dizid::OpLog::LocalParameters;
// The two records the dialog edits, by the key the record set knows them by.
const unsigned int s_nSystemRecord = 1;
const unsigned int s_nAccountRecord = 2;
// The pages that follow a new display scale besides the live view: event search and playback.
const int s_displayScalePages[] = {4, 5};
const int s_mainViewPages[] = {2, 16, 17, 18};

Dizid::CSystemCfg& Settings()
{
    return *Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
}

Dizid::CEmailCfg& Account()
{
    return *Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetEmailCfg();
}

bool Permitted(int code)
{
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(code,
                                                                               Dizid::CUser::s_uNoneParam);
}

QString FromLocal(const char* bytes)
{
    return qDizid::ConvertToUnicode(bytes, false);
}

std::string ToLocal(const QString& text)
{
    return qDizid::ConvertFromUnicodeQString(text, false);
}

void ShowPath(CPathComboBox* field, const QString& path, QFileDialog::FileMode mode)
{
    field->clear();
    field->addItem(path);
    field->SetFileMode(mode);
}

template <size_t N>
void CopyText(char (&field)[N], const QByteArray& bytes)
{
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), std::min(N - 1, size_t(bytes.size())));
}

// A choice of table values; a stored value outside the table shows (and is saved as) the nearest.
tagField NearestChoice(QComboBox* combo, CRecordRef<tagSystemParamData> system,
                       uint32_t tagSystemParamData::*member, const std::vector<uint32_t>& table,
                       const QString& label)
{
    return {combo,
            label,
            [=] { combo->setCurrentIndex(Values::NearestIndex(table, system.Working().*member)); },
            [=] { system.Working().*member = Values::ValueAt(table, combo->currentIndex()); },
            {},
            Kit::WatchSignal(combo, &QComboBox::currentIndexChanged)};
}

// A performance setting shown as a level; a stored value with no level leaves the selector as
// it is and is kept.
tagField Performance(CRankButton* rank, CRecordRef<tagSystemParamData> system,
                     tagSystemParamData::PicQualityType tagSystemParamData::*member, const QString& label)
{
    auto load = [=]
    {
        if (const unsigned level = Values::RankFromPerformance(system.Working().*member))
            rank->SetRank(level);
    };
    auto store = [=]
    {
        const int value = Values::PerformanceFromRank(rank->GetRank());
        if (value >= 0)
            system.Working().*member = tagSystemParamData::PicQualityType(value);
    };
    return {rank, label, load, store, {}, Kit::WatchSignal(rank, &CRankButton::RankChanged)};
}

QString SyncTimeText(const QTimeEdit* edit)
{
    return edit->time().toString(Qt::TextDate).left(8);
}

// The daily synchronisation time counts only while the synchronisation is on.
tagField SyncTime(QTimeEdit* edit, QCheckBox* autoSync, CRecordRef<tagSystemParamData> system)
{
    auto load = [=]
    {
        edit->setTime(QTime::fromString(QString::fromLatin1(system.Working().SyncTime), Qt::TextDate));
        edit->setEnabled(system.Working().IsAutoSyncTime);
    };
    auto store = [=]
    {
        if (autoSync->isChecked())
            CopyText(system.Working().SyncTime, SyncTimeText(edit).toLatin1());
    };
    return {edit, QString(), load, store, {}, Kit::WatchSignal(edit, &QTimeEdit::timeChanged)};
}

// A path in the local encoding; an empty field keeps the stored path.
tagField PathField(CPathComboBox* field, CRecordRef<tagSystemParamData> system,
                   char (tagSystemParamData::*member)[257], QFileDialog::FileMode mode, const QString& label)
{
    auto load = [=] { ShowPath(field, FromLocal(system.Working().*member), mode); };
    auto store = [=]
    {
        const std::string path = ToLocal(field->currentText());
        if (!path.empty())
            CopyText(system.Working().*member, QByteArray::fromStdString(path));
    };
    return {field, label, load, store, {}, Kit::WatchSignal(field, &QComboBox::currentTextChanged)};
}

tagField Folder(CPathComboBox* field, CRecordRef<tagSystemParamData> system,
                char (tagSystemParamData::*member)[257], const QString& label)
{
    return PathField(field, system, member, QFileDialog::Directory, label);
}

tagField Sound(CPathComboBox* field, CRecordRef<tagSystemParamData> system,
               char (tagSystemParamData::*member)[257], const QString& label)
{
    return PathField(field, system, member, QFileDialog::ExistingFile, label);
}

template <size_t N>
bool SameText(const char (&typed)[N], const char (&stored)[N])
{
    return std::strncmp(typed, stored, N) == 0;
}

// Whether the stored password would go to another server or account than the one it was stored
// for: the server, the port or the user name differ from the stored ones.  Without a server it
// goes nowhere.
bool AccountMoved(const tagEmailData& typed, const tagEmailData& stored)
{
    if (typed.SMTPAddr[0] == '\0')
        return false;
    return !SameText(typed.SMTPAddr, stored.SMTPAddr) || typed.SMTPPort != stored.SMTPPort ||
           !SameText(typed.SMTPUserName, stored.SMTPUserName);
}

// The stored password is never shown: the field starts empty and an empty field keeps it, as
// long as the account stays where it was; a moved account needs the password typed again.
tagField Password(QLineEdit* edit, CRecordRef<tagEmailData> account, const QString& quoteRefused,
                  const QString& retype)
{
    auto load = [=]
    {
        edit->clear();
        edit->setPlaceholderText(account.Working().SMTPPwd[0] != '\0'
                                     ? CSystemOptionWidget::tr("(stored, type to replace)")
                                     : QString());
    };
    auto store = [=]
    {
        if (!edit->text().isEmpty())
            CopyText(account.Working().SMTPPwd, edit->text().toUtf8());
    };
    auto check = [=]
    {
        if (edit->text().contains(QLatin1Char('\'')))
            return quoteRefused;
        const bool storedFollows = edit->text().isEmpty() && account.Loaded().SMTPPwd[0] != '\0' &&
                                   AccountMoved(account.Working(), account.Loaded());
        return storedFollows ? retype : QString();
    };
    return {edit, QString(), load, store, check, Kit::WatchSignal(edit, &QLineEdit::textChanged)};
}

std::function<QString(const QString&)> RefuseQuote(const QString& reason)
{
    return [reason](const QString& text) { return qDizid::IsInputValid(text) ? QString() : reason; };
}

QString InfoText(const QString& first, const QString& second)
{
    const QString paragraph = QStringLiteral("<p style=\"margin-top:%1px; margin-bottom:%2px; "
                                             "font-family:'Arial'; font-size:13pt; font-weight:400; "
                                             "color:#467735;\">%3</p>");
    QString body =
        paragraph.arg(0).arg(second.isEmpty() ? 0 : 6).arg((first + QLatin1Char(' ')).toHtmlEscaped());
    if (!second.isEmpty())
        body += paragraph.arg(6).arg(6).arg(second.toHtmlEscaped());
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                          "\"http://www.w3.org/TR/REC-html40/strict.dtd\">"
                          "<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
                          "<body style=\"font-family:'Arial'; font-size:9pt;\">%1</body></html>")
        .arg(body);
}

// Whether an account differs from the empty one that Clear() leaves.
bool HoldsAccount(const tagEmailData& data)
{
    return data.SMTPAddr[0] != '\0' || data.SMTPUserName[0] != '\0' || data.SMTPPwd[0] != '\0' ||
           data.EmailFrom[0] != '\0' || data.EmailTo[0] != '\0' || data.IsSSL ||
           data.SMTPPort != Dizid::CEmailCfg::s_nDefaultPort;
}
} // namespace

CSystemOptionWidget::tagEffects& CSystemOptionWidget::Effects()
{
    static tagEffects effects;
    return effects;
}

CSystemOptionWidget::CSystemOptionWidget(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CSystemOptionWidget>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetTitle(tr("System Option"));
    SetCloseBtnBehavior(false);
    SetupControls();
    ConnectControls();
    m_pUi->m_pChkAutoStart->hide();
    m_pUi->label_3->hide();
    m_pUi->m_pRankBtnPicQuality->hide();
    m_pSystem =
        &m_records.Add<tagSystemParamData>({s_nSystemRecord, s_nSystemRecord, 0, tr("General")}).Copy();
    m_pAccount = &m_records.Add<tagEmailData>({s_nAccountRecord, s_nAccountRecord, 0, tr("Email")}).Copy();
    BuildFields();
    LoadRecords();
    const bool permitted = Permitted(s_nLocalSettingsPermission);
    OnClickSytemOption(GeneralPage);
    m_pUi->m_pSaveBtn->setEnabled(permitted);
    m_pUi->m_pDefaultBtn->setEnabled(permitted);
    setFixedSize(800, 600);
    FillInformation();
    m_pUi->m_pChkEnableToolbar->hide();
    m_pUi->label_2->hide();
    m_pUi->m_pCmbTvwallCycleTime->hide();
}

CSystemOptionWidget::~CSystemOptionWidget() = default;

void CSystemOptionWidget::SetupControls()
{
    m_pUi->m_pEditSmtpServer->setValidator(new CRegExpValidator(32, this));
    m_pUi->m_pEditSmtpPort->setValidator(new CIntValidator(1, 65535, this));
    m_pUi->m_pEditUserName->setValidator(new CRegExpValidator(32, this));
    m_pUi->m_pEditPassword->setValidator(new CRegExpValidator(32, this));
    m_pUi->m_pEditEmailFrom->setValidator(new CRegExpValidator(48, this));
    m_pUi->m_pEditEmailTo->setValidator(new CRegExpValidator(48, this));
    m_pUi->m_pCmbTvwallCycleTime->addItems(
        {tr("5s"), tr("10s"), tr("20s"), tr("30s"), tr("1m"), tr("2m"), tr("3m"), tr("5m")});
    m_pUi->m_pCmbLogRemainTime->addItems({tr("A Week"), tr("Hafe A Month"), tr("A Month")});
    m_pUi->m_pCmbDisplayScale->addItems({tr("Full Screen"), QStringLiteral("4:3"), QStringLiteral("16:9")});
    m_pUi->m_pCmbInstantPlaybackTime->addItems({tr("3m"), tr("5m"), tr("10m")});
    m_pUi->m_pLabelCOMJoystick->hide();
    m_pUi->m_pCmbCOMJoystick->hide();
    for (CPathComboBox* sound : {m_pUi->m_pCmbMotionSound, m_pUi->m_pCmbVideoAbnormalSound,
                                 m_pUi->m_pCmbAlarmInputSound, m_pUi->m_pCmbDveAbnormalSound})
    {
        sound->SetPathTitle(tr("Open Audio File"));
        sound->SetFilter(tr("Audio Files") + QStringLiteral(" (*.wav)"));
    }
}

void CSystemOptionWidget::ConnectControls()
{
    connect(m_pUi->m_pListWidget, &QListWidget::currentRowChanged, this,
            &CSystemOptionWidget::OnClickSytemOption);
    connect(m_pUi->m_pSaveBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnSave);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CSystemOptionWidget::OnClose);
    connect(m_pUi->m_pDefaultBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnDefault);
    connect(m_pUi->pBtnMotion, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnMotionClicked);
    connect(m_pUi->pBtnVideo, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnVideoClicked);
    connect(m_pUi->pBtnAlarm, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnAlarmClicked);
    connect(m_pUi->pBtnDevice, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnDeviceClicked);
    connect(m_pUi->pTestEmailBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnTestEmailClicked);
    connect(m_pUi->m_pChkAutoSyncTime, &QCheckBox::clicked, this, &CSystemOptionWidget::OnChkAutoSyncTime);
    connect(this, &CSystemOptionWidget::SignalDisplayScaleChanged, this,
            &CSystemOptionWidget::OnDisplayScaleChanged);
    ConnectDisplayScaleReceivers();
}

void CSystemOptionWidget::ConnectDisplayScaleReceivers()
{
    CViewStoregeManager& pages = *Dizid::CSingleton<CViewStoregeManager>::Instance();
    for (int type : s_displayScalePages)
    {
        CBaseFrame* page = pages.GetViewByType(type);
        // A page that is not built yet, or has no such slot, is skipped.
        if (page != nullptr && page->metaObject()->indexOfSlot("OnDisplayScaleChanged()") >= 0)
            connect(this, SIGNAL(SignalDisplayScaleChanged()), page, SLOT(OnDisplayScaleChanged()));
    }
}

void CSystemOptionWidget::FillInformation()
{
    m_pUi->m_pGeneralInfoLabel->setText(
        InfoText(tr("Configure general settings of Dizid"), tr("(Log expired time, image quality, etc.).")));
    m_pUi->m_pFileInfoLabel->setText(
        InfoText(tr("Configure the saving path for record files, captured images,"),
                 tr("remote configuration files, etc.")));
    m_pUi->m_pAlarmSoundInfoLabel->setText(
        InfoText(tr("Configure alarm sound for motion detection, video abnormal,"),
                 tr("alarm input and device abnormal.")));
    m_pUi->m_pEmailInfoLabel->setText(
        InfoText(tr("Configure Email sending/receiving parameters."), QString()));
}

void CSystemOptionWidget::BuildFields()
{
    const CRecordRef<tagSystemParamData> system(*m_pSystem);
    const CRecordRef<tagEmailData> account(*m_pAccount);
    auto& ui = *m_pUi;
    const QString quoteInAddress = tr("Address cannot contain the following symbol (').");
    const tagField rows[] = {
        NearestChoice(ui.m_pCmbTvwallCycleTime, system, &tagSystemParamData::TVWallCycleTime,
                      Values::TVWallTimes(), tr("TV wall cycle time")),
        NearestChoice(ui.m_pCmbLogRemainTime, system, &tagSystemParamData::LogRetentionTime,
                      Values::LogRemainDays(), tr("Log retention time")),
        Kit::Combo(ui.m_pCmbDisplayScale, system, &tagSystemParamData::DisplayScale, {0, 1, 2},
                   tr("Display scale")),
        NearestChoice(ui.m_pCmbInstantPlaybackTime, system, &tagSystemParamData::InstantPlaybackTime,
                      Values::InstantPlaybackTimes(), tr("Instant playback time")),
        Performance(ui.m_pRankBtnNetworkPerformance, system, &tagSystemParamData::NetworkPerformance,
                    tr("Network performance")),
        Performance(ui.m_pRankBtnPlayPerformance, system, &tagSystemParamData::PlayPerformance,
                    tr("Play performance")),
        Kit::Check(ui.m_pChkEnableToolbar, system, &tagSystemParamData::IsEnableToolBar, tr("Toolbar")),
        Kit::Check(ui.m_pChkAutoStart, system, &tagSystemParamData::IsAutoStart, tr("Auto start")),
        Kit::Check(ui.m_pChkAutoLogin, system, &tagSystemParamData::IsAutoLogin, tr("Auto login")),
        Kit::Check(ui.m_pChkPlaybackPriority, system, &tagSystemParamData::PlaybackPriority,
                   tr("Playback priority")),
        Kit::Check(ui.m_pChkResumePreview, system, &tagSystemParamData::IsResumePreview,
                   tr("Resume preview")),
        Kit::Check(ui.m_pChkAutoSyncTime, system, &tagSystemParamData::IsAutoSyncTime, tr("Auto time sync")),
        SyncTime(ui.m_pEditSyncTime, ui.m_pChkAutoSyncTime, system),
        Folder(ui.m_pCmbVideoSavePath, system, &tagSystemParamData::VideoFile, tr("Video files")),
        Folder(ui.m_pCmbPicSavePath, system, &tagSystemParamData::CaptureFile, tr("Picture files")),
        Folder(ui.m_pCmbConfigFileSavePath, system, &tagSystemParamData::DeviceConfigFile,
               tr("Configuration files")),
        Sound(ui.m_pCmbMotionSound, system, &tagSystemParamData::MotionSoundFile, tr("Motion sound")),
        Sound(ui.m_pCmbVideoAbnormalSound, system, &tagSystemParamData::VideoAbnormalSoundFile,
              tr("Video exception sound")),
        Sound(ui.m_pCmbAlarmInputSound, system, &tagSystemParamData::AlarmInputSoundFile,
              tr("Alarm input sound")),
        Sound(ui.m_pCmbDveAbnormalSound, system, &tagSystemParamData::DeviceAbnormalSoundFile,
              tr("Device exception sound")),
        // The e-mail checks in the order the page has always made them: the port first.  E-mail
        // texts are kept as UTF-8 whatever the locale: nothing typed is lost on the way.
        Kit::Number(ui.m_pEditSmtpPort, account, &tagEmailData::SMTPPort, tr("SMTP port"), 1, 65535,
                    tr("SMTP port No. ranges from 1 to 65535.")),
        Kit::Text(ui.m_pEditSmtpServer, account, &tagEmailData::SMTPAddr, tr("SMTP server"),
                  RefuseQuote(tr("SMTP cannot contain the following symbol (')."))),
        Kit::Text(ui.m_pEditUserName, account, &tagEmailData::SMTPUserName, tr("User name"),
                  RefuseQuote(tr("Name cannot contain the following symbol (')."))),
        Password(ui.m_pEditPassword, account, tr("Password contain the following symbol (')."),
                 tr("The SMTP server, port or user name changed, please enter the password again.")),
        Kit::Text(ui.m_pEditEmailFrom, account, &tagEmailData::EmailFrom, tr("Sender"),
                  RefuseQuote(quoteInAddress)),
        Kit::Text(ui.m_pEditEmailTo, account, &tagEmailData::EmailTo, tr("Receiver"),
                  RefuseQuote(quoteInAddress)),
        Kit::Check(ui.m_pSslCbox, account, &tagEmailData::IsSSL, tr("SSL")),
    };
    for (const tagField& row : rows)
        m_fields.Add(row);
}
void CSystemOptionWidget::LoadRecords()
{
    const tagSystemParamData system = Settings().GetData();
    const tagEmailData account = Account().GetData();
    m_pSystem->SetLoaded(&system, sizeof(system));
    m_pAccount->SetLoaded(&account, sizeof(account));
    m_fields.Load();
}

void CSystemOptionWidget::OnShowSystemOption(int page)
{
    m_pUi->m_pListWidget->setCurrentRow(page);
}

void CSystemOptionWidget::OnClickSytemOption(int page)
{
    const bool permitted = Permitted(Dizid::Right::LocalParameters);
    if (m_pUi->m_pStackedWidget->currentIndex() != page)
        m_pUi->m_pStackedWidget->setCurrentIndex(page);
    QWidget* shown = m_pUi->m_pStackedWidget->widget(page);
    if (shown == nullptr)
        return;
    if (page != EmailPage)
    {
        shown->setEnabled(permitted);
        return;
    }
    for (QWidget* child : shown->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(permitted);
    m_pUi->pTestEmailBtn->setEnabled(Permitted(Dizid::Right::SendEmail));
    m_pUi->m_pEditSmtpServer->setFocus();
}

bool CSystemOptionWidget::IsChanged()
{
    m_fields.Store();
    return m_records.IsDirty();
}

void CSystemOptionWidget::RefuseField(const tagInvalidField& invalid)
{
    QStackedWidget* pages = m_pUi->m_pStackedWidget;
    for (int page = 0; page < pages->count(); ++page)
    {
        if (pages->widget(page)->isAncestorOf(invalid.widget))
            m_pUi->m_pListWidget->setCurrentRow(page);
    }
    invalid.widget->setFocus();
    CToolTip::showText(invalid.widget->mapToGlobal(QPoint(0, 0)), invalid.reason, invalid.widget);
}

void CSystemOptionWidget::ConfirmFolders()
{
    tagSystemParamData& working = m_pSystem->Working<tagSystemParamData>();
    const tagSystemParamData& loaded = m_pSystem->Loaded<tagSystemParamData>();
    struct tagFolder
    {
        CPathComboBox* field;
        char* path;
        const char* loadedPath;
        int (*spaceCheck)(const QString&);
        QString shortOfSpace;
        bool refused;
    } folders[] = {
        {m_pUi->m_pCmbVideoSavePath, working.VideoFile, loaded.VideoFile, CheckVedioSpace,
         tr("Video files directory space is not enough."), false},
        {m_pUi->m_pCmbPicSavePath, working.CaptureFile, loaded.CaptureFile, CheckSnapshotSpace,
         tr("Picture files directory space is not enough."), false},
    };
    QString message;
    for (tagFolder& folder : folders)
    {
        folder.refused = std::strcmp(folder.path, folder.loadedPath) != 0 &&
                         folder.spaceCheck(folder.field->currentText()) != 0;
        if (folder.refused)
            message += folder.shortOfSpace + QLatin1Char(' ');
    }
    if (message.isEmpty())
        return;
    message += tr("Do you still want to save the path(s)?");
    if (CWarningDlg::CheckMessageInfo(tr("Information"), message, this) == 1)
        return;
    // Declined: the refused folders stay as they were.
    for (const tagFolder& folder : folders)
    {
        if (!folder.refused)
            continue;
        std::memcpy(folder.path, folder.loadedPath, sizeof(working.VideoFile));
        ShowPath(folder.field, FromLocal(folder.loadedPath), QFileDialog::Directory);
    }
}

bool CSystemOptionWidget::OnSave()
{
    if (const std::optional<tagInvalidField> invalid = m_fields.FirstInvalid())
    {
        RefuseField(*invalid);
        return false;
    }
    ConfirmFolders();
    const tagSavedChanges changes = ChangesToSave();
    // The settings objects take the records only once the database holds them.
    const tagSaveReport report = m_records.Write(
        [](const tagRecordKey& key, const void* bytes, size_t)
        {
            const bool saved = key.setCommand == s_nSystemRecord
                                   ? Settings().SaveRecord(*static_cast<const tagSystemParamData*>(bytes))
                                   : Account().SaveRecord(*static_cast<const tagEmailData*>(bytes));
            return tagCallResult{saved, saved ? 0u : 1u};
        },
        CRecordSet::OnFailure::GoOn, {[] { return false; }, [](int, int) {}});
    m_records.CommitWritten(report);
    if (!report.written.empty() && report.written.front().setCommand == s_nSystemRecord)
        ApplyImmediateEffects(changes);
    if (!report.Succeeded())
    {
        // The dialog keeps the user's values; the user may try again.
        qDizid::NoticeWithEvent(tr("Save failed, the settings could not be written to the database."), this);
        return false;
    }
    if (m_pUi->m_pEditPassword->text().size() > 0)
        m_pUi->m_pEditPassword->clear();
    if (report.written.empty())
    {
        if (!m_bClosing)
            qDizid::NoticeToast(tr("Save successful."), this);
        return true;
    }
    Announce(tr("Save successful."), changes);
    return true;
}

CSystemOptionWidget::tagSavedChanges CSystemOptionWidget::Differences(const tagSystemParamData& after,
                                                                      const tagSystemParamData& before)
{
    tagSavedChanges changes;
    changes.video = std::strcmp(after.VideoFile, before.VideoFile) != 0;
    changes.play = after.PlayPerformance != before.PlayPerformance;
    changes.network = after.NetworkPerformance != before.NetworkPerformance;
    changes.autoSync = after.IsAutoSyncTime != before.IsAutoSyncTime;
    changes.displayScale = after.DisplayScale != before.DisplayScale;
    return changes;
}

CSystemOptionWidget::tagSavedChanges CSystemOptionWidget::ChangesToSave() const
{
    return Differences(m_pSystem->Working<tagSystemParamData>(), m_pSystem->Loaded<tagSystemParamData>());
}

void CSystemOptionWidget::ApplyImmediateEffects(const tagSavedChanges& changes)
{
    const tagSystemParamData stored = Settings().GetData();
    if (changes.network)
        SetConnectTime(stored.NetworkPerformance);
    if (changes.autoSync)
        SwitchSyncTime(stored.IsAutoSyncTime);
    if (changes.displayScale)
        emit SignalDisplayScaleChanged();
}

void CSystemOptionWidget::Announce(const QString& head, const tagSavedChanges& changes)
{
    QString text = head;
    if (changes.video)
        text += tr("The video file path modified, please reboot the client.");
    if (changes.play)
        text += tr("The CPU performance modified, please replay the videos.");
    if (changes.network)
        text += tr("The network performance modified, please re-preview.");
    qDizid::TitleCore::AddOperationLog(s_nSettingsLog, tr("Local Parameters Settings"));
    if (!m_bClosing)
        qDizid::NoticeToast(text, this);
}

void CSystemOptionWidget::OnDefault()
{
    Dizid::CSystemCfg& settings = Settings();
    const tagSystemParamData before = settings.GetData();
    const bool hadAccount = HoldsAccount(Account().GetData());
    tagSavedChanges changes;
    bool reset = false;
    bool refused = false;
    if (!settings.IsDefault() || settings.IsModified())
    {
        reset = settings.ResetDefault();
        refused = !reset;
        changes = Differences(settings.GetData(), before);
    }
    const bool accountCleared = Account().Clear();
    refused = refused || (hadAccount && !accountCleared);
    const bool cleared = accountCleared && hadAccount;
    // The records take the stored data; the controls stored over them tell whether they showed
    // something else.
    const tagSystemParamData system = settings.GetData();
    const tagEmailData account = Account().GetData();
    m_pSystem->SetLoaded(&system, sizeof(system));
    m_pAccount->SetLoaded(&account, sizeof(account));
    const bool controlsDiffer = IsChanged();
    m_records.RevertAll();
    if (refused)
    {
        // The controls show what the database holds; only what was reset takes effect and is
        // logged, and nothing is announced as restored.
        m_fields.Load();
        ApplyImmediateEffects(changes);
        if (reset)
            qDizid::TitleCore::AddOperationLog(s_nSettingsLog, tr("Local Parameters Settings"));
        qDizid::NoticeWithEvent(
            tr("Restore failed, the default configuration could not be written to the database."), this);
        return;
    }
    // Stored data that changed takes effect and is logged even when the controls happened to
    // show the factory values already.
    if (!reset && !cleared && !controlsDiffer)
        return;
    m_fields.Load();
    ApplyImmediateEffects(changes);
    Announce(tr("System configuration restore the default configuration."), changes);
}

void CSystemOptionWidget::OnClose()
{
    m_bClosing = true;
    if (IsChanged() &&
        CWarningDlg::CheckMessageInfo(tr("Information"),
                                      tr("Do you want to save the modified system settings?"), this) == 1 &&
        !OnSave())
    {
        // The confirmed save was refused: the dialog stays open with the user's values.
        m_bClosing = false;
        return;
    }
    close();
}

bool CSystemOptionWidget::IsClose()
{
    if (!IsChanged())
        return true;
    if (CWarningDlg::CheckMessageInfo(tr("Information"),
                                      tr("System settings modified, do you want to save now?"), this) != 1)
        return false;
    return OnSave();
}

void CSystemOptionWidget::OnChkAutoSyncTime()
{
    m_pUi->m_pEditSyncTime->setEnabled(m_pUi->m_pChkAutoSyncTime->isChecked());
}

void CSystemOptionWidget::OnDisplayScaleChanged()
{
    CViewStoregeManager& pages = *Dizid::CSingleton<CViewStoregeManager>::Instance();
    CMainViewAccess* mainViews = pages.GetMainViewAccess();
    if (mainViews == nullptr)
        return;
    for (int type : s_mainViewPages)
    {
        CBaseFrame* page = mainViews->GetMainView(type);
        if (page != nullptr && page->metaObject()->indexOfSlot("OnDisplayScaleChanged()") >= 0)
            QMetaObject::invokeMethod(page, "OnDisplayScaleChanged");
    }
}

void CSystemOptionWidget::SetConnectTime(int networkPerformance)
{
    const unsigned int milliseconds = Values::ConnectTimeoutMs(networkPerformance);
    if (Effects().setConnectTime)
        Effects().setConnectTime(milliseconds);
    else
        DEZ_SetConnectTime(milliseconds, 0);
}

void CSystemOptionWidget::SwitchSyncTime(bool on)
{
    if (Effects().switchSyncTime)
        return Effects().switchSyncTime(on);
    Dizid::CSyncTimeMgr& sync = *Dizid::CSingleton<Dizid::CSyncTimeMgr>::Instance();
    if (on)
        sync.StartSyncTime();
    else
        sync.StopSyncTime();
}

void CSystemOptionWidget::PlaySound(CPathComboBox* field)
{
    const QString path = qDizid::GetTargetPathFile(field->currentText());
    if (field->currentText().isEmpty() || !QFileInfo(path).isFile())
    {
        qDizid::NoticeWithEvent(
            tr("Local Parameters Settings") + QLatin1Char(' ') + tr("File does not exist."), this);
        return;
    }
    if (Effects().playSound)
        return Effects().playSound(path);
    // One effect per dialog: a new preview replaces the one playing.  Without a sound device the
    // effect ends in its error state and nothing is heard.
    if (m_pSound == nullptr)
        m_pSound = new QSoundEffect(this);
    m_pSound->stop();
    m_pSound->setSource(QUrl::fromLocalFile(path));
    m_pSound->play();
}

void CSystemOptionWidget::OnBtnMotionClicked()
{
    PlaySound(m_pUi->m_pCmbMotionSound);
}

void CSystemOptionWidget::OnBtnVideoClicked()
{
    PlaySound(m_pUi->m_pCmbVideoAbnormalSound);
}

void CSystemOptionWidget::OnBtnAlarmClicked()
{
    PlaySound(m_pUi->m_pCmbAlarmInputSound);
}

void CSystemOptionWidget::OnBtnDeviceClicked()
{
    PlaySound(m_pUi->m_pCmbDveAbnormalSound);
}

bool CSystemOptionWidget::CheckTestMailFields()
{
    // The checks of Save first, then what a mail cannot go without (Save takes them empty: an
    // account may be cleared).
    std::optional<tagInvalidField> invalid = m_fields.FirstInvalid();
    const struct
    {
        QLineEdit* edit;
        QString reason;
    } required[] = {
        {m_pUi->m_pEditSmtpServer, tr("The SMTP server cannot be empty.")},
        {m_pUi->m_pEditEmailFrom, tr("The sender cannot be empty.")},
        {m_pUi->m_pEditEmailTo, tr("The receiver cannot be empty.")},
    };
    for (const auto& field : required)
    {
        if (!invalid && field.edit->text().trimmed().isEmpty())
            invalid = tagInvalidField{field.edit, QString(), field.reason};
    }
    if (invalid)
        RefuseField(*invalid);
    return !invalid;
}

void CSystemOptionWidget::OnBtnTestEmailClicked()
{
    if (!CheckTestMailFields())
        return;
    // The account as typed (the checks stored it); an empty password field stands for the
    // stored password, which the checks let through only for the account it was stored for.
    const tagEmailData account = m_pAccount->Working<tagEmailData>();
    const QString subject = tr("Email Test");
    const QString body = tr("Email test send successful.");
    m_pUi->pTestEmailBtn->setEnabled(false);
    // A server that never answers keeps the test for the whole connect time-out: say it is trying.
    m_pUi->m_pEmailInfoLabel->setText(
        InfoText(tr("Configure Email sending/receiving parameters."),
                 tr("Sending the test email through %1 ...").arg(FromLocal(account.SMTPAddr))));
    QPointer<CSystemOptionWidget> self(this);
    // The SMTP exchange may take the whole transfer time-out: it never holds the UI thread.
    CHandOver::Start(
        *QThreadPool::globalInstance(),
        [account, subject, body, self]
        {
            int failure = 0;
            const int outcome = qDizid::SendMailWithAccount(account, subject, body, {}, &failure);
            CHandOver::Post(QCoreApplication::instance(),
                            [outcome, failure, self]
                            {
                                if (self == nullptr)
                                    return;
                                self->m_pUi->pTestEmailBtn->setEnabled(Permitted(Dizid::Right::SendEmail));
                                self->m_pUi->m_pEmailInfoLabel->setText(
                                    InfoText(tr("Configure Email sending/receiving parameters."), QString()));
                                if (outcome == qDizid::MailSent)
                                    qDizid::NoticeToast(tr("Email test send successful."), self);
                                else if (outcome == qDizid::MailAddressTooLong)
                                    qDizid::ShowMailFailure(outcome, failure, self);
                                else
                                    qDizid::NoticeWithEvent(tr("Local Parameters Settings") +
                                                                QLatin1Char(' ') +
                                                                qDizid::MailFailureText(outcome, failure),
                                                            self);
                                emit self->SignalTestEmailFinished(outcome == qDizid::MailSent);
                            });
        });
}

void CSystemOptionWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
