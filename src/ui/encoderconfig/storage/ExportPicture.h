// Exports the ticked device pictures into a chosen local folder on a worker thread: the size of
// the selection, the percentage and file in hand, Start and Stop, and a notice with the counts at
// the end.  Stop, the close button and Confirm wait for the picture in hand.  Changes nothing on
// the device.  UI thread only.
#pragma once

#include "ui/encoderconfig/storage/ExportPicThread.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>
#include <vector>

namespace DizidUiForMac
{
class Ui_CExportPicture;
}

class CExportPicture : public CBaseDialog
{
    Q_OBJECT
public:
    CExportPicture(const std::vector<Dizid::CPictureFile>& pictures, int64_t totalSize, int loginId,
                   const QString& deviceText, const QString& channelText, QWidget* parent,
                   CExportPicThread::PictureFetch fetch = CExportPicThread::DeviceFetch());
    ~CExportPicture() override;

    bool IsExporting() const;

public slots:
    void OnStartExport();
    void OnStopExport();
    void OnExportProcess(qint64 iSizes, QString strFile);
    void OnSetFinishInfo(int iSuccessCounts, int iFailedCounts, const QString& refusal);
    void OnClose();
    void OnSlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<DizidUiForMac::Ui_CExportPicture> m_pUi;
    std::vector<Dizid::CPictureFile> m_pictures;
    int64_t m_nTotalSize;
    int m_nLoginId;
    QString m_strDevice;
    QString m_strChannel;
    CExportPicThread* m_pThread;
};
