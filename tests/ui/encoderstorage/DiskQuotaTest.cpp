// The disk quota dialog: the channels it lists, GB and MB, and the check against the disks.
#include "DialogHelpers.h"

#include "ui/encoderconfig/storage/DiskQuotaCfg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "support/Pump.h"
#include "support/QtPrint.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
constexpr int kChannels = CDiskQuota::s_nChannels;

void SetMegabytes(uint32_t (&field)[2], int64_t megabytes)
{
    field[0] = static_cast<uint32_t>(uint64_t(megabytes) >> 32);
    field[1] = static_cast<uint32_t>(megabytes);
}

int64_t Megabytes(const uint32_t (&field)[2])
{
    return static_cast<int64_t>((uint64_t(field[0]) << 32) | field[1]);
}

// IP channels fed by IP devices, by their 1-based position.
tagDEZ_IPPARACFG_V40 IpChannels(uint32_t first, std::vector<int> fed)
{
    tagDEZ_IPPARACFG_V40 record;
    std::memset(&record, 0, sizeof record);
    record.ipChanStart = first;
    for (const int j : fed)
        record.ipChanSources[j - 1].direct.srcDevIndex = 1;
    return record;
}

DEZ_HDCFG Disks(uint32_t count, uint32_t capacityMB)
{
    DEZ_HDCFG disks;
    std::memset(&disks, 0, sizeof disks);
    disks.diskCount = count;
    for (auto& disk : disks.disks)
        disk.capacity = capacityMB;
    return disks;
}
} // namespace

// Analog channels first, then the IP channels a device feeds; an IP channel beyond the 64
// records is listed too, without a slot.
TEST(StorageChannels, AnalogThenFedIpChannelsWithASlot)
{
    const tagDEZ_IPPARACFG_V40 ip = IpChannels(33, {1, 3});
    std::vector<tagStorageChannel> channels = qDizid::StorageChannels(2, &ip);
    ASSERT_EQ(channels.size(), 4u);
    EXPECT_EQ(channels[1].name, "Camera 02");
    EXPECT_EQ(channels[1].index, 1);
    EXPECT_EQ(channels[2].name, "IP Camera 01");
    EXPECT_EQ(channels[2].index, 32);
    EXPECT_EQ(channels[3].name, "IP Camera 03");
    EXPECT_EQ(channels[3].index, 34);

    const tagDEZ_IPPARACFG_V40 high = IpChannels(63, {1, 2, 3});
    channels = qDizid::StorageChannels(0, &high);
    ASSERT_EQ(channels.size(), 3u) << "IP channel 3 is index 64, listed all the same";
    EXPECT_TRUE(channels[1].HasSlot());
    EXPECT_EQ(channels[1].index, 63);
    EXPECT_EQ(channels[2].name, "IP Camera 03");
    EXPECT_FALSE(channels[2].HasSlot());
    EXPECT_TRUE(qDizid::StorageChannels(0, nullptr).empty());
}

TEST(DiskQuota, UnitsAndTotal)
{
    const struct
    {
        int64_t megabytes;
        int64_t gigabytes;
    } cases[] = {{1500, 1}, {1023, 0}, {-2048, 0}, {int64_t(1) << 32, 4194304}, {0, 0}};
    for (const auto& c : cases)
    {
        uint32_t field[2];
        SetMegabytes(field, c.megabytes);
        EXPECT_EQ(CDiskQuota::Gigabytes(field), c.gigabytes) << c.megabytes;
    }
    uint32_t field[2];
    CDiskQuota::SetGigabytes(field, 65535);
    EXPECT_EQ(Megabytes(field), 65535 * 1024);

    EXPECT_EQ(CDiskQuota::TotalGigabytes(Disks(2, 1500)), 2);
    EXPECT_EQ(CDiskQuota::TotalGigabytes(Disks(1, 1023)), 0);
    EXPECT_EQ(CDiskQuota::TotalGigabytes(Disks(40, 1024)), 33) << "only the entries the record holds";
    EXPECT_EQ(CDiskQuota::TotalGigabytes(Disks(33, 4000000000u)), 33LL * 4000000000 / 1024)
        << "large disks do not overflow";
}

// The sum of the listed channels' quotas may reach the total but not pass it; unlisted
// channels and negative quotas do not count.
TEST(DiskQuota, QuotasFitTheDisks)
{
    tagDEZ_DISK_QUOTA_CFG records[kChannels];
    std::memset(records, 0, sizeof records);
    SetMegabytes(records[0].recordQuota, 6 * 1024);
    SetMegabytes(records[0].pictureQuota, 2 * 1024);
    SetMegabytes(records[1].recordQuota, 2 * 1024);
    SetMegabytes(records[1].pictureQuota, -5000);
    SetMegabytes(records[5].recordQuota, 100 * 1024);
    const std::vector<tagStorageChannel> channels = qDizid::StorageChannels(2, nullptr);
    EXPECT_TRUE(CDiskQuota::Fits(records, channels, 10));
    EXPECT_FALSE(CDiskQuota::Fits(records, channels, 9));
}

class DiskQuotaCfgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memset(m_records, 0, sizeof m_records);
        SetMegabytes(m_records[0].recordQuota, 1500);
        SetMegabytes(m_records[0].pictureQuota, 2048);
        SetMegabytes(m_records[32].recordQuota, 3 * 1024);
        SetMegabytes(m_records[40].recordQuota, 777);
        m_records[0].size = sizeof m_records[0];
        m_ip = IpChannels(33, {1});
        m_dialog = std::make_unique<CDiskQuotaCfg>(nullptr);
        m_dialog->SetQuotaInfo(5, m_records, 2, &m_ip, Disks(2, 5 * 1024));
        m_dialog->show();
        m_channel = m_dialog->findChild<QComboBox*>("m_pChannelCmb");
        m_record = m_dialog->findChild<QLineEdit*>("m_pRecordQuotaEdit");
        m_picture = m_dialog->findChild<QLineEdit*>("m_pSnapshotQuotaEdit");
    }

    tagDEZ_DISK_QUOTA_CFG m_records[kChannels];
    tagDEZ_IPPARACFG_V40 m_ip;
    DizidTest::CNoticeRecorder m_notices;
    std::unique_ptr<CDiskQuotaCfg> m_dialog;
    QComboBox* m_channel = nullptr;
    QLineEdit* m_record = nullptr;
    QLineEdit* m_picture = nullptr;
};

// Quotas show in whole GB; a channel left stores what was typed in GB, a quota only looked at keeps
// its MB (1500 MB must not become 1024 by being shown), and channels never shown keep theirs.
TEST_F(DiskQuotaCfgTest, FieldsShowAndStoreWholeGigabytes)
{
    EXPECT_EQ(m_dialog->findChild<QLabel*>("m_pTotalLabel")->text(), "10");
    ASSERT_EQ(m_channel->count(), 3);
    EXPECT_EQ(m_record->text(), "1");
    EXPECT_EQ(m_picture->text(), "2");
    m_channel->setCurrentIndex(2);
    EXPECT_EQ(m_record->text(), "3");
    tagDEZ_DISK_QUOTA_CFG edited[kChannels];
    m_dialog->GetQuotaInfo(edited);
    EXPECT_EQ(Megabytes(edited[0].recordQuota), 1500) << "shown and left unchanged";

    m_channel->setCurrentIndex(0);
    m_record->setText("2");
    DizidTest::ClickConfirm(*m_dialog);
    ASSERT_EQ(m_dialog->result(), QDialog::Accepted);
    m_dialog->GetQuotaInfo(edited);
    EXPECT_EQ(Megabytes(edited[0].recordQuota), 2048);
    EXPECT_EQ(Megabytes(edited[0].pictureQuota), 2048);
    EXPECT_EQ(Megabytes(edited[32].recordQuota), 3 * 1024);
    EXPECT_EQ(Megabytes(edited[40].recordQuota), 777);
    EXPECT_EQ(edited[0].size, sizeof edited[0]) << "other bytes pass through";
}

// Quotas beyond the disks are refused: the selection returns to the channel being edited,
// which keeps what was typed, and Confirm stays open until they fit; equality fits.
TEST_F(DiskQuotaCfgTest, QuotasBeyondTheDisksAreRefused)
{
    m_channel->setCurrentIndex(2);
    m_record->setText("9");
    m_channel->setCurrentIndex(0);
    EXPECT_EQ(m_channel->currentIndex(), 2) << "back on the IP channel";
    EXPECT_EQ(m_record->text(), "9");
    ASSERT_EQ(m_notices.rows.size(), 1);
    EXPECT_EQ(m_notices.rows.front(),
              "Max record & image capacity of all channels exceeds the total HDD capacity.");
    EXPECT_TRUE(CToolTip::isVisible()) << "said over the dialog, not only in the screen's corner";
    EXPECT_EQ(CToolTip::text(), m_notices.rows.front());
    CToolTip::HideTipImmediately();

    DizidTest::ClickConfirm(*m_dialog);
    EXPECT_NE(m_dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(m_dialog->isVisible());
    m_record->setText("7");
    DizidTest::ClickConfirm(*m_dialog);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted) << "1 + 2 + 7 is the total of 10";
}
