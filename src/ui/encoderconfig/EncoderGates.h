// Which pages, rows and buttons the encoder configuration dialog offers a device: one pure
// function of what the device told about itself (its type, counts, capability documents) and of
// the fixed knowledge of device types.  The dialog applies the answer to its form; tests check it
// row by row without a device.
#pragma once

#include <QString>

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace qDizid
{
namespace EncoderConfig
{

// The pages of the dialog: page-list row = page id of the page host.
enum Page
{
    PageStatus = 0,
    PageGeneral,
    PageChannels,
    PageNetwork,
    PageAlarm,
    PageUser,
    PageHDD,
    PageException,
    PageFiles,
    PageLog,
    PageHoliday,
    PageOther,
    PageZeroChannel,
    PageResource,
    PageATM,
    PageCount
};

// What the gates read.  Capability values count only when their document was read and their
// part is present; the flags say so.
struct tagGateInput
{
    int deviceType = 0;
    unsigned int softwareVersion = 0;
    int alarmInputs = 0;
    int alarmOutputs = 0;
    int zeroChannels = 0; // the device parameters' own count
    bool ipParamsRead = false;
    bool ipAlarmOutputInUse = false; // some IP alarm-output entry names an IP device

    bool basicRead = false;
    bool softwarePresent = false;
    bool videoOutScale = false;
    unsigned int maxNetworkDisks = 0;
    unsigned int nasDisks = 0;
    unsigned int iscsiDisks = 0;
    unsigned int zeroChanNumber = 0;

    bool backupSupport = false; // the software capability offers file backup
    bool rs232Config = false;   // the software capability lets the serial ports be configured

    bool alarmAbilityPresent = false;
    bool alarmChannelEntry = false; // the ability holds a first channel entry
    bool pirAlarm = false;
    bool wirelessAlarm = false;
    bool callHelpAlarm = false;
};

using ChoiceList = std::vector<std::pair<QString, int>>; // text, item data

// What the dialog does with its form.
struct tagGates
{
    std::array<bool, PageCount> pageShown{};
    std::set<QString> hidden;   // object names set invisible
    std::set<QString> shown;    // object names set visible
    std::set<QString> disabled; // object names disabled
    bool removeOtherTab1 = false;
    bool removeSerialTab = false; // the Other page's serial-port tab
    bool networkStatus = false;   // the Status page measures the network rates
    bool rv7700 = false;
    bool supportIpSan = false;
    // Lists refilled for the device (empty: the list keeps what it has).
    ChoiceList serialWorkModes;
    ChoiceList exceptionTypes;
    ChoiceList alarmTypes;
    ChoiceList mainLogTypes;
};

tagGates Gates(const tagGateInput& input);

// The rate rows of the Status page for the interfaces the device reports.
struct tagFlowRows
{
    bool bonded = false;    // one row, captioned "bonding:", measures the bonded interfaces
    bool secondRow = false; // a second row measures the second interface
};
tagFlowRows FlowRows(bool bondingOn, int interfaceCount);

} // namespace EncoderConfig
} // namespace qDizid
