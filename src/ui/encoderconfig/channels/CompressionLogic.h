// The channel compression dialog's rules without widgets: the resolutions, bit rates and frame
// rates a camera's encoding capability offers, and how a choice is stored in the compression
// record (a custom bit rate as kbps in bits 10-30 with bit 31 set).  Pure functions; any thread.
#pragma once

#include "module/InfoMgr/ConfigService/StreamCfgRecords.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

namespace Dizid
{

struct tagCompressionItem
{
    QString text;
    int code = 0; // -1: the custom bit rate
};

// The current item data of each list; nullopt for a list without a current item.
struct tagCompressionChoice
{
    std::optional<int> resolution;
    std::optional<int> bitrate;
    std::optional<int> frameRate;
    QString customKbps;
};

class CCompressionLogic
{
    Q_DECLARE_TR_FUNCTIONS(CSCEServerCfgDlg)
public:
    static constexpr int s_nCustomBitrate = -1;

    static std::vector<tagCompressionItem> Resolutions(const _tagIPCEncodeParameters& ability);
    static std::vector<tagCompressionItem> FrameRates(const _tagIPCEncodeParameters& ability);
    // The custom item first, then the table's rates within the camera's range.
    static std::vector<tagCompressionItem> Bitrates(const _tagIPCEncodeParameters& ability);

    // The custom rate of a stored bit rate, or nullopt when it holds a code.
    static std::optional<int> CustomKbps(uint32_t bitrate);
    // Stores the choice; a list without a current item keeps the record's value.  A custom rate
    // outside 32-16384 kbps is refused (the record unchanged) with its message.
    static std::optional<QString> Store(DEZ_COMPRESSIONCFG_V30& record, const tagCompressionChoice& choice);
};

} // namespace Dizid
