// What the alarm linkage dialogs decide without widgets: which alarm outputs and recording
// channels are listed and at which position of the alarm record each row lives, the handling
// bits, the one PTZ action per channel and the recorder's eight-channel limit.  Every row
// carries its own position, so a position without a row keeps its stored byte.  Pure
// functions; any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

namespace Dizid
{

// One listed alarm output or channel and its position in the link arrays.
struct tagLinkRow
{
    QString text;
    int position = 0;
};

// The opener's records the lists are built from; null where the device has none.
struct tagAlarmSources
{
    const DEZ_DEVICECFG_V40* device = nullptr;
    const tagDEZ_IPPARACFG_V40* ipChannels = nullptr;    // the newer IP-channel record
    const tagDEZ_IPPARACFG_V31* oldIpChannels = nullptr; // used only without the newer one
    const DEZ_ALARMOUTCFG_V30* outputs = nullptr;        // 96 records; size 0 = not read
    const DEZ_IPALARMOUTCFG* ipOutputs = nullptr;
};

// The handling methods shown as check boxes.
struct tagHandling
{
    bool monitor = false;
    bool audio = false;
    bool center = false;
    bool alarmOutput = false;
    bool email = false;
    bool ftpPicture = false;
    bool wirelessAudible = false;

    bool operator==(const tagHandling& other) const;
};

// The PTZ action of one channel: at most one of the three is enabled.
struct tagPtzAction
{
    enum Kind
    {
        None,
        Preset,
        Patrol,
        Pattern,
    };
    Kind kind = None;
    int preset = 1;
    int patrol = 1;
    int pattern = 1;

    bool operator==(const tagPtzAction& other) const;
};

class CAlarmLinkLogic
{
    Q_DECLARE_TR_FUNCTIONS(CAlarmLinkLogic)
public:
    static constexpr int s_nPcNvrType = 2301;
    static constexpr int s_nPcNvrRecordLimit = 8;
    static constexpr int s_nChannelPositions = 64;
    static constexpr int s_nOutputPositions = 96;

    // Own outputs read from the device ("A->n", position i), then the IP cameras' outputs
    // (position 32 + entry).
    static std::vector<tagLinkRow> OutputRows(const tagAlarmSources& sources);
    // The own outputs of an auxiliary alarm's list ("Analog AlarmOut n", position i).
    static std::vector<tagLinkRow> AuxOutputRows(const DEZ_ALARMOUTCFG_V30* outputs);
    // Analog channels, then IP channels; positions from 64 have no place and are not listed.
    static std::vector<tagLinkRow> ChannelRows(const tagAlarmSources& sources);

    // A row is checked when its position's byte is nonzero.
    static std::vector<bool> Checks(const uint8_t* links, const std::vector<tagLinkRow>& rows);
    // Writes each row's check to its own position; other positions keep their bytes.
    static void StoreChecks(uint8_t* links, int positions, const std::vector<tagLinkRow>& rows,
                            const std::vector<bool>& checks);
    // The first `limit` checked rows in list order stay checked.
    static std::vector<bool> KeepFirstChecked(std::vector<bool> checks, int limit);

    static tagHandling Handling(uint32_t bits, bool ftpSupported);
    // The shown methods over the stored bits: a bit the dialog does not show (the FTP bit where
    // unsupported, the wireless bit where not shown, any the client does not know) keeps its
    // stored state, so a Confirm never clears what the device set elsewhere.
    static uint32_t HandlingBits(const tagHandling& handling, uint32_t stored, bool ftpSupported,
                                 bool wirelessShown = false);

    // The channel's stored action as shown: when several are enabled the pattern wins over the
    // patrol over the preset; a stored number 0 shows as 1.
    static tagPtzAction PtzAction(const DEZ_ALARMINCFG_V30& record, int position);
    static void StorePtzAction(DEZ_ALARMINCFG_V30& record, int position, const tagPtzAction& action);
};

} // namespace Dizid
