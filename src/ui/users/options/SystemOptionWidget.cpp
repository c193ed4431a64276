#include "ui/users/options/SystemOptionWidget.h"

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

unsigned int EmailModule()
{
    return Dizid::CErrorMgr::CreateModuleCode(Dizid::CErrorMgr::MainEmail, Dizid::CErrorMgr::SubOwn);
}

QString FromLocal(const char* bytes)
{
    return qDizid::ConvertToUnicode(bytes, false);
}

std::string ToLocal(const QString& text)
{
    return qDizid::ConvertFromUnicodeQString(text, false);
}

// E-mail texts are kept as UTF-8 whatever the locale: nothing typed is lost on the way.
QString FromUtf8(const char* bytes)
{
    return QString::fromUtf8(bytes);
}

void FillCombo(QComboBox* combo, const QStringList& texts, const std::vector<uint32_t>& values,
               uint32_t stored)
{
    combo->clear();
    for (int i = 0; i < texts.size(); ++i)
        combo->addItem(texts[i], values.empty() ? QVariant() : QVariant(values[size_t(i)]));
    combo->setCurrentIndex(values.empty() ? int(stored) : Values::NearestIndex(values, stored));
}

void ShowPath(CPathComboBox* field, const QString& path, QFileDialog::FileMode mode)
{
    field->clear();
    field->addItem(path);
    field->SetFileMode(mode);
}

bool RankDiffers(const CRankButton* rank, int stored)
{
    const int value = Values::PerformanceFromRank(rank->GetRank());
    return value >= 0 && value != stored;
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

QString SyncTimeText(const QTimeEdit* edit)
{
    return edit->time().toString(Qt::TextDate).left(8);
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
    LoadSystemCfg();
    LoadEmailCfg();
    const bool permitted = Permitted(Dizid::Right::LocalParameters);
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

void CSystemOptionWidget::LoadSystemCfg()
{
    const tagSystemParamData data = Settings().GetData();
    FillCombo(m_pUi->m_pCmbTvwallCycleTime,
              {tr("5s"), tr("10s"), tr("20s"), tr("30s"), tr("1m"), tr("2m"), tr("3m"), tr("5m")},
              Values::TVWallTimes(), data.TVWallCycleTime);
    FillCombo(m_pUi->m_pCmbLogRemainTime, {tr("A Week"), tr("Hafe A Month"), tr("A Month")},
              Values::LogRemainDays(), data.LogRetentionTime);
    FillCombo(m_pUi->m_pCmbDisplayScale, {tr("Full Screen"), QStringLiteral("4:3"), QStringLiteral("16:9")},
              {}, uint32_t(data.DisplayScale));
    FillCombo(m_pUi->m_pCmbInstantPlaybackTime, {tr("3m"), tr("5m"), tr("10m")},
              Values::InstantPlaybackTimes(), data.InstantPlaybackTime);
    m_pUi->m_pLabelCOMJoystick->hide();
    m_pUi->m_pCmbCOMJoystick->hide();
    if (const unsigned rank = Values::RankFromPerformance(data.NetworkPerformance))
        m_pUi->m_pRankBtnNetworkPerformance->SetRank(rank);
    if (const unsigned rank = Values::RankFromPerformance(data.PlayPerformance))
        m_pUi->m_pRankBtnPlayPerformance->SetRank(rank);
    m_pUi->m_pChkEnableToolbar->setChecked(data.IsEnableToolBar);
    m_pUi->m_pChkAutoStart->setChecked(data.IsAutoStart);
    m_pUi->m_pChkAutoLogin->setChecked(data.IsAutoLogin);
    m_pUi->m_pChkPlaybackPriority->setChecked(data.PlaybackPriority == 1);
    m_pUi->m_pChkResumePreview->setChecked(data.IsResumePreview);
    m_pUi->m_pChkAutoSyncTime->setChecked(data.IsAutoSyncTime);
    m_pUi->m_pEditSyncTime->setTime(QTime::fromString(QString::fromLatin1(data.SyncTime), Qt::TextDate));
    m_pUi->m_pEditSyncTime->setEnabled(data.IsAutoSyncTime);
    ShowPath(m_pUi->m_pCmbVideoSavePath, FromLocal(data.VideoFile), QFileDialog::Directory);
    ShowPath(m_pUi->m_pCmbPicSavePath, FromLocal(data.CaptureFile), QFileDialog::Directory);
    ShowPath(m_pUi->m_pCmbConfigFileSavePath, FromLocal(data.DeviceConfigFile), QFileDialog::Directory);
    const std::pair<CPathComboBox*, const char*> sounds[] = {
        {m_pUi->m_pCmbMotionSound, data.MotionSoundFile},
        {m_pUi->m_pCmbVideoAbnormalSound, data.VideoAbnormalSoundFile},
        {m_pUi->m_pCmbAlarmInputSound, data.AlarmInputSoundFile},
        {m_pUi->m_pCmbDveAbnormalSound, data.DeviceAbnormalSoundFile}};
    for (const auto& [field, path] : sounds)
    {
        ShowPath(field, FromLocal(path), QFileDialog::ExistingFile);
        field->SetPathTitle(tr("Open Audio File"));
        field->SetFilter(tr("Audio Files") + QStringLiteral(" (*.wav)"));
    }
}

void CSystemOptionWidget::LoadEmailCfg()
{
    const tagEmailData data = Account().GetData();
    m_pUi->m_pEditSmtpServer->setText(FromUtf8(data.SMTPAddr));
    m_pUi->m_pEditSmtpPort->setText(QString::number(data.SMTPPort));
    m_pUi->m_pEditUserName->setText(FromUtf8(data.SMTPUserName));
    // The stored password is never shown; an empty field keeps it.
    m_pUi->m_pEditPassword->clear();
    m_pUi->m_pEditPassword->setPlaceholderText(data.SMTPPwd[0] != '\0' ? tr("(stored, type to replace)")
                                                                       : QString());
    m_pUi->m_pEditEmailFrom->setText(FromUtf8(data.EmailFrom));
    m_pUi->m_pEditEmailTo->setText(FromUtf8(data.EmailTo));
    m_pUi->m_pSslCbox->setChecked(data.IsSSL);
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

bool CSystemOptionWidget::IsSystemChanged() const
{
    const tagSystemParamData data = Settings().GetData();
    const auto& ui = *m_pUi;
    if (ui.m_pCmbTvwallCycleTime->currentData().toUInt() != data.TVWallCycleTime ||
        Values::ValueAt(Values::LogRemainDays(), ui.m_pCmbLogRemainTime->currentIndex()) !=
            data.LogRetentionTime ||
        ui.m_pCmbDisplayScale->currentIndex() != int(data.DisplayScale) ||
        ui.m_pCmbInstantPlaybackTime->currentData().toUInt() != data.InstantPlaybackTime ||
        RankDiffers(ui.m_pRankBtnNetworkPerformance, data.NetworkPerformance) ||
        RankDiffers(ui.m_pRankBtnPlayPerformance, data.PlayPerformance))
        return true;
    if (ui.m_pChkEnableToolbar->isChecked() != data.IsEnableToolBar ||
        ui.m_pChkAutoStart->isChecked() != data.IsAutoStart ||
        ui.m_pChkAutoLogin->isChecked() != data.IsAutoLogin ||
        int(ui.m_pChkPlaybackPriority->isChecked()) != int(data.PlaybackPriority) ||
        ui.m_pChkResumePreview->isChecked() != data.IsResumePreview ||
        ui.m_pChkAutoSyncTime->isChecked() != data.IsAutoSyncTime)
        return true;
    if (data.IsAutoSyncTime && SyncTimeText(ui.m_pEditSyncTime) != QString::fromLatin1(data.SyncTime))
        return true;
    const std::pair<const CPathComboBox*, const char*> paths[] = {
        {ui.m_pCmbVideoSavePath, data.VideoFile},
        {ui.m_pCmbPicSavePath, data.CaptureFile},
        {ui.m_pCmbConfigFileSavePath, data.DeviceConfigFile},
        {ui.m_pCmbMotionSound, data.MotionSoundFile},
        {ui.m_pCmbVideoAbnormalSound, data.VideoAbnormalSoundFile},
        {ui.m_pCmbAlarmInputSound, data.AlarmInputSoundFile},
        {ui.m_pCmbDveAbnormalSound, data.DeviceAbnormalSoundFile}};
    for (const auto& [field, stored] : paths)
    {
        if (ToLocal(field->currentText()).substr(0, 256) != std::string(stored))
            return true;
    }
    return false;
}

bool CSystemOptionWidget::IsEmailChanged() const
{
    const tagEmailData data = Account().GetData();
    const auto& ui = *m_pUi;
    return ui.m_pEditSmtpServer->text() != FromUtf8(data.SMTPAddr) ||
           ui.m_pEditSmtpPort->text().toUInt() != data.SMTPPort ||
           ui.m_pEditUserName->text() != FromUtf8(data.SMTPUserName) ||
           !ui.m_pEditPassword->text().isEmpty() || ui.m_pEditEmailFrom->text() != FromUtf8(data.EmailFrom) ||
           ui.m_pEditEmailTo->text() != FromUtf8(data.EmailTo) || ui.m_pSslCbox->isChecked() != data.IsSSL;
}

bool CSystemOptionWidget::IsChanged() const
{
    // Changes whose write failed are still pending in the settings objects: they count too.
    return IsSystemChanged() || IsEmailChanged() || Settings().IsModified() || Account().IsModified();
}

void CSystemOptionWidget::RefuseOnEmailPage(QWidget* field, const QString& tip)
{
    m_pUi->m_pListWidget->setCurrentRow(EmailPage);
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), tip, field);
}

bool CSystemOptionWidget::CheckPort()
{
    if (m_pUi->m_pEditSmtpPort->text().toInt() != 0)
        return true;
    RefuseOnEmailPage(m_pUi->m_pEditSmtpPort, tr("SMTP port No. ranges from 1 to 65535."));
    return false;
}

bool CSystemOptionWidget::IsInputWright()
{
    const QString quote = QStringLiteral("'");
    const std::pair<QLineEdit*, QString> checks[] = {
        {m_pUi->m_pEditSmtpServer, tr("SMTP cannot contain the following symbol (').")},
        {m_pUi->m_pEditUserName, tr("Name cannot contain the following symbol (').")},
        {m_pUi->m_pEditPassword, tr("Password contain the following symbol (').")},
        {m_pUi->m_pEditEmailFrom, tr("Address cannot contain the following symbol (').")},
        {m_pUi->m_pEditEmailTo, tr("Address cannot contain the following symbol (').")}};
    for (const auto& [field, tip] : checks)
    {
        const QString text = field->text();
        const bool refused =
            field == m_pUi->m_pEditPassword ? text.contains(quote) : !qDizid::IsInputValid(text);
        if (refused)
        {
            RefuseOnEmailPage(field, tip);
            return false;
        }
    }
    return true;
}

void CSystemOptionWidget::StoreSystemValues(bool& displayScaleChanged, bool& autoSyncChanged)
{
    Dizid::CSystemCfg& settings = Settings();
    const tagSystemParamData stored = settings.GetData();
    const auto& ui = *m_pUi;
    settings.SetTVWallCycleTime(ui.m_pCmbTvwallCycleTime->currentData().toUInt());
    settings.SetLogRetentionTime(
        Values::ValueAt(Values::LogRemainDays(), ui.m_pCmbLogRemainTime->currentIndex()));
    displayScaleChanged = ui.m_pCmbDisplayScale->currentIndex() != int(stored.DisplayScale);
    if (displayScaleChanged)
        settings.SetDisplayScale(tagSystemParamData::DisplayScales(ui.m_pCmbDisplayScale->currentIndex()));
    settings.SetInstantPlaybackTime(ui.m_pCmbInstantPlaybackTime->currentData().toUInt());
    const int network = Values::PerformanceFromRank(ui.m_pRankBtnNetworkPerformance->GetRank());
    if (network >= 0)
        settings.SetNetworkPerformance(tagSystemParamData::PicQualityType(network));
    const int play = Values::PerformanceFromRank(ui.m_pRankBtnPlayPerformance->GetRank());
    if (play >= 0)
        settings.SetPlayPerformance(tagSystemParamData::PicQualityType(play));
    settings.SetIsEnableToolBar(ui.m_pChkEnableToolbar->isChecked());
    settings.SetIsAutoStart(ui.m_pChkAutoStart->isChecked());
    settings.SetIsAutoLogin(ui.m_pChkAutoLogin->isChecked());
    settings.SetPlaybackPriority(
        tagSystemParamData::PlaybackPriorities(ui.m_pChkPlaybackPriority->isChecked() ? 1 : 0));
    settings.SetIsResumePreview(ui.m_pChkResumePreview->isChecked());
    autoSyncChanged = ui.m_pChkAutoSyncTime->isChecked() != stored.IsAutoSyncTime;
    if (autoSyncChanged)
        settings.SetIsAutoSyncTime(ui.m_pChkAutoSyncTime->isChecked());
    if (ui.m_pChkAutoSyncTime->isChecked())
        settings.SetSyncTime(SyncTimeText(ui.m_pEditSyncTime).toStdString());
}

void CSystemOptionWidget::StoreFolders()
{
    Dizid::CSystemCfg& settings = Settings();
    const tagSystemParamData stored = settings.GetData();
    QString message;
    const QString video = m_pUi->m_pCmbVideoSavePath->currentText();
    const QString pictures = m_pUi->m_pCmbPicSavePath->currentText();
    bool videoRefused = false;
    bool picturesRefused = false;
    if (ToLocal(video) != stored.VideoFile)
    {
        videoRefused = CheckVedioSpace(video) != 0;
        if (videoRefused)
            message += tr("Video files directory space is not enough.") + QLatin1Char(' ');
        else
            settings.SetVideoFile(ToLocal(video));
    }
    if (ToLocal(pictures) != stored.CaptureFile)
    {
        picturesRefused = CheckSnapshotSpace(pictures) != 0;
        if (picturesRefused)
            message += tr("Picture files directory space is not enough.") + QLatin1Char(' ');
        else
            settings.SetCaptureFile(ToLocal(pictures));
    }
    if (!videoRefused && !picturesRefused)
        return;
    message += tr("Do you still want to save the path(s)?");
    const bool keep = CWarningDlg::CheckMessageInfo(tr("Information"), message, this) == 1;
    if (videoRefused && keep)
        settings.SetVideoFile(ToLocal(video));
    else if (videoRefused)
        ShowPath(m_pUi->m_pCmbVideoSavePath, FromLocal(stored.VideoFile), QFileDialog::Directory);
    if (picturesRefused && keep)
        settings.SetCaptureFile(ToLocal(pictures));
    else if (picturesRefused)
        ShowPath(m_pUi->m_pCmbPicSavePath, FromLocal(stored.CaptureFile), QFileDialog::Directory);
}

void CSystemOptionWidget::StoreEmailValues()
{
    Dizid::CEmailCfg& account = Account();
    account.SetSMTPAddr(m_pUi->m_pEditSmtpServer->text().toStdString());
    account.SetSMTPPort(static_cast<uint16_t>(m_pUi->m_pEditSmtpPort->text().toUInt()));
    account.SetSMTPUserName(m_pUi->m_pEditUserName->text().toStdString());
    if (!m_pUi->m_pEditPassword->text().isEmpty())
        account.SetSMTPPwd(m_pUi->m_pEditPassword->text().toStdString());
    account.SetEmailFrom(m_pUi->m_pEditEmailFrom->text().toStdString());
    account.SetEmailTo(m_pUi->m_pEditEmailTo->text().toStdString());
    account.SetSSL(m_pUi->m_pSslCbox->isChecked());
}

bool CSystemOptionWidget::OnSave()
{
    if (!CheckPort() || !IsInputWright())
        return false;
    bool displayScaleChanged = false;
    bool autoSyncChanged = false;
    StoreSystemValues(displayScaleChanged, autoSyncChanged);
    StoreFolders();
    Dizid::CSystemCfg& settings = Settings();
    settings.SetDeviceConfigFile(ToLocal(m_pUi->m_pCmbConfigFileSavePath->currentText()));
    settings.SetMotionSoundFile(ToLocal(m_pUi->m_pCmbMotionSound->currentText()));
    settings.SetVideoAbnormalSoundFile(ToLocal(m_pUi->m_pCmbVideoAbnormalSound->currentText()));
    settings.SetAlarmInputSoundFile(ToLocal(m_pUi->m_pCmbAlarmInputSound->currentText()));
    settings.SetDeviceAbnormalSoundFile(ToLocal(m_pUi->m_pCmbDveAbnormalSound->currentText()));
    const bool systemChanged = settings.IsModified();
    const bool videoChanged = settings.IsVideoFileChanged();
    const bool playChanged = settings.IsPlayPerformanceChanged();
    const bool networkChanged = settings.IsNetworkPerformanceChanged();
    const bool systemSaved = settings.Save();
    StoreEmailValues();
    const bool emailChanged = Account().IsModified();
    const bool emailSaved = Account().Save();
    if (!systemSaved || !emailSaved)
    {
        // The changes stay pending in memory; the user may try again.
        qDizid::NoticeWithEvent(tr("Save failed, the settings could not be written to the database."), this);
        return false;
    }
    if (m_pUi->m_pEditPassword->text().size() > 0)
        m_pUi->m_pEditPassword->clear();
    if (!systemChanged && !emailChanged)
    {
        if (!m_bClosing)
            qDizid::NoticeToast(tr("Save successful."), this);
        return true;
    }
    ApplySavedEffects(tr("Save successful."), videoChanged, playChanged, networkChanged);
    if (autoSyncChanged)
        SwitchSyncTime(m_pUi->m_pChkAutoSyncTime->isChecked());
    if (displayScaleChanged)
        emit SignalDisplayScaleChanged();
    return true;
}

void CSystemOptionWidget::ApplySavedEffects(const QString& head, bool videoChanged, bool playChanged,
                                            bool networkChanged)
{
    QString text = head;
    if (videoChanged)
        text += tr("The video file path modified, please reboot the client.");
    if (playChanged)
        text += tr("The CPU performance modified, please replay the videos.");
    if (networkChanged)
        text += tr("The network performance modified, please re-preview.");
    if (networkChanged)
        SetConnectTime(Settings().GetData().NetworkPerformance);
    qDizid::TitleCore::AddOperationLog(Dizid::OpLog::LocalParameters, tr("Local Parameters Settings"));
    if (!m_bClosing)
        qDizid::NoticeToast(text, this);
}

void CSystemOptionWidget::OnDefault()
{
    Dizid::CSystemCfg& settings = Settings();
    const tagSystemParamData before = settings.GetData();
    const tagEmailData accountBefore = Account().GetData();
    const bool hadAccount = HoldsAccount(accountBefore);
    bool videoChanged = false;
    bool playChanged = false;
    bool networkChanged = false;
    bool reset = false;
    if (!settings.IsDefault() || settings.IsModified())
    {
        reset = settings.ResetDefault();
        const tagSystemParamData after = settings.GetData();
        videoChanged =
            std::string(after.VideoFile).substr(0, 256) != std::string(before.VideoFile).substr(0, 256);
        networkChanged = after.NetworkPerformance != before.NetworkPerformance;
        playChanged = after.PlayPerformance != before.PlayPerformance;
        if (after.DisplayScale != before.DisplayScale)
            emit SignalDisplayScaleChanged();
        if (after.IsAutoSyncTime != before.IsAutoSyncTime)
            SwitchSyncTime(after.IsAutoSyncTime);
    }
    const bool cleared = Account().Clear() && hadAccount;
    const bool controlsDiffer = IsChanged();
    // Stored data that changed takes effect and is logged even when the controls happened to
    // show the factory values already.
    if (!reset && !cleared && !controlsDiffer)
        return;
    LoadSystemCfg();
    LoadEmailCfg();
    ApplySavedEffects(tr("System configuration restore the default configuration."), videoChanged,
                      playChanged, networkChanged);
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

void CSystemOptionWidget::OnBtnTestEmailClicked()
{
    if (m_pUi->m_pEditSmtpPort->text().toInt() == 0)
    {
        QLineEdit* port = m_pUi->m_pEditSmtpPort;
        CToolTip::showText(port->mapToGlobal(QPoint(0, 0)), tr("SMTP port No. ranges from 1 to 65535."),
                           port);
        return;
    }
    // The typed account; an empty password field stands for the stored password.
    tagEmailData account = Account().GetData();
    auto copy = [](char* field, size_t size, const QString& text)
    {
        const QByteArray bytes = text.toUtf8();
        std::memset(field, 0, size);
        std::memcpy(field, bytes.constData(), std::min(size - 1, size_t(bytes.size())));
    };
    copy(account.SMTPAddr, sizeof(account.SMTPAddr), m_pUi->m_pEditSmtpServer->text());
    account.SMTPPort = static_cast<uint16_t>(m_pUi->m_pEditSmtpPort->text().toUInt());
    copy(account.SMTPUserName, sizeof(account.SMTPUserName), m_pUi->m_pEditUserName->text());
    if (!m_pUi->m_pEditPassword->text().isEmpty())
        copy(account.SMTPPwd, sizeof(account.SMTPPwd), m_pUi->m_pEditPassword->text());
    copy(account.EmailFrom, sizeof(account.EmailFrom), m_pUi->m_pEditEmailFrom->text());
    copy(account.EmailTo, sizeof(account.EmailTo), m_pUi->m_pEditEmailTo->text());
    account.IsSSL = m_pUi->m_pSslCbox->isChecked();
    const QString subject = tr("Email Test");
    const QString body = tr("Email test send successful.");
    m_pUi->pTestEmailBtn->setEnabled(false);
    QPointer<CSystemOptionWidget> self(this);
    // The SMTP exchange may take the whole transfer time-out: it never holds the UI thread.
    QThreadPool::globalInstance()->start(
        [account, subject, body, self]
        {
            const int outcome = qDizid::SendMailWithAccount(account, subject, body, {});
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [outcome, self]
                {
                    if (self == nullptr)
                        return;
                    self->m_pUi->pTestEmailBtn->setEnabled(Permitted(Dizid::Right::SendEmail));
                    if (outcome == qDizid::MailSent)
                        qDizid::NoticeToast(tr("Email test send successful."), self);
                    else if (outcome == qDizid::MailAddressTooLong)
                        qDizid::ShowMailFailure(outcome, self);
                    else
                        qDizid::NoticeWithEvent(
                            tr("Local Parameters Settings") + QLatin1Char(' ') +
                                CBusinessInterfaceMgr::GetLastErrorInfo(EmailModule(), unsigned(outcome),
                                                                        QString(), QString()),
                            self);
                    emit self->SignalTestEmailFinished(outcome == qDizid::MailSent);
                },
                Qt::QueuedConnection);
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
