// The floating window with the live video of one camera alarm of the alarm list, named by the
// alarm's detail text and caption, with steps to the previous and next camera alarm.  Alarms are
// named by their list ID (role 232).  The preview starts only with the preview right for the
// camera; a picture that froze or whose stream was lost is marked over the picture itself, as in
// the live view's windows.  Deletes itself when closed.  UI thread only; its stops run on pooled
// workers, as the live windows' do, and a start waits for them under the busy box.
#pragma once

#include "module/Public/Handle.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QPointer>

#include <future>
#include <memory>

class CAlarmModel;
class CLiveWindowMark;
class CPreviewStreamMgr;

namespace Dizid
{
class CPreviewStream;
class CStream;
} // namespace Dizid

namespace DizidUiForMac
{
class Ui_CAlarmPreviewClass;
} // namespace DizidUiForMac

namespace qDizid
{
class CVideoSurface;
} // namespace qDizid

class CAlarmPreview : public CBaseDialog
{
    Q_OBJECT
public:
    CAlarmPreview(unsigned int alarmId, CAlarmModel* model, QWidget* parent);
    ~CAlarmPreview() override;

    void SetAlarmId(unsigned int alarmId);
    unsigned int GetAlarmId() const { return m_uAlarmId; }
    // Previews the camera (nothing when it is the one shown already).
    void SetStream(const Dizid::CHandle<Dizid::CStream>& camera);
    void SetPreviewInfo(const QString& detail, const QString& caption);
    // The camera shown (empty for none) and whether its video runs.
    Dizid::CHandle<Dizid::CStream> GetStream() const;
    bool IsPreviewing() const;
    qDizid::CVideoSurface* Surface() const { return m_pSurface; }
    // What the window says over its picture when the picture is not live (empty: nothing).
    QString StateMarkText() const;

public slots:
    void OnUpdateState();
    void OnPreBtnClicked();
    void OnNextBtnClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Without waiting: leaving a link's last taker joins the link's worker, which may be waiting
    // for the device.
    void StopShownPreview();
    // A stop still on its worker ends first, under the busy box: the engine is driven next.
    void WaitForStop();
    void WriteLog(const Dizid::CHandle<Dizid::CStream>& camera, bool start);

    std::unique_ptr<DizidUiForMac::Ui_CAlarmPreviewClass> m_pUi;
    // Owns the preview engine and hands its stream notices to the mark.
    std::unique_ptr<CPreviewStreamMgr> m_pBridge;
    Dizid::CPreviewStream* m_pPreview;
    unsigned int m_uAlarmId;
    QPointer<CAlarmModel> m_pAlarmModel;
    qDizid::CVideoSurface* m_pSurface = nullptr;
    CLiveWindowMark* m_pMark = nullptr;
    // The camera whose preview ran (its stop is logged); empty when none ran.
    Dizid::CHandle<Dizid::CStream> m_running;
    std::shared_future<void> m_stop; // the latest stop on a worker
};
