#include "ui/encoderconfig/storage/ArrayChangeDlg.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/encoderconfig/storage/ConfirmKeys.h"
#include "ui/encoderconfig/storage/RaidConfigLogic.h"
#include "ui/encoderconfig/storage/RaidRecords.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

CArrayChangeDlg::CArrayChangeDlg(int loginId, const tagDEZ_ARRAY_INFO* arrayInfo, QWidget* parent,
                                 tagRaidSdk sdk)
    : CBaseDialog(parent, true, true, true, false, true), m_nLoginId(loginId), m_pArray(arrayInfo),
      m_sdk(std::move(sdk)), m_pRunner(new CCallRunner(this))
{
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, [this] { OnOK(); });
}

void CArrayChangeDlg::RefuseDiskChoice(QWidget* field, const QString& text)
{
    CToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text, field);
    qDizid::NoticeToast(text, this);
}

void CArrayChangeDlg::ShowArray(QLabel* name, QLabel* members) const
{
    name->setTextFormat(Qt::PlainText); // the device's name, never markup
    name->setText(qDizid::RaidName(m_pArray->arrayName));
    members->setText(CRaidConfigLogic::NumberList(m_pArray->diskNumbers, m_pArray->diskCount));
}

void CArrayChangeDlg::Send(
    const std::function<bool(const tagRaidSdk&, int, const tagDEZ_OPER_ARRAY_INFO&)>& call,
    const tagDEZ_OPER_ARRAY_INFO& request, const QString& success, const QString& failure)
{
    if (m_bPausing || !MayChangeDevice(this))
        return;
    tagRaidCallResult result;
    const bool finished = m_pRunner->Run(GetTitle(),
                                         [&](const tagBatchControl&)
                                         {
                                             result.ok = call(m_sdk, m_nLoginId, request);
                                             result.error = result.ok ? 0 : m_sdk.lastError();
                                         });
    if (!finished)
        return;
    if (!result.ok)
        return qDizid::NoticeWithEvent(failure + " " + GetDudizavuErrorInfo(result.error), this);
    m_bPausing = true;
    ConfirmButton()->setEnabled(false);
    QTimer::singleShot(s_nPauseMilliseconds, this,
                       [this, success]
                       {
                           qDizid::NoticeToast(success, this);
                           accept();
                       });
}

void CArrayChangeDlg::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event->key()))
        return OnOK();
    CBaseDialog::keyPressEvent(event);
}
