// The storage record dialogs on a recorder of the simulator (nvr202): the record read from the
// device is what the dialog shows, what the dialog stores reaches the device's state folder byte
// for byte and reads back; the fields the dialog does not own keep the device's bytes.
#include "ui/encoderconfig/storage/ESATASASUsage.h"
#include "ui/encoderconfig/storage/HDDDrawFrame.h"

#include "support/DevSimTestSuite.h"

#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Dizid::Test::CDevSimLoginSuite;
using Dizid::Test::tagCapabilitySite;

constexpr const char* kRecorder = "nvr202";

class StorageRecordsSimulatorTest : public CDevSimLoginSuite<tagCapabilitySite>
{
protected:
    template <class Record>
    Record Fetch(unsigned int command)
    {
        Record record{};
        unsigned int returned = 0;
        EXPECT_TRUE(DEZ_GetDVRConfig(Login(), command, 0, &record, sizeof record, &returned))
            << DEZ_GetLastError();
        EXPECT_EQ(returned, sizeof record);
        return record;
    }

    // Writes the record as the opener does after Confirm, then compares the device's state file.
    template <class Record>
    void StoreAndCompare(unsigned int getCommand, unsigned int setCommand, const Record& record)
    {
        ASSERT_TRUE(DEZ_SetDVRConfig(Login(), setCommand, 0, &record, sizeof record)) << DEZ_GetLastError();
        const std::string path =
            Sim().StateDir() + "/" + kRecorder + "/" + std::to_string(getCommand) + "_0.rec";
        std::ifstream file(path, std::ios::binary);
        const std::vector<uint8_t> stored((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        EXPECT_EQ(stored, std::vector<uint8_t>(bytes, bytes + sizeof record)) << path;
        const Record again = Fetch<Record>(getCommand);
        EXPECT_EQ(std::memcmp(&again, &record, sizeof record), 0) << "read back as stored";
    }

    int Login()
    {
        if (m_login < 0)
            m_login = LoggedIn(kRecorder);
        return m_login;
    }

    int m_login = -1;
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
} // namespace
