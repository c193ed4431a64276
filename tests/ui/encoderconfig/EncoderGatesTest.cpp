// The page gates as a table: device type and capability answers in, pages and controls out.
#include "ui/encoderconfig/EncoderGates.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <string>

using namespace qDizid::EncoderConfig;

namespace
{
std::string Shown(const tagGates& gates)
{
    std::string shown;
    for (bool page : gates.pageShown)
        shown += page ? '1' : '0';
    return shown;
}

tagGateInput Device(int type, int alarmIn = 4, int alarmOut = 2)
{
    tagGateInput input;
    input.deviceType = type;
    input.alarmInputs = alarmIn;
    input.alarmOutputs = alarmOut;
    return input;
}

tagGateInput WithSoftware(tagGateInput input, unsigned int zeroChanNumber)
{
    input.basicRead = true;
    input.softwarePresent = true;
    input.zeroChanNumber = zeroChanNumber;
    input.videoOutScale = true;
    input.nasDisks = 1;
    return input;
}

tagGateInput WithAlarmAbility(tagGateInput input, bool entry, bool pir, bool wireless, bool callHelp)
{
    input.alarmAbilityPresent = entry;
    input.alarmChannelEntry = entry;
    input.pirAlarm = pir;
    input.wirelessAlarm = wireless;
    input.callHelpAlarm = callHelp;
    return input;
}

tagGateInput Hybrid(bool ipParamsRead, bool inUse)
{
    tagGateInput input = Device(2301);
    input.ipParamsRead = ipParamsRead;
    input.ipAlarmOutputInUse = inUse;
    return input;
}

tagGateInput WithZeroCount(tagGateInput input, int zero)
{
    input.zeroChannels = zero;
    return input;
}

struct tagPageRow
{
    const char* what;
    tagGateInput input;
    // Status General Channels Network Alarm User HDD Exception Files Log Holiday Other Zero Resource ATM
    const char* shown;
};
} // namespace

TEST(EncoderGates, PageListFollowsTypeAndCapabilities)
{
    const tagPageRow rows[] = {
        {"DVR with a zero channel in its software capability", WithSoftware(Device(194), 1),
         "111111111111110"},
        {"software capability without a zero channel overrules the count",
         WithZeroCount(WithSoftware(Device(194), 0), 1), "111111111111010"},
        {"no capability document: the device count decides", WithZeroCount(Device(194), 1),
         "111111111111110"},
        {"no capability document, no zero channel", Device(194), "111111111111010"},
        {"hybrid encoder with an IP alarm output in use", Hybrid(true, true), "111111111100000"},
        {"hybrid encoder whose IP channels were not read", Hybrid(false, true), "111101111100000"},
        {"hybrid encoder without IP alarm outputs in use", Hybrid(true, false), "111101111100000"},
        {"server 200 without own alarm I/O but a PIR alarm",
         WithAlarmAbility(Device(200, 0, 0), true, true, false, false), "110111111101000"},
        {"no own alarm I/O, an ability without channel entries",
         WithAlarmAbility(Device(200, 0, 0), false, false, false, false), "110101111101000"},
        {"no own alarm I/O, an entry offering no alarm kind",
         WithAlarmAbility(Device(31, 0, 0), true, false, false, false), "110101111101000"},
        {"no own alarm I/O, a call-help alarm", WithAlarmAbility(Device(31, 0, 0), true, false, false, true),
         "110111111101000"},
        {"ATM DVR", WithSoftware(Device(87), 0), "110111111101001"},
        {"x86 NVR", WithSoftware(Device(199, 16, 4), 2), "111111111111110"},
        {"encoder 11 without documents", Device(11), "110111111101000"},
    };
    for (const tagPageRow& row : rows)
        EXPECT_EQ(Shown(Gates(row.input)), row.shown) << row.what;
}

TEST(EncoderGates, HybridEncoderHidesRowsAndButtons)
{
    const tagGates gates = Gates(Hybrid(true, true));
    for (const char* name : {"m_pDefaultBtn", "m_pImportCfgBtn", "m_pExportCfgBtn", "label_2",
                             "m_plineEdit_DeviceNumber", "label_7", "m_plineEdit_ChannelNumber", "label_8",
                             "m_plineEdit_HDDNumber", "label_12", "m_plineEdit_AlarmInNumber", "label_9",
                             "m_plineEdit_AlarmOutNumber", "label_27", "m_plabel_EncodeVersion", "label_28",
                             "m_plabel_PanelVersion", "label_29", "m_plabel_HardwareVersion"})
        EXPECT_TRUE(gates.hidden.count(name)) << name;
    // What stays: type, serial number and software version.
    for (const char* name : {"label_5", "m_plineEdit_DeviceType", "label_10", "m_plineEdit_SerialNumber",
                             "label_26", "m_plabel_Version", "m_pSaveBtn", "m_pRebootBtn"})
        EXPECT_FALSE(gates.hidden.count(name)) << name;
    EXPECT_FALSE(gates.removeOtherTab1);
}

TEST(EncoderGates, Server200ListsAndControls)
{
    const tagGates gates = Gates(Device(200));
    const ChoiceList serial = {{"PTZ Mode", 3}, {"Alarm Box Mode", 4}};
    const ChoiceList exceptions = {{"HDD Fault", 1}, {"Network Broken", 2}, {"Illegal Access", 4}};
    const ChoiceList logTypes = {{"All", 0}, {"Alarm", 1}, {"Exception", 2}, {"Operation", 3}};
    EXPECT_EQ(gates.serialWorkModes, serial);
    EXPECT_EQ(gates.exceptionTypes, exceptions);
    EXPECT_EQ(gates.mainLogTypes, logTypes);
    EXPECT_TRUE(gates.removeOtherTab1);
    EXPECT_TRUE(gates.shown.count("m_plabel_COM") && gates.shown.count("m_pcomboBox_COM"));
    EXPECT_EQ(gates.disabled, (std::set<QString>{"m_pcomboBox_NICType", "m_plineEdit_DeviceNumber"}));
    for (const char* name :
         {"label_3", "m_pcomboBox_RecordReplace", "m_pMulticastLabel", "m_plineEdit_MTU", "pPPOEBtn",
          "m_pcomboBox_AlarmInStatus", "m_pNFSBtn", "m_pHDDGroupBtn", "m_pHDDModBtn",
          // no network status on this type: no rate rows
          "label_36", "m_pLan1FlowLable", "label_37", "m_pLan2FlowLable"})
        EXPECT_TRUE(gates.hidden.count(name)) << name;
    EXPECT_FALSE(gates.networkStatus);

    const tagGates other = Gates(Device(194));
    EXPECT_TRUE(other.serialWorkModes.empty());
    EXPECT_TRUE(other.exceptionTypes.empty());
    EXPECT_FALSE(other.removeOtherTab1);
    EXPECT_TRUE(other.networkStatus);
    EXPECT_FALSE(other.hidden.count("label_36"));
}

TEST(EncoderGates, CapabilityGatedControls)
{
    struct tagRow
    {
        const char* what;
        tagGateInput input;
        bool scaleHidden;
        bool nfsHidden;
    };
    tagGateInput noScale = WithSoftware(Device(194), 0);
    noScale.videoOutScale = false;
    tagGateInput noNetworkDisks = WithSoftware(Device(194), 0);
    noNetworkDisks.nasDisks = 0;
    tagGateInput iscsiOnly = noNetworkDisks;
    iscsiOnly.iscsiDisks = 2;
    const tagRow rows[] = {
        {"scaling offered, NAS disks", WithSoftware(Device(194), 0), false, false},
        {"scaling not offered", noScale, true, false},
        {"no network disks of any kind", noNetworkDisks, false, true},
        {"iSCSI disks only", iscsiOnly, false, false},
        {"no capability document", Device(194), false, false},
    };
    for (const tagRow& row : rows)
    {
        const tagGates gates = Gates(row.input);
        EXPECT_EQ(gates.hidden.count("m_pcomboBox_MainScale") == 1, row.scaleHidden) << row.what;
        EXPECT_EQ(gates.hidden.count("label_6") == 1, row.scaleHidden) << row.what;
        EXPECT_EQ(gates.hidden.count("m_pNFSBtn") == 1, row.nfsHidden) << row.what;
    }
}

TEST(EncoderGates, AlarmTypesFromTheFirstChannelEntry)
{
    const ChoiceList all = {{"Pir Alarm", 1}, {"Wireless Alarm", 2}, {"Emergency Alarm", 3}};
    EXPECT_EQ(Gates(WithAlarmAbility(Device(194), true, true, true, true)).alarmTypes, all);
    const ChoiceList pirAndCallHelp = {{"Pir Alarm", 1}, {"Emergency Alarm", 3}};
    EXPECT_EQ(Gates(WithAlarmAbility(Device(194), true, true, false, true)).alarmTypes, pirAndCallHelp);
    EXPECT_TRUE(Gates(WithAlarmAbility(Device(194), false, false, false, false)).alarmTypes.empty());
}

TEST(EncoderGates, TypeListedButtons)
{
    // Channel refresh, IP-camera network and password settings belong to the NVR-like types.
    const tagGates nvr = Gates(Device(2202));
    const tagGates dvr = Gates(Device(87));
    for (const char* name : {"m_pRefreshBtn", "m_pIPCNetCfgBtn", "m_pIPCPasswordCfgBtn"})
    {
        EXPECT_FALSE(nvr.hidden.count(name)) << name;
        EXPECT_TRUE(dvr.hidden.count(name)) << name;
    }
    EXPECT_TRUE(Gates(Device(2201)).hidden.count("m_pRefreshBtn"));
    EXPECT_FALSE(Gates(Device(2201)).hidden.count("m_pIPCNetCfgBtn"));
}

TEST(EncoderGates, FlowRows)
{
    struct tagRow
    {
        bool bondingOn;
        int interfaces;
        bool bonded;
        bool secondRow;
    };
    const tagRow rows[] = {
        {true, 2, true, false},   {true, 1, true, false},   {false, 2, false, true},
        {false, 1, false, false}, {false, 0, false, false}, {false, 3, false, false},
    };
    for (const tagRow& row : rows)
    {
        const tagFlowRows flow = FlowRows(row.bondingOn, row.interfaces);
        EXPECT_EQ(flow.bonded, row.bonded) << row.bondingOn << " " << row.interfaces;
        EXPECT_EQ(flow.secondRow, row.secondRow) << row.bondingOn << " " << row.interfaces;
    }
}

TEST(EncoderGates, FilesAndOtherPageControls)
{
    struct tagRow
    {
        const char* what;
        tagGateInput input;
        bool searchChoice; // both search radio buttons
        bool backup;
        bool lockFilter;
        bool serialTab;
        bool remoteControl;
    };
    tagGateInput full = WithSoftware(Device(194), 0);
    full.backupSupport = true;
    full.rs232Config = true;
    tagGateInput bare = WithSoftware(Device(194), 0);
    const tagRow rows[] = {
        {"DVR offering backup and serial settings", full, true, true, true, true, false},
        {"software capability without either", bare, true, false, true, false, false},
        {"no capability document keeps both", Device(194), true, true, true, true, false},
        {"hybrid encoder: no lock filter, no picture search", Device(2301), false, true, false, true, false},
        {"camera 31: remote control", Device(31), true, true, true, true, true},
        {"server 200: no picture search", Device(200), false, true, true, true, false},
        {"ATM DVR: no picture search", Device(87), false, true, true, true, false},
    };
    for (const tagRow& row : rows)
    {
        const tagGates gates = Gates(row.input);
        const auto visible = [&gates](const char* name) { return gates.hidden.count(name) == 0; };
        EXPECT_EQ(visible("m_pRecordFileRadio") && visible("m_pSnapshotFileRadio"), row.searchChoice)
            << row.what;
        EXPECT_EQ(visible("m_pFileBackupBtn"), row.backup) << row.what;
        EXPECT_EQ(visible("m_pcomboBoxAttribute") && visible("label_20"), row.lockFilter) << row.what;
        EXPECT_EQ(!gates.removeSerialTab, row.serialTab) << row.what;
        for (const char* name : {"plabelRemoteSet", "plineRemoteSet", "m_plabel_RemoteSet", "m_pBtnSet"})
        {
            EXPECT_EQ(visible(name), row.remoteControl) << row.what << " " << name;
            EXPECT_EQ(gates.shown.count(name) == 1, row.remoteControl) << row.what << " " << name;
        }
    }
}
