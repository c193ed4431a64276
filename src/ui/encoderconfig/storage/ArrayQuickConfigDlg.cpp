#include "ui/encoderconfig/storage/ArrayQuickConfigDlg.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/encoderconfig/storage/ConfirmKeys.h"
#include "ui/encoderconfig/storage/QuickConfigOutcome.h"
#include "ui/widgets/base/Helper.h"

#include "ui_ArrayQuickConfigDlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
constexpr int kNameBytes = 11;

// Polls in a row that get no answer before the set-up is given up as failed: a device gone
// for good would otherwise hold a dialog that refuses to close.
constexpr int kMaxFailedPolls = 10;

struct tagPollAnswer
{
    bool answered = false;
    int state = 0;
    unsigned int error = 0;
};
} // namespace

CArrayQuickConfigDlg::CArrayQuickConfigDlg(int loginId, QWidget* parent, tagRaidSdk sdk)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CArrayQuickConfigDlgClass>()), m_nLoginId(loginId),
      m_sdk(std::move(sdk)), m_pRunner(new CCallRunner(this)), m_pTimer(new QTimer(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(400, 300);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    SetCancleBtnBehavior(false);
    m_pTimer->setInterval(s_nPollMilliseconds);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CArrayQuickConfigDlg::OnOK);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &CArrayQuickConfigDlg::OnClose);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CArrayQuickConfigDlg::OnClose);
    connect(m_pTimer, &QTimer::timeout, this, &CArrayQuickConfigDlg::OnQuickTimer);
    // Installed after the call runner's filter, so it sees a close first: a close refused here
    // never reaches the runner, which would otherwise shut down and drop the polls.
    installEventFilter(this);

    namespace Kit = qDizid::ConfigKit;
    QLineEdit* name = m_pUi->m_pNameEdit;
    const tagQuickConfigName blank{};
    m_command.SetLoaded(&blank, sizeof blank);
    // Sent whole or refused at the field, never cut.
    m_fields
        .Add(Kit::Rule(
            name, tr("Name"),
            [name] { return name->text().trimmed().isEmpty() ? tr("Name cannot be empty.") : QString(); }))
        .Add(Kit::TrimmedDeviceText(name, CRecordRef<tagQuickConfigName>(m_command),
                                    &tagQuickConfigName::name, tr("Name"), kNameBytes));
}

CArrayQuickConfigDlg::~CArrayQuickConfigDlg()
{
    if (IsRunning())
        Release(m_nHandle);
}

void CArrayQuickConfigDlg::Release(int handle) const
{
    CHandOver::Start(*QThreadPool::globalInstance(), [sdk = m_sdk, handle] { sdk.closeFastConfig(handle); });
}

void CArrayQuickConfigDlg::OnOK()
{
    if (IsRunning())
        return;
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
        return qDizid::ConfigKit::ShowRefusal(*refused);
    if (!MayChangeDevice(this))
        return;
    Start(m_command.Working<tagQuickConfigName>());
}

void CArrayQuickConfigDlg::Start(tagQuickConfigName command)
{
    int handle = -1;
    unsigned int error = 0;
    const bool finished = m_pRunner->Run(tr("Quick Config"),
                                         [&](const tagBatchControl&)
                                         {
                                             handle = m_sdk.raidFastConfig(m_nLoginId, command.name);
                                             error = handle < 0 ? m_sdk.lastError() : 0;
                                         });
    if (finished && handle < 0)
        return qDizid::NoticeWithEvent(
            tr("Failed to quick create array.") + " " + GetDudizavuErrorInfo(error), this);
    if (!finished)
    {
        // Cancelled while the device answered: a set-up it started is not followed, so release it.
        if (handle >= 0)
            Release(handle);
        return;
    }
    m_nHandle = handle;
    ConfirmButton()->setEnabled(false);
    m_pTimer->start();
}

void CArrayQuickConfigDlg::OnQuickTimer()
{
    if (!IsRunning() || m_bPolling)
        return;
    m_bPolling = true;
    const tagRaidSdk sdk = m_sdk;
    const int handle = m_nHandle;
    m_pRunner->Start<tagPollAnswer>(
        [sdk, handle](const tagBatchControl&)
        {
            tagPollAnswer answer;
            answer.answered = sdk.fastConfigProcess(handle, answer.state);
            answer.error = sdk.lastError();
            if (answer.answered && !tagQuickConfigOutcome::Of(answer.state).running)
                sdk.closeFastConfig(handle);
            return answer;
        },
        [this](tagPollAnswer answer)
        {
            m_bPolling = false;
            if (answer.answered)
            {
                m_nFailedPolls = 0;
                return ShowState(answer.state, answer.error);
            }
            if (++m_nFailedPolls >= kMaxFailedPolls)
                GiveUp(answer.error);
        });
}

void CArrayQuickConfigDlg::ShowState(int state, unsigned int error)
{
    const tagQuickConfigOutcome outcome = tagQuickConfigOutcome::Of(state);
    m_pUi->m_pStatusLabel->setText(outcome.status);
    m_pUi->m_pConfigProgressBar->setValue(outcome.progress);
    if (outcome.running)
        return;
    Stop();
    using Notice = tagQuickConfigOutcome::Notice;
    if (outcome.notice == Notice::Toast)
        qDizid::NoticeToast(outcome.status, this);
    else if (outcome.notice == Notice::EventWithError)
        qDizid::NoticeWithEvent(outcome.status + " " + GetDudizavuErrorInfo(error), this);
    else
        qDizid::NoticeWithEvent(outcome.status, this);
}

void CArrayQuickConfigDlg::GiveUp(unsigned int error)
{
    Release(m_nHandle);
    const tagQuickConfigOutcome failed = tagQuickConfigOutcome::Of(DEZ_FASTCONFIG_FAILED);
    m_pUi->m_pStatusLabel->setText(failed.status);
    m_pUi->m_pConfigProgressBar->setValue(failed.progress);
    Stop();
    qDizid::NoticeWithEvent(failed.status + " " + GetDudizavuErrorInfo(error), this);
}

void CArrayQuickConfigDlg::Stop()
{
    m_nHandle = -1;
    m_nFailedPolls = 0;
    m_pTimer->stop();
    ConfirmButton()->setEnabled(true);
}

void CArrayQuickConfigDlg::OnClose()
{
    if (!IsRunning())
        reject();
}

bool CArrayQuickConfigDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Close && IsRunning())
    {
        event->ignore();
        return true;
    }
    return CBaseDialog::eventFilter(watched, event);
}

void CArrayQuickConfigDlg::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event->key()))
        return OnOK();
    CBaseDialog::keyPressEvent(event);
}
