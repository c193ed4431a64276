// The storage record dialogs (draw frame, eSATA/miniSAS, network disks, disk groups, channel
// quotas) on recorders of the simulator (nvr202, dvr194): the record read from the
// device is what the dialog shows, what the dialog stores reaches the device's state folder byte
// for byte and reads back; the fields the dialog does not own keep the device's bytes.
#include "DialogHelpers.h"

#include "ui/encoderconfig/storage/DiskQuotaCfg.h"
#include "ui/encoderconfig/storage/ESATASASUsage.h"
#include "ui/encoderconfig/storage/HDDDrawFrame.h"
#include "ui/encoderconfig/storage/HDDGroupAttribute.h"
#include "ui/encoderconfig/storage/NFSSettings.h"
#include "ui/widgets/views/view/TableView.h"

#include "support/DevSimTestSuite.h"
#include "support/UiThreadWatch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
using Dizid::Test::CDevSimLoginSuite;
using Dizid::Test::tagCapabilitySite;

constexpr const char* kRecorder = "nvr202";
constexpr const char* kAnalogRecorder = "dvr194";

class StorageRecordsSimulatorTest : public CDevSimLoginSuite<tagCapabilitySite>
{
protected:
    template <class Record>
    Record Fetch(unsigned int command, const char* device = kRecorder, int channel = 0)
    {
        Record record{};
        unsigned int returned = 0;
        const int user = Login(device);
        EXPECT_TRUE(DizidTest::OffUiThread(
            [&] { return DEZ_GetDVRConfig(user, command, channel, &record, sizeof record, &returned); }))
            << command;
        EXPECT_EQ(returned, sizeof record);
        return record;
    }

    // Writes the record as the opener does after Confirm, then compares the device's state file.
    template <class Record>
    void StoreAndCompare(unsigned int getCommand, unsigned int setCommand, const Record& record,
                         const char* device = kRecorder, int channel = 0)
    {
        const int user = Login(device);
        ASSERT_TRUE(DizidTest::OffUiThread(
            [&] { return DEZ_SetDVRConfig(user, setCommand, channel, &record, sizeof record); }))
            << setCommand;
        const std::string path = Sim().StateDir() + "/" + device + "/" + std::to_string(getCommand) + "_" +
                                 std::to_string(channel) + ".rec";
        std::ifstream file(path, std::ios::binary);
        const std::vector<uint8_t> stored((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        EXPECT_EQ(stored, std::vector<uint8_t>(bytes, bytes + sizeof record)) << path;
        const Record again = Fetch<Record>(getCommand, device, channel);
        EXPECT_EQ(std::memcmp(&again, &record, sizeof record), 0) << "read back as stored";
    }

    int Login(const std::string& device)
    {
        const auto known = m_logins.find(device);
        if (known != m_logins.end())
            return known->second;
        return m_logins[device] = LoggedIn(device);
    }

    std::map<std::string, int> m_logins;
};

// Shares of 20/80/0 for ordinary, draw-frame and picture recordings land at bytes 5, 6 and 4.
TEST_F(StorageRecordsSimulatorTest, DrawFrameSharesReachTheDevice)
{
    CHDDDrawFrame dialog(nullptr);
    dialog.Record() = Fetch<tagDEZ_DRAWFRAME_DISK_QUOTA_CFG>(DEZ_GET_DRAWFRAME_DISK_QUOTA);
    dialog.ShowDrawFrameInfo();
    dialog.show();
    dialog.findChild<QSlider*>("m_pDrawFrameSlider")->setValue(80);
    QTest::keyClick(&dialog, Qt::Key_Return);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const tagDEZ_DRAWFRAME_DISK_QUOTA_CFG& record = dialog.Record();
    EXPECT_EQ(record.ordinaryRecordPercent, 20);
    EXPECT_EQ(record.drawFrameRecordPercent, 80);
    EXPECT_EQ(record.picturePercent, 0);
    StoreAndCompare(DEZ_GET_DRAWFRAME_DISK_QUOTA, DEZ_SET_DRAWFRAME_DISK_QUOTA, record);
}

// eSATA port 1 set to backup then record; the miniSAS bytes of a device without such ports stay
// as the device gave them.
TEST_F(StorageRecordsSimulatorTest, ESataUsageReachesTheDeviceAndMiniSasKeepsItsBytes)
{
    tagDEZ_ESATA_MINISAS_USAGE loaded = Fetch<tagDEZ_ESATA_MINISAS_USAGE>(DEZ_GET_ESATA_MINISAS_USAGE);
    loaded.minisasUsage[3] = 7;
    StoreAndCompare(DEZ_GET_ESATA_MINISAS_USAGE, DEZ_SET_ESATA_MINISAS_USAGE, loaded);

    ESATASASUsage dialog(nullptr);
    dialog.Record() = Fetch<tagDEZ_ESATA_MINISAS_USAGE>(DEZ_GET_ESATA_MINISAS_USAGE);
    dialog.ShowESATAminiSASInfo(true, false);
    dialog.show();
    dialog.findChild<QRadioButton*>("m_pradioButtonRecord")->setChecked(true);
    QTest::keyClick(&dialog, Qt::Key_Return);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const tagDEZ_ESATA_MINISAS_USAGE& record = dialog.Record();
    EXPECT_EQ(record.esataUsage[0], 1);
    EXPECT_EQ(record.minisasUsage[3], 7) << "a kind the device lacks keeps its bytes";
    StoreAndCompare(DEZ_GET_ESATA_MINISAS_USAGE, DEZ_SET_ESATA_MINISAS_USAGE, record);
}

// A network disk at 127.0.0.50 "/share" in the second row: address at byte 4 and path at 148
// of its 344-byte entry; the other rows as the device gave them.
TEST_F(StorageRecordsSimulatorTest, ANetworkDiskReachesTheDevice)
{
    CNFSSettings dialog(nullptr);
    dialog.Record() = Fetch<tagDEZ_NET_DISKCFG>(DEZ_GET_NET_DISKCFG);
    const tagDEZ_NET_DISKCFG loaded = dialog.Record();
    dialog.ShowNFSInfo(false);
    dialog.show();
    dialog.findChild<QLineEdit*>("m_plineEdit_IP_2")->setText("127.0.0.50");
    dialog.findChild<QLineEdit*>("m_plineEdit_Path_2")->setText("/share");
    QTest::keyClick(&dialog, Qt::Key_Return);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const tagDEZ_NET_DISKCFG& record = dialog.Record();
    EXPECT_STREQ(record.disks[1].serverAddress, "127.0.0.50");
    EXPECT_STREQ(record.disks[1].directoryPath, "/share");
    EXPECT_EQ(std::memcmp(&record.disks[2], &loaded.disks[2], sizeof loaded.disks[2]), 0);
    StoreAndCompare(DEZ_GET_NET_DISKCFG, DEZ_SET_NET_DISKCFG, record);
}

// A disk group the device holds gets a third camera ticked: its channel byte turns 1, the
// others stay.
TEST_F(StorageRecordsSimulatorTest, AGroupsChannelsReachTheDevice)
{
    DEZ_HDGROUP_CFG groups = Fetch<DEZ_HDGROUP_CFG>(DEZ_GET_HDGROUP_CFG, kAnalogRecorder);
    groups.groupCount = 1;
    groups.groups[0].groupNumber = 2;
    groups.groups[0].groupChannels[0] = 1;
    StoreAndCompare(DEZ_GET_HDGROUP_CFG, DEZ_SET_HDGROUP_CFG, groups, kAnalogRecorder);

    CHDDGroupAttribute dialog(nullptr);
    dialog.SetGroupInfo(4, Fetch<DEZ_HDGROUP_CFG>(DEZ_GET_HDGROUP_CFG, kAnalogRecorder), nullptr);
    dialog.ShowHDDGroupInfo();
    dialog.show();
    ASSERT_EQ(dialog.findChild<QComboBox*>("m_pcomboBoxGroup")->currentText(), "HDD Group 02");
    auto* table = dialog.findChild<CTableView*>("m_ptableWidget_Channel");
    ASSERT_EQ(table->GetRowCount(), 4);
    table->SetCheckState(2, 0, true);
    QTest::keyClick(&dialog, Qt::Key_Return);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const DEZ_HDGROUP_CFG& edited = dialog.Groups();
    EXPECT_EQ(edited.groups[0].groupChannels[0], 1);
    EXPECT_EQ(edited.groups[0].groupChannels[2], 1);
    EXPECT_EQ(edited.groups[0].groupChannels[1], 0);
    StoreAndCompare(DEZ_GET_HDGROUP_CFG, DEZ_SET_HDGROUP_CFG, edited, kAnalogRecorder);
}

// Camera 1 gets 100 GB for recordings and 20 GB for pictures: megabytes at bytes 60 and 12 of
// its record; camera 2 keeps the device's.
TEST_F(StorageRecordsSimulatorTest, AChannelsQuotaReachesTheDevice)
{
    constexpr int kAnalogCameras = 4;
    tagDEZ_DISK_QUOTA_CFG quotas[CDiskQuota::s_nChannels] = {};
    for (int channel = 1; channel <= kAnalogCameras; ++channel)
        quotas[channel - 1] = Fetch<tagDEZ_DISK_QUOTA_CFG>(DEZ_GET_DISK_QUOTA_CFG, kAnalogRecorder, channel);
    const DEZ_HDCFG disks = Fetch<DEZ_HDCFG>(DEZ_GET_HDCFG, kAnalogRecorder);
    CDiskQuotaCfg dialog(nullptr);
    dialog.SetQuotaInfo(Login(kAnalogRecorder), quotas, kAnalogCameras, nullptr, disks);
    dialog.show();
    auto* channels = dialog.findChild<QComboBox*>("m_pChannelCmb");
    ASSERT_EQ(channels->count(), kAnalogCameras);
    dialog.findChild<QLineEdit*>("m_pRecordQuotaEdit")->setText("100");
    dialog.findChild<QLineEdit*>("m_pSnapshotQuotaEdit")->setText("20");
    channels->setCurrentIndex(1);
    DizidTest::ClickConfirm(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    tagDEZ_DISK_QUOTA_CFG edited[CDiskQuota::s_nChannels];
    dialog.GetQuotaInfo(edited);
    EXPECT_EQ(edited[0].recordQuota[1], 100u * 1024u);
    EXPECT_EQ(edited[0].pictureQuota[1], 20u * 1024u);
    EXPECT_EQ(std::memcmp(&edited[1], &quotas[1], sizeof quotas[1]), 0);
    StoreAndCompare(DEZ_GET_DISK_QUOTA_CFG, DEZ_SET_DISK_QUOTA_CFG, edited[0], kAnalogRecorder, 1);
}
} // namespace
