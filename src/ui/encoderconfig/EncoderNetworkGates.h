// What the Network page of the encoder configuration dialog reads and which of its rows it shows:
// pure functions of the device's type and version, its basic capability and what the reads
// answered.  The work-mode choice of devices with two network cards is one too.
#pragma once

#include <QString>

#include <cstdint>
#include <set>

namespace qDizid
{
namespace EncoderConfig
{

struct tagNetworkInput
{
    int deviceType = 0;
    unsigned int softwareVersion = 0;
    bool basicRead = false;       // the basic capability document was read
    bool hardwarePresent = false; // read, and its hardware part present
    bool softwarePresent = false; // read, and its software part present
    // Hardware values.
    bool wifi = false;
    bool multiCard = false;
    bool bonding = false;
    // Software values.
    bool rtsp = false;
    bool ntp = false;
    bool ddns = false;
    bool snmp = false;
    bool upnp = false;
    bool email = false;
    bool pppoe = false;
    bool uploadFtp = false;
    // Some channel lets its network card be chosen.
    bool nicSelect = false;
};

// The records the page reads besides the network record itself.
struct tagNetworkReads
{
    bool bonding = false;
    bool multiCard = false;
    bool ddns = false;
    bool ntp = false;
    bool email = false;
    bool rtsp = false;
    bool wifi = false; // the Wi-Fi settings and its work mode
    bool ftp = false;
    bool secondFtp = false;
    bool snmp = false;
    bool upnp = false; // the port-mapping settings and their state
    bool poe = false;
};
tagNetworkReads NetworkReads(const tagNetworkInput& input);

// What the page's display learnt from the reads.
struct tagNetworkAnswers
{
    unsigned int rtspReadError = 0;
    uint8_t dhcp = 0; // the network record's automatic-addressing byte
    bool pppoeOn = false;
};

struct tagNetworkRows
{
    std::set<QString> hidden;
    std::set<QString> shown;
    std::set<QString> disabled;
    bool mtuEnabled = false;
    // The "Mode:" row shows and the work mode is chosen from the bonding record.
    bool workModes = false;
    bool rtspPortShown = false; // the RTSP port is filled in
};
tagNetworkRows NetworkRows(const tagNetworkInput& input, const tagNetworkAnswers& answers);

// The widgets of the second network card's column, its header and the first card's header.
const std::set<QString>& SecondCardWidgets();

// The "Mode:" row shows: the device keeps one record per network card and offers work modes.
bool WorkModesOffered(const tagNetworkInput& input);

// Whether the page shows, checks and writes a second network card, in the work mode `mode`:
// only with the cards apart, on a device offering work modes whose multi-card record was read,
// and there a card count of 1 is one card and any other count two.
bool SecondCardApplies(const tagNetworkInput& input, bool multiCardRecordRead, uint8_t cardCount, int mode);

// Which work mode the display selects.
struct tagWorkModeChoice
{
    bool nicTypeDisabled = false;
    bool select = false; // false: the box and the fields stay as they are
    int mode = 0;        // an index of the "Mode:" box
};
tagWorkModeChoice WorkModeChoice(bool bondingOn, uint8_t takeWorkMode, uint8_t workMode);

} // namespace EncoderConfig
} // namespace qDizid
