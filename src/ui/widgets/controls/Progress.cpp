#include "ui/widgets/controls/Progress.h"

#include "ui/widgets/base/Helper.h"
#include "ui_ProgressUi.h"

#include <QTimer>

CProgress::CProgress(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_ProgressUi>()), m_pTimer(new QTimer(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Progress"));
    SetShowOKBtn(false); // Cancel is the only way out before the work ends
    setFixedSize(374, 184);
    qRegisterMetaType<ProgressInfo>("ProgressInfo");
    connect(this, &QDialog::rejected, this, &CProgress::SignalCancel);
    connect(m_pTimer, &QTimer::timeout, this, &CProgress::OnUpdateBar);
    m_pTimer->start(100);
}

CProgress::~CProgress()
{
    m_pTimer->stop();
}

void CProgress::SetProgressText(const QString& text)
{
    m_pUi->pProgressLabel->setText(text);
}

int CProgress::BarValue() const
{
    return m_pUi->pProgressBar->value();
}

void CProgress::OnProgressChanged(ProgressInfo struInfo)
{
    OnProgressChanged(struInfo.iCurrent, struInfo.iTotal);
}

void CProgress::OnProgressChanged(int iCurrent, int iTotal)
{
    if (iTotal == 0)
        return;
    const double ratio = static_cast<double>(iCurrent) / iTotal * 100.0;
    m_nPercent = qMin(100, static_cast<int>(ratio));
    ShowPercent();
}

void CProgress::OnUpdateBar()
{
    if (m_nPercent > 99)
        m_nPercent = 100;
    ShowPercent();
}

void CProgress::ShowPercent()
{
    m_pUi->pProgressBar->setValue(m_nPercent);
    if (m_pUi->pProgressBar->value() == m_pUi->pProgressBar->maximum())
        accept();
}

void CProgress::resizeEvent(QResizeEvent* event)
{
    setMask(qDizid::RoundedRect(rect(), 2));
    CBaseDialog::resizeEvent(event);
}
