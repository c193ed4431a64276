#include "ui/playback/search/PlaybackSearchThread.h"

#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/NASContinuousFile.h"
#include "module/Playback/NVRContinuousFile.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QMutexLocker>

#include <cstring>

static_assert(sizeof(CPlaybackSearchThread::SmartArea) == sizeof(Dizid::CPlaybackRemote::MotionArea),
              "the window's motion area is the engine's");

// What run() needs of one window, read on the UI thread.
struct CPlaybackSearchThread::tagWindowInput
{
    unsigned int id;
    Dizid::CPlaybackRemote* remote;
    QString nameColon; // "group: camera", for the summary
    QString nameBlank; // "group camera", for the error notices
    std::vector<Dizid::CPlaybackFile*> recordFiles;
    bool supportTag;
};

struct CPlaybackSearchThread::tagInputs
{
    long begin = 0;
    long end = 0;
    int recordType = 255;
    Dizid::LockedType::Type lock = Dizid::LockedType::All;
    std::string cardNo;
    int sensitivity = 1;
    unsigned int firstWindow = 0;
    std::vector<tagWindowInput> windows; // the eligible windows of the batch, ascending
    SmartArea area{};
};

// What run() found for one window; a kind not searched leaves the page state as it is.
struct CPlaybackSearchThread::tagWindowResult
{
    unsigned int id;
    bool clear = false;
    bool hasRecord = false, hasTag = false, hasSmart = false;
    std::vector<Dizid::CPlaybackFile*> recordFiles, tagFiles, smartFiles;
    QList<CDateTimePair> recordSpans, tagSpans, smartSpans;
};

namespace
{

const QColor kBlue(103, 121, 254);
const QColor kOrange(197, 113, 43);
const QColor kGreen(141, 239, 41);
const QColor kYellow(255, 239, 11);

long EndOfLast(const std::vector<Dizid::CPlaybackFile*>& files, long otherwise)
{
    return files.empty() ? otherwise : files.back()->m_tEndTime;
}

// As the notices word it: a time-out says the device did not answer in time.
QString ErrorText(const Dizid::CPlaybackRemote* remote)
{
    const uint64_t code = remote->GetLastErrorCode();
    return Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetNoticeInfo(static_cast<unsigned int>(code >> 32),
                                                                       static_cast<unsigned int>(code));
}

// The record type of a continuous file, or -1 for another kind.
int RecordTypeOf(const Dizid::CPlaybackFile* file)
{
    if (const auto* dvr = dynamic_cast<const Dizid::CDVRContinuousFile*>(file))
        return dvr->m_iFileType;
    if (const auto* nvr = dynamic_cast<const Dizid::CNVRContinuousFile*>(file))
        return nvr->m_iFileType;
    if (const auto* nas = dynamic_cast<const Dizid::CNASContinuousFile*>(file))
        return nas->m_iFileType;
    return -1;
}

void SetLevel(CDateTimePair& span, int level, const QColor& colour)
{
    span.SetData(level, CPlaybackSearchThread::kLevelKey);
    span.SetData(QVariant::fromValue(QBrush(colour)), CPlaybackSearchThread::kBrushKey);
}

} // namespace

CPlaybackSearchThread::CPlaybackSearchThread(CPlayBackWidgetPrivate* priv, SearchFileTypes type)
    : m_pWidgetPrivate(priv), m_searchType(type), m_inputs(std::make_unique<tagInputs>())
{
    // Connected before any creator's handler, so the results are in before the creator reads them.
    connect(this, &CPlaybackSearchThread::SendWriteOver, this, &CPlaybackSearchThread::OnApplyResults,
            Qt::QueuedConnection);
}

CPlaybackSearchThread::~CPlaybackSearchThread()
{
    WaitThread(*this);
}

void CPlaybackSearchThread::SetSmartArea(const SmartArea& area)
{
    std::memcpy(m_inputs->area, area, sizeof area);
}

void CPlaybackSearchThread::StartThread()
{
    if (isRunning())
        return;
    const CPlayBackWidgetPrivate& state = *m_pWidgetPrivate;
    tagInputs& in = *m_inputs;
    in.begin = static_cast<long>(state.m_tmSearchStart);
    in.end = static_cast<long>(state.m_tmSearchStop);
    in.recordType = state.m_iRecordType;
    in.lock = static_cast<Dizid::LockedType::Type>(state.m_iLockedType);
    in.cardNo = state.m_strCardNo;
    in.sensitivity = state.m_iSensitivity;
    in.firstWindow = static_cast<unsigned int>(state.m_iSearchStartWnd);
    in.windows.clear();
    for (int id = state.m_iSearchStartWnd; id < state.m_iSearchStartWnd + state.m_iSearchCount; ++id)
    {
        Dizid::CPlaybackRemote* remote = state.Remote(id);
        if (remote == nullptr || remote->GetStream().Empty())
            continue;
        const Dizid::CHandle<Dizid::CStream> camera = remote->GetStream();
        in.windows.push_back({static_cast<unsigned int>(id), remote, GetGroupStreamName(camera, ": "),
                              GetGroupStreamName(camera, " "),
                              state.m_mapRecordFiles.value(static_cast<unsigned int>(id)),
                              state.IsSupportTag(id)});
    }
    m_results.clear();
    {
        QMutexLocker locker(&m_mutex);
        m_bRunning = true;
    }
    start(QThread::InheritPriority);
}

bool CPlaybackSearchThread::ExecWithBusyBox(QWidget* parent)
{
    ChaseDialog busy(parent, QStringLiteral(":/images/Loading.gif"), tr("Search..."), true);
    connect(this, &CPlaybackSearchThread::SendWriteOver, &busy, &ChaseDialog::SetStopChase);
    connect(&busy, &ChaseDialog::SignalCancel, this, &CPlaybackSearchThread::OnStopThread);
    StartThread();
    const bool finished = busy.exec() == QDialog::Accepted;
    // A cancel closes the box while a device may still be answering the run's last request.
    CBusyCall::WaitForThread(*this);
    // The result hand-over is queued; a cancel can close the box before it arrives.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return finished;
}

void CPlaybackSearchThread::OnStopThread()
{
    QMutexLocker locker(&m_mutex);
    m_bRunning = false;
}

bool CPlaybackSearchThread::IsRunning()
{
    QMutexLocker locker(&m_mutex);
    return m_bRunning;
}

void CPlaybackSearchThread::run()
{
    if (m_searchType.testFlag(SearchAll))
        RunRecordSearch(true);
    if (m_searchType.testFlag(SearchRecord))
        RunRecordSearch(false);
    if (m_searchType.testFlag(SearchSmart))
        RunSmartSearch();
    if (m_searchType.testFlag(SearchTag))
        RunTagSearch();
    emit SendWriteOver();
}

CPlaybackSearchThread::tagWindowResult& CPlaybackSearchThread::ResultOf(const tagWindowInput& input)
{
    tagWindowResult result;
    result.id = input.id;
    m_results.push_back(std::move(result));
    return m_results.back();
}

void CPlaybackSearchThread::RunRecordSearch(bool withTags)
{
    const tagInputs& in = *m_inputs;
    QString failures;
    for (const tagWindowInput& window : in.windows)
    {
        if (!IsRunning())
            return;
        tagWindowResult& result = ResultOf(window);
        result.clear = true;
        result.hasRecord = true;
        std::vector<Dizid::CPlaybackFile*> files;
        const bool found =
            window.remote->FindRocordFiles(files, in.begin, in.end, in.recordType, in.lock, in.cardNo);
        if (!found)
        {
            failures += window.nameColon + " " + ErrorText(window.remote) + "\n";
            continue;
        }
        result.recordSpans = ParseFiles(files, !in.cardNo.empty());
        result.recordFiles = files;
        if (withTags && !files.empty() && window.supportTag)
            FindTags(window, in.begin, EndOfLast(files, in.end), result);
    }
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (notices == nullptr)
        return;
    if (failures.isEmpty())
        notices->ShowInformationAtScreenRightBottom(tr("Searching completed."), nullptr, false);
    else
        notices->ShowInfoAtRightBottomANDAddEvent(tr("Failed to find file camera(s) are:") + "\n" + failures,
                                                  nullptr);
}

void CPlaybackSearchThread::FindTags(const tagWindowInput& window, long begin, long end,
                                     tagWindowResult& result)
{
    result.hasTag = true;
    result.tagFiles.clear();
    result.tagSpans.clear();
    std::vector<Dizid::CPlaybackFile*> tags;
    if (!window.remote->FindLabelFiles(tags, begin, end, std::string()))
    {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowLastErrorInfo(window.remote, window.nameBlank, tr("Search for label files failed."),
                                       nullptr);
        return;
    }
    result.tagSpans = ParseFiles(tags, false);
    result.tagFiles = tags;
}

void CPlaybackSearchThread::RunTagSearch()
{
    const tagInputs& in = *m_inputs;
    for (const tagWindowInput& window : in.windows)
    {
        if (!IsRunning())
            return;
        FindTags(window, in.begin, EndOfLast(window.recordFiles, in.end), ResultOf(window));
    }
}

void CPlaybackSearchThread::RunSmartSearch()
{
    const tagInputs& in = *m_inputs;
    if (!IsRunning() || in.windows.empty() || in.windows.front().id != in.firstWindow)
        return;
    const tagWindowInput& window = in.windows.front();
    if (window.recordFiles.empty())
        return;
    tagWindowResult& result = ResultOf(window);
    result.hasSmart = true;
    std::vector<Dizid::CPlaybackFile*> hits;
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (!window.remote->FindSmartFiles(hits, in.begin, EndOfLast(window.recordFiles, in.end), in.area,
                                       in.sensitivity))
    {
        if (notices != nullptr)
            notices->ShowLastErrorInfo(window.remote, window.nameBlank, QString(), nullptr);
        return;
    }
    result.smartSpans = ParseFiles(hits, false);
    result.smartFiles = hits;
    if (notices == nullptr)
        return;
    if (hits.empty())
        notices->ShowInfoAtRightBottomANDAddEvent(window.nameBlank + " " + tr("no smart file."), nullptr);
    else
        notices->ShowInformationAtScreenRightBottom(tr("Searching completed."), nullptr, false);
}

void CPlaybackSearchThread::OnApplyResults()
{
    CPlayBackWidgetPrivate& state = *m_pWidgetPrivate;
    for (const tagWindowResult& result : m_results)
    {
        if (result.clear)
            state.ClearOne(static_cast<int>(result.id));
        if (result.hasRecord)
        {
            state.m_mapRecordFiles[result.id] = result.recordFiles;
            state.m_mapRecordSegments[result.id] = result.recordSpans;
        }
        if (result.hasTag)
        {
            state.m_mapTagFiles[result.id] = result.tagFiles;
            state.m_mapTagSegments[result.id] = result.tagSpans;
        }
        if (result.hasSmart)
        {
            state.m_mapSmartFiles[result.id] = result.smartFiles;
            state.m_mapSmartSegments[result.id] = result.smartSpans;
        }
    }
    m_results.clear();
}

QList<CDateTimePair> CPlaybackSearchThread::ParseFiles(const std::vector<Dizid::CPlaybackFile*>& files,
                                                       bool card)
{
    QList<CDateTimePair> spans;
    for (const Dizid::CPlaybackFile* file : files)
    {
        CDateTimePair span(QDateTime::fromSecsSinceEpoch(file->m_tBeginTime),
                           QDateTime::fromSecsSinceEpoch(file->m_tEndTime));
        switch (file->GetFileType())
        {
        case Dizid::CPlaybackFile::DVRContinuous:
        case Dizid::CPlaybackFile::NASContinuous:
        case Dizid::CPlaybackFile::NVRContinuous:
            ParseFile(card, RecordTypeOf(file), span);
            break;
        case Dizid::CPlaybackFile::DVRLabel:
            SetLevel(span, kTagLevel, kYellow);
            break;
        case Dizid::CPlaybackFile::DVRSmart:
            SetLevel(span, kSmartLevel, QColor(Qt::red));
            break;
        default:
            break;
        }
        spans.append(span);
    }
    return spans;
}

void CPlaybackSearchThread::ParseFile(bool card, int type, CDateTimePair& span)
{
    span.SetData(type, kLevelKey);
    QColor colour;
    switch (type)
    {
    case 0:
    case 6:
        colour = kBlue;
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        colour = kOrange;
        break;
    case 5:
        colour = kGreen;
        break;
    case 7:
        colour = card ? kOrange : kGreen;
        break;
    case 8:
        colour = card ? kOrange : QColor();
        break;
    case 9:
        colour = card ? kGreen : QColor();
        break;
    default:
        break;
    }
    if (colour.isValid())
        span.SetData(QVariant::fromValue(QBrush(colour)), kBrushKey);
}
