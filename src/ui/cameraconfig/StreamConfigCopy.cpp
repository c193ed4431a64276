// "Copy to ..." of the camera configuration page: the cameras a page's settings may go to,
// and the writes to them after the page's own save.  Targets are camera keys, chosen for the
// current camera only; each is checked for the configuration right when offered and again
// when written, and written with its own device's log-in.
#include "ui/cameraconfig/StreamConfig.h"

#include "ui/cameraconfig/StreamCfgCopy.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/configkit/CallRunner.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"

#include <memory>

using namespace qDizid::CameraConfig;

namespace
{

struct tagCopyTarget
{
    int camera = -1;
    bool permitted = false;
    bool gone = false;
    bool written = false;
    unsigned int error = 0; // the device's, when it refused
    QString name;
};

// The operation-log row a copy writes for each camera it reached.
std::pair<int, QString> CopyLog(int page)
{
    switch (page)
    {
    case PageDisplay:
        return {602, CStreamConfig::tr("OSD configuration")};
    case PagePtz:
        return {608, CStreamConfig::tr("PTZ configuration")};
    case PageQuality:
        return {600, CStreamConfig::tr("Quality configuration")};
    case PageSchedule:
        return {601, CStreamConfig::tr("Record configuration")};
    default:
        return {609, CStreamConfig::tr("Network Connection configuration")};
    }
}

} // namespace

std::vector<int> CStreamConfig::CopyCandidates(int page)
{
    std::vector<int> candidates;
    for (int camera : m_env.groupCameras(m_nCamera))
    {
        const tagCameraFacts facts = m_env.facts(camera, false);
        // Zero channels take only connection settings.
        if (!facts.found || (facts.channelType == ChannelZero && page != PageConnection))
            continue;
        if (m_env.permitted(Dizid::Right::CameraConfig, camera, this, false))
            candidates.push_back(camera);
    }
    return candidates;
}

void CStreamConfig::ClickedCopytoBtn()
{
    const QObject* button = sender();
    const int page = button == m_pUi->m_pbtnDisplayCopy    ? PageDisplay
                     : button == m_pUi->m_pbtnPTZCopy      ? PagePtz
                     : button == m_pUi->m_pbtnQalityCopy   ? PageQuality
                     : button == m_pUi->m_pbtnScheduleCopy ? PageSchedule
                                                           : PageConnection;
    ClearResult();
    if (!CanSave())
        return;
    std::vector<CStreamCfgCopy::tagCandidate> candidates;
    for (int camera : CopyCandidates(page))
        candidates.push_back({camera, m_env.facts(camera, false).name});
    if (candidates.empty())
        return Notice(tr("No other camera of this group can take these settings."), false);
    CStreamCfgCopy dialog(this, candidates, m_copyTargets[page]);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_copyTargets[page] = dialog.Chosen();
    // The copy is written with the page's next save: said now, or a Confirm seems to do nothing.
    QStringList names;
    for (int camera : m_copyTargets[page])
        names << m_env.facts(camera, false).name;
    if (!names.isEmpty())
        Notice(tr("Save copies these settings to %1.").arg(names.join(QStringLiteral(", "))), false);
}

std::function<bool(int, const tagCameraFacts&)> CStreamConfig::CopyWriter(int page) const
{
    const tagConfigSdk sdk = m_sdk;
    if (page == PagePtz)
    {
        const DEZ_DECODERCFG_V30 decoder = m_decoder.Working();
        return [sdk, decoder](int, const tagCameraFacts& target)
        {
            DEZ_DECODERCFG_V30 record = decoder;
            return target.userId >= 0 &&
                   sdk.set(target.userId, DEZ_SET_DECODERCFG_V30, target.channelNo, &record, sizeof(record));
        };
    }
    if (page == PageQuality)
        return QualityCopyWriter();
    if (page == PageSchedule)
        return ScheduleCopyWriter();
    if (page == PageDisplay)
    {
        const DEZ_PICCFG_V30 picture = m_picture.Working();
        return [sdk, picture](int, const tagCameraFacts& target)
        {
            auto record = std::make_unique<DEZ_PICCFG_V30>();
            unsigned int returned = 0;
            if (target.userId < 0 || !sdk.get(target.userId, DEZ_GET_PICCFG_V30, target.channelNo,
                                              record.get(), sizeof(DEZ_PICCFG_V30), &returned))
                return false;
            CopyOsdKeepingName(picture, *record);
            return sdk.set(target.userId, DEZ_SET_PICCFG_V30, target.channelNo, record.get(),
                           sizeof(DEZ_PICCFG_V30));
        };
    }
    const tagConnection connection = m_connection.Working();
    const auto write = m_env.writeConnection;
    return [write, connection](int camera, const tagCameraFacts& target)
    {
        tagConnection record = connection;
        if (target.channelType == ChannelZero)
            record.streamType = 0; // a zero channel has only a main stream
        return write(camera, record);
    };
}

QString CStreamConfig::CopyToTargets(int page)
{
    const std::vector<int> chosen = m_copyTargets[page];
    m_copyTargets.erase(page);
    m_copiedTo.clear();
    if (chosen.empty())
        return QString();
    std::vector<tagCopyTarget> targets;
    for (int camera : chosen)
    {
        tagCopyTarget target;
        target.camera = camera;
        target.permitted = m_env.permitted(Dizid::Right::CameraConfig, camera, this, false);
        target.name = m_env.facts(camera, false).name;
        targets.push_back(target);
    }
    const auto facts = m_env.facts;
    const auto write = CopyWriter(page);
    const auto lastError = m_sdk.lastError;
    const bool login = page != PageConnection; // connection settings are the client's own
    m_pRunner->Run(tr("Saving..."),
                   [&targets, facts, write, lastError, login](const tagBatchControl& control)
                   {
                       for (tagCopyTarget& target : targets)
                       {
                           if (control.cancelled && control.cancelled())
                               return;
                           const tagCameraFacts found = facts(target.camera, login && target.permitted);
                           target.gone = !found.found;
                           target.written = target.permitted && found.found && write(target.camera, found);
                           // The SDK keeps the error on the thread that made the call.
                           if (target.permitted && found.found && !target.written && login && lastError)
                               target.error = lastError();
                       }
                   });
    QString failed;
    const std::pair<int, QString> log = CopyLog(page);
    for (const tagCopyTarget& target : targets)
    {
        if (target.written)
            m_copiedTo << target.name;
        if (target.written)
            m_env.operationLog(target.camera, log.first, log.second);
        else if (!target.permitted)
            failed += target.name + QLatin1Char(' ') + tr("(No privilege.)") + QLatin1Char(' ');
        else if (!target.gone)
            failed += target.name +
                      (target.error != 0 ? QLatin1Char(' ') + ErrorReason(target.error) : QString()) +
                      QLatin1Char(' ');
    }
    return failed;
}
