// The capability fetcher: one table row per operation (ability, buffer sizes, failure lines),
// one growing-buffer loop for all, and the two fallbacks.
#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilityApp.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp/AbilityFetch.h"
#include "module/InfoMgr/CapabilitySet/CapabilityApp/AbilityRequests.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <new>

namespace Dizid
{
namespace
{
struct tagDocumentRow
{
    tagAskSizes ask;
    tagFailureLine line;
};

// The largest buffer of each row is the one a fixed step would have reached on its last try.
constexpr tagDocumentRow kBasic = {{DEZ_ABILITY_DOC_BASIC, 8192, 819200},
                                   {"GetBasicCapability", "[qd]", "[qd]", "[qd]", 123, 138}};
constexpr tagDocumentRow kNetworkSetting = {{DEZ_ABILITY_DOC_NETWORK_SETTING, 8192, 819200},
                                            {"GetNetworkSetting", "[qd]", "[qd]", "[qd]", 167, 182}};
constexpr tagDocumentRow kCurrentCompress = {{DEZ_ABILITY_DOC_CURRENT_COMPRESS, 3145728, 31457280},
                                             {"GetCurrentCompressInfo", "[qd]", "[qd]", "[qd]", 221, 236}};
constexpr tagDocumentRow kAvCompress = {{DEZ_ABILITY_DOC_AV_COMPRESS, 3145728, 31457280},
                                        {"GetAudioVideoCompressInfo", "[qd]", "[qd]", "[qd]", 265, 280}};
constexpr tagDocumentRow kAvCompressOf = {{DEZ_ABILITY_DOC_AV_COMPRESS_OF, 3145728, 31457280},
                                          {"GetAudioVideoCompressInfo", "[qd]", "[qd]", "[qd]", 352, 368}};
constexpr tagAskSizes kCameraImageOf = {DEZ_ABILITY_DOC_CAMERA_IMAGE_OF, 16384, 1638400};
constexpr tagAskSizes kCameraImage = {DEZ_ABILITY_DOC_CAMERA_IMAGE, 16384, 1638400};
constexpr tagFailureLine kCameraParamLine = {"GetCameraParam", "[qa]", "[qa]", "[qd]", 71, 94};
constexpr tagDocumentRow kRaid = {{DEZ_ABILITY_DOC_RAID, 8192, 819200},
                                  {"GetRAIDParam", "[qd]", "[qd]", "[qd]", 398, 413}};
constexpr tagDocumentRow kAlarm = {{DEZ_ABILITY_DOC_ALARM, 1024, 1024000},
                                   {"GetAlarmAbility", "[qa]", "[qa]", "[qa]", 465, 480}};
constexpr tagDocumentRow kDynChannel = {{DEZ_ABILITY_DOC_DYN_CHANNEL, 1024, 1024000},
                                        {"GetDynChannelAbility", "[qa]", "[qa]", "[qa]", 516, 531}};
constexpr tagDocumentRow kJpegCapture = {{DEZ_ABILITY_DOC_JPEG_CAPTURE, 1024, 1024000},
                                         {"GetJpegCaptureAbility", "[qd]", "[qa]", "[qa]", 591, 606}};
constexpr tagDocumentRow kVideoPic = {{DEZ_ABILITY_DOC_VIDEO_PIC, 1024, 1024000},
                                      {"GetVideoPicAbility", "[qd]", "[qd]", "[qd]", 667, 682}};
constexpr tagDocumentRow kNetApp = {{DEZ_ABILITY_DOC_NET_APP, 16384, 1638400},
                                    {"GetNetAppAbility", "[qd]", "[qd]", "[qd]", 731, 746}};

// Empty and unsupported, error 0: where every fetch starts.
template <class Record>
void Begin(Record& record, unsigned int& error)
{
    record = Record(std::string());
    error = 0;
}

// Runs a fetch; an allocation failure anywhere in it becomes DEZ_ERR_NO_MEMORY with an empty
// record and the operation's failure line, so that no exception reaches the caller.
template <class Record, class Fetch>
bool Guarded(Record& record, unsigned int& error, int userId, const tagFailureLine& line, Fetch fetch)
{
    try
    {
        return fetch();
    }
    catch (const std::bad_alloc&)
    {
        try
        {
            record = Record(std::string());
        }
        catch (const std::bad_alloc&)
        {
            // Nothing left to try: the record keeps what it got.
        }
        error = DEZ_ERR_NO_MEMORY;
        WriteFailure(line, false, userId, error);
        return false;
    }
}

template <class Record>
bool Fail(unsigned int& error, unsigned int failure, const tagFailureLine& line, bool exhausted, int userId,
          Record& record)
{
    record = Record(std::string());
    error = failure;
    WriteFailure(line, exhausted, userId, failure);
    return false;
}

// Asks within the budget and parses the answer; on failure the record is reset again (Parse
// may have run half-way before an allocation failed) and the failure written.
template <class Record>
bool FetchDocument(Record& record, unsigned int& error, int userId, const tagDocumentRow& row,
                   const std::string* request, CFetchBudget& budget)
{
    std::string answer;
    unsigned int failure = 0;
    switch (AskGrowing(row.ask, request, userId, budget, answer, failure))
    {
    case AskResult::Answered:
        record.Parse(answer);
        return true;
    case AskResult::Failed:
        return Fail(error, failure, row.line, false, userId, record);
    case AskResult::OutOfTries:
        break;
    }
    return Fail(error, failure, row.line, true, userId, record);
}

template <class Record>
bool Fetch(Record& record, unsigned int& error, int userId, const tagDocumentRow& row,
           const std::string* request)
{
    Begin(record, error);
    CFetchBudget budget;
    return FetchDocument(record, error, userId, row, request, budget);
}

template <class Record>
bool FetchPlain(Record& record, unsigned int& error, int userId, const tagDocumentRow& row)
{
    return Guarded(record, error, userId, row.line,
                   [&] { return Fetch(record, error, userId, row, nullptr); });
}

// The request is built inside the guard, so that an allocation failure there is handled too.
template <class Record, class MakeRequest>
bool FetchWith(Record& record, unsigned int& error, int userId, const tagDocumentRow& row,
               MakeRequest makeRequest)
{
    return Guarded(record, error, userId, row.line,
                   [&]
                   {
                       const std::string request = makeRequest();
                       return Fetch(record, error, userId, row, &request);
                   });
}

// A part name goes into the request as an element name, so only a plain name may; an empty one
// asks for the whole document where allowed.
template <class Record, class MakeRequest>
bool FetchPart(Record& record, unsigned int& error, int userId, const tagDocumentRow& row,
               const std::string& part, bool wholeAllowed, MakeRequest makeRequest)
{
    if ((wholeAllowed && part.empty()) || IsCapabilityPartName(part))
        return FetchWith(record, error, userId, row, makeRequest);
    return Guarded(record, error, userId, row.line,
                   [&]
                   {
                       Begin(record, error);
                       return Fail(error, DEZ_ERR_PARAMETER, row.line, false, userId, record);
                   });
}

bool FetchCameraParam(CameraPara& record, unsigned int& error, int userId, const std::string& request)
{
    Begin(record, error);
    CFetchBudget budget;
    CBufferSizes sizes(kCameraImageOf.firstSize, kCameraImageOf.lastSize);
    std::string answer;
    unsigned int failure = DEZ_ERR_BUFFER_TOO_SMALL;
    do
    {
        if (!budget.TakeCall(failure))
            break;
        const TryResult tried =
            AskOnce(kCameraImageOf.ability, sizes.Current(), &request, userId, answer, failure);
        if (tried == TryResult::TooSmall)
            continue;
        AskResult fallback = AskResult::Answered;
        if (tried == TryResult::Failed)
            fallback = AskGrowing(kCameraImage, nullptr, userId, budget, answer, failure);
        if (fallback == AskResult::Answered)
        {
            record.Parse(answer);
            return true;
        }
        if (fallback == AskResult::Failed)
            return Fail(error, failure, kCameraParamLine, false, userId, record);
        // The fallback used up its tries: the device is asked again with a larger buffer.
    } while (sizes.Next());
    const unsigned int exhausted = failure == DEZ_ERR_TIMEOUT ? DEZ_ERR_TIMEOUT : DEZ_ERR_BUFFER_TOO_SMALL;
    return Fail(error, exhausted, kCameraParamLine, true, userId, record);
}

bool FetchCompressOf(AudioVideoCompressInfo& record, unsigned int& error, int userId,
                     const std::string& request)
{
    Begin(record, error);
    CFetchBudget budget;
    std::string answer;
    unsigned int failure = 0;
    switch (AskGrowing(kAvCompressOf.ask, &request, userId, budget, answer, failure))
    {
    case AskResult::Answered:
        record.Parse(answer);
        return true;
    case AskResult::OutOfTries:
        return Fail(error, failure, kAvCompressOf.line, true, userId, record);
    case AskResult::Failed:
        break;
    }
    // The whole device's document instead; it writes its own failure line and leaves its error.
    if (FetchDocument(record, error, userId, kAvCompress, nullptr, budget))
        return true;
    WriteFailure(kAvCompressOf.line, false, userId, error);
    return false;
}
} // namespace

bool CCapabilityApp::GetBasicCapability(BasicCapability& record, unsigned int& error, int userId)
{
    return FetchPlain(record, error, userId, kBasic);
}

bool CCapabilityApp::GetNetworkSetting(NetworkSetting& record, unsigned int& error, int userId)
{
    return FetchPlain(record, error, userId, kNetworkSetting);
}

bool CCapabilityApp::GetAudioVideoCompressInfo(AudioVideoCompressInfo& record, unsigned int& error,
                                               int userId)
{
    return FetchPlain(record, error, userId, kAvCompress);
}

bool CCapabilityApp::GetAudioVideoCompressInfo(AudioVideoCompressInfo& record, std::vector<int> audioChannels,
                                               std::vector<int> talkChannels, std::vector<int> videoChannels,
                                               unsigned int& error, int userId)
{
    return Guarded(record, error, userId, kAvCompressOf.line,
                   [&]
                   {
                       const std::string request =
                           AudioVideoCompressRequest(audioChannels, talkChannels, videoChannels);
                       return FetchCompressOf(record, error, userId, request);
                   });
}

bool CCapabilityApp::GetCurrentCompressInfo(CurrentCompressInfo& record, int channel, int videoEncodeType,
                                            int videoResolution, unsigned int& error, int userId)
{
    return FetchWith(record, error, userId, kCurrentCompress,
                     [&] { return CurrentCompressRequest(channel, videoEncodeType, videoResolution); });
}

bool CCapabilityApp::GetCameraParam(CameraPara& record, unsigned int& error, int userId,
                                    std::vector<int> channels)
{
    return Guarded(record, error, userId, kCameraParamLine,
                   [&] { return FetchCameraParam(record, error, userId, CameraParaRequest(channels)); });
}

bool CCapabilityApp::GetDeviceRAIDParam(RAID& record, unsigned int& error, int userId)
{
    return FetchPlain(record, error, userId, kRaid);
}

bool CCapabilityApp::GetAlarmAbility(AlarmAbility& record, unsigned int& error, int userId,
                                     std::vector<int> channels)
{
    return FetchWith(record, error, userId, kAlarm, [&] { return AlarmAbilityRequest(channels); });
}

bool CCapabilityApp::GetDynChannelAbility(DynChannelAbility& record, unsigned int& error, int userId,
                                          int channel)
{
    return FetchWith(record, error, userId, kDynChannel, [&] { return DynChannelRequest(channel); });
}

bool CCapabilityApp::GetNetAppAbility(NetAppAbility& record, unsigned int& error, int userId,
                                      std::string part)
{
    return FetchPart(record, error, userId, kNetApp, part, false, [&] { return NetAppRequest(part); });
}

bool CCapabilityApp::GetVideoPicAbility(VideoPicAbility& record, unsigned int& error, int userId, int channel,
                                        std::string part)
{
    return FetchPart(record, error, userId, kVideoPic, part, true,
                     [&] { return ChannelPartRequest("VideoPicAbility", channel, part); });
}

bool CCapabilityApp::GetJpegCaptureAbility(JpegCaptureAbility& record, unsigned int& error, int userId,
                                           int channel, std::string part)
{
    return FetchPart(record, error, userId, kJpegCapture, part, true,
                     [&] { return ChannelPartRequest("JpegCaptureAbility", channel, part); });
}
} // namespace Dizid
