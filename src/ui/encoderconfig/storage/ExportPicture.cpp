#include "ui/encoderconfig/storage/ExportPicture.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/encoderconfig/storage/ConfirmKeys.h"
#include "ui/encoderconfig/storage/PictureExportPaths.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "ui_ExportPicture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

CExportPicture::CExportPicture(const std::vector<Dizid::CPictureFile>& pictures, int64_t totalSize,
                               int loginId, const QString& deviceText, const QString& channelText,
                               QWidget* parent, CExportPicThread::PictureFetch fetch)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CExportPicture>()), m_pictures(pictures),
      m_nTotalSize(totalSize), m_nLoginId(loginId), m_strDevice(deviceText), m_strChannel(channelText),
      m_pThread(new CExportPicThread(this, std::move(fetch)))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    setFixedSize(480, 300);
    m_pUi->m_pFilePath->SetFileMode(QFileDialog::Directory);
    m_pUi->m_plabelProcess->setText(tr("Progress:"));
    m_pUi->m_plabel->hide();
    m_pUi->m_pAllFileLabel->setText(qDizid::PictureExport::SizeText(m_nTotalSize));
    connect(m_pThread, &CExportPicThread::SetExportProcessToView, this, &CExportPicture::OnExportProcess,
            Qt::QueuedConnection);
    connect(m_pThread, &CExportPicThread::SetFinishInfo, this, &CExportPicture::OnSetFinishInfo,
            Qt::QueuedConnection);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CExportPicture::OnClose);
    connect(m_pUi->m_pStartBtn, &QPushButton::clicked, this, &CExportPicture::OnStartExport);
    connect(m_pUi->m_pStopBtn, &QPushButton::clicked, this, &CExportPicture::OnStopExport);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CExportPicture::OnSlotSettings);
}

CExportPicture::~CExportPicture()
{
    // The worker must not report into a dialog being torn down.
    m_pThread->disconnect(this);
}

bool CExportPicture::IsExporting() const
{
    return m_pThread->isRunning();
}

void CExportPicture::OnStartExport()
{
    QString path = m_pUi->m_pFilePath->currentText().trimmed();
    if (path.isEmpty())
    {
        CToolTip::showText(mapToGlobal(m_pUi->m_pFilePath->mapTo(this, QPoint())),
                           tr("File path cannot be empty."), m_pUi->m_pFilePath);
        return;
    }
    if (!path.endsWith('/'))
        path += '/';
    m_pUi->m_pFilePath->setEnabled(false);
    m_pUi->m_pStartBtn->setEnabled(false);
    if (m_pThread->isRunning())
        return;
    m_pThread->SetPicInfo(m_pictures, path, qDizid::PictureExport::SubFolder(m_strDevice, m_strChannel),
                          m_nLoginId);
    m_pThread->start(QThread::InheritPriority);
}

void CExportPicture::OnStopExport()
{
    m_pThread->stop();
    WaitThread(*m_pThread);
}

void CExportPicture::OnExportProcess(qint64 iSizes, QString strFile)
{
    const int percent = qDizid::PictureExport::Percent(iSizes, m_nTotalSize);
    m_pUi->m_pprogressBar_Export->setValue(percent);
    m_pUi->m_plabelProcess->setText(tr("Progress (%1%):").arg(percent));
    m_pUi->m_plabel->show();
    // A long name keeps its end (the file) in view; the tool tip has it whole.
    QLabel* file = m_pUi->m_plabelFile;
    file->setText(file->fontMetrics().elidedText(strFile, Qt::ElideLeft, std::max(file->width(), 1)));
    file->setToolTip(strFile);
}

void CExportPicture::OnSetFinishInfo(int iSuccessCounts, int iFailedCounts, const QString& refusal)
{
    m_pUi->m_pFilePath->setEnabled(true);
    m_pUi->m_pStartBtn->setEnabled(true);
    const QString counts =
        tr("Export pictures successful:(%1), failed:(%2)").arg(iSuccessCounts).arg(iFailedCounts);
    qDizid::NoticeToast(refusal.isEmpty() ? counts : counts + " " + refusal, this);
}

void CExportPicture::OnClose()
{
    OnStopExport();
    reject();
}

void CExportPicture::OnSlotSettings()
{
    OnStopExport();
    accept();
}

void CExportPicture::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event->key()))
        return OnSlotSettings();
    CBaseDialog::keyPressEvent(event);
}
