// The Picture page's "Advanced" button: the image parameter dialog of the current camera, and
// the stream refresh and device reboot its closing asks for.
#include "ui/cameraconfig/CCDParam.h"
#include "ui/cameraconfig/PictureState.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/PageHost.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

using namespace qDizid::CameraConfig;

QString CStreamConfig::ImageParametersRefusal(unsigned int error) const
{
    if (error == DEZ_ERR_UNSUPPORTED)
        return tr("%1 offers no image parameters to adjust for this camera.").arg(m_facts.deviceName);
    return tr("Network anomalies, %1 fails to obtain capability set. Error code: %2.")
        .arg(m_facts.deviceName)
        .arg(error);
}

void CStreamConfig::OnBtnCCDParamClick()
{
    ClearResult();
    if (m_nUserId < 0)
        return;
    tagPictureState& state = *m_pPicture;
    const tagPictureDevice device = state.device;
    const int user = CurrentUserId();
    const int channel = m_nChannel;
    Dizid::CameraPara capability;
    unsigned int error = 0;
    bool supported = false;
    tagDEZ_CAMERAPARAMCFG record{};
    int readResult = -1;
    bool rebootKnown = false;
    bool localOutput = false;
    bool lineCoding = false;
    m_pRunner->Run(tr("Loading..."),
                   [&](const tagBatchControl&)
                   {
                       supported =
                           device.cameraParams(user, channel, capability, error) && capability.supported;
                       if (!supported)
                           return;
                       record.size = sizeof(record);
                       readResult = device.readCameraParams(user, channel, record);
                       if (device.rebootNeeds)
                           rebootKnown = device.rebootNeeds(user, localOutput, lineCoding);
                   });
    state.cameraAbility = capability;
    // The device has no camera parameter capability: "Advanced" has nothing to offer, and says so
    // rather than greying without a word.
    if (!supported && error == DEZ_ERR_UNSUPPORTED)
    {
        const QString reason = ImageParametersRefusal(error);
        m_pUi->m_pBtnCCDParam->setEnabled(false);
        m_pUi->m_pBtnCCDParam->setToolTip(reason);
        return Notice(reason, false);
    }
    if (!supported)
        return Notice(ImageParametersRefusal(error), true);
    if (readResult < 0)
        return Notice(tr("Network anomalies, %1 fails to obtain capability values.").arg(m_facts.deviceName),
                      true);
    state.localOutputNeedsReboot = rebootKnown && localOutput;
    state.lineCodingNeedsReboot = rebootKnown && lineCoding;

    tagCCDParamCalls calls;
    calls.write = device.writeCameraParams;
    calls.capability = device.cameraParams;
    // The dialog's outcomes are this page's last result, withdrawn by the page's next action.
    calls.notice = [this](const QString& text, QWidget* parent, bool withEvent)
    {
        m_strResultShown = text;
        m_env.notice(text, parent, withEvent);
    };
    CCDParam dialog(nullptr, calls);
    dialog.SetParams(user, unsigned(channel), m_facts.deviceName.toLocal8Bit(), capability, record);
    connect(&dialog, &CCDParam::RefreshStreamConfig, this, &CStreamConfig::OnRefreshStreamConfig);
    connect(&dialog, &CCDParam::LOPChangeReboot, this, &CStreamConfig::OnLOPChangeReboot);
    connect(&dialog, &CCDParam::LCChangeReboot, this, &CStreamConfig::OnLCChangeReboot);
    connect(&dialog, &CCDParam::IsNedReboot, this, &CStreamConfig::RebootDevice);
    dialog.ExecDialog(this, tr("CCD Parameters"));
    ShowVideoEffect();
}

void CStreamConfig::OnRefreshStreamConfig()
{
    // The power line frequency changes the video standard: the outputs, the preview size and
    // the Quality page's lists follow it.
    LoadRecords(m_videoOutSet);
    ShowStreamPreview();
    m_pHost->MarkStale(PageQuality);
    m_pPicture->rebootPending = true;
}

void CStreamConfig::OnLOPChangeReboot()
{
    if (m_pPicture->localOutputNeedsReboot)
        m_pPicture->rebootPending = true;
}

void CStreamConfig::OnLCChangeReboot()
{
    if (m_pPicture->lineCodingNeedsReboot)
        m_pPicture->rebootPending = true;
}

void CStreamConfig::RebootDevice()
{
    tagPictureState& state = *m_pPicture;
    if (!state.rebootPending)
        return;
    state.rebootPending = false;
    const QString question =
        tr("Save successful. The parameters will take effect after rebooting device, reboot now?");
    if (CWarningDlg::AskDestructive(tr("Information"), question, this) != 1 || m_nUserId < 0)
        return;
    const tagPictureDevice device = state.device;
    const int user = CurrentUserId();
    bool rebooted = false;
    m_pRunner->Run(tr("Rebooting..."), [&](const tagBatchControl&) { rebooted = device.reboot(user); });
    if (rebooted)
        Notice(tr("Reboot successful."), false);
    else
        Notice(tr("Reboot failed!"), true);
}
