// The spare disk dialog: the choices the capability allows and the request each sends.
#include "DialogHelpers.h"
#include "FakeRaidSdk.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/SetSpareDlg.h"

#include "support/Pump.h"
#include "support/QtPrint.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using DizidTest::tagFakeRaid;

Dizid::RAID SpareTypes(std::vector<int> types)
{
    Dizid::RAID raid;
    raid.supported = true;
    raid.RaidMode.SetValue({5});
    if (!types.empty())
        raid.SpareType.SetValue(types);
    return raid;
}

class SetSpareDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_raid = std::make_shared<tagFakeRaid>();
        m_arrays.count = 3;
        const char* names[] = {"first", "second", "ABCDEFGHIJKLMNOP"};
        const uint16_t numbers[] = {4, 0, 6};
        for (int i = 0; i < 3; ++i)
        {
            m_arrays.entries[i].arrayNumber = numbers[i];
            std::memcpy(m_arrays.entries[i].arrayName, names[i], std::strlen(names[i]));
        }
    }

    std::unique_ptr<CSetSpareDlg> Open(const Dizid::RAID* capability, int disk = 0)
    {
        auto dialog =
            std::make_unique<CSetSpareDlg>(9, disk, &m_arrays, capability, nullptr, m_raid->Sdk(m_raid));
        dialog->SetDeviceRight([] { return true; });
        dialog->show();
        return dialog;
    }

    static QStringList Choices(CSetSpareDlg& dialog)
    {
        QStringList shown;
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
        {
            if (radio->isVisibleTo(&dialog))
                shown << radio->text() + (radio->isChecked() ? "*" : "");
        }
        shown.sort();
        return shown;
    }

    std::shared_ptr<tagFakeRaid> m_raid;
    tagDEZ_ARRAY_LIST m_arrays{};
    DizidTest::CNoticeRecorder m_notices;
    QStringList& m_rows = m_notices.rows;
    QStringList& m_toasts = m_notices.toasts;
};

// What is offered: every choice without a capability, else what "SpareType" names, a global
// spare ticked first where it is allowed.
TEST_F(SetSpareDlgTest, ChoicesFollowTheSpareTypes)
{
    const QStringList arrays{"ABCDEFGHIJKLMNOP", "first", "second"};
    const Dizid::RAID globalOnly = SpareTypes({1});
    const Dizid::RAID arrayOnly = SpareTypes({2});
    const Dizid::RAID neither = SpareTypes({});
    const Dizid::RAID both = SpareTypes({2, 1});
    const struct
    {
        const char* what;
        const Dizid::RAID* capability;
        QStringList expected;
    } cases[] = {
        {"no capability", nullptr, arrays + QStringList{"Global Spare Disk"}},
        {"global only", &globalOnly, {"Global Spare Disk*"}},
        {"array only", &arrayOnly, arrays},
        {"neither", &neither, {}},
        {"both", &both, arrays + QStringList{"Global Spare Disk*"}},
    };
    for (const auto& c : cases)
    {
        auto dialog = Open(c.capability);
        QStringList expected = c.expected;
        expected.sort();
        EXPECT_EQ(Choices(*dialog), expected) << c.what;
    }
}

// Disk 0 shows as Disk 1 and is sent as 0; the third array sends its own number.
TEST_F(SetSpareDlgTest, AnArraySpareSendsTheArraysNumber)
{
    auto dialog = Open(nullptr, 0);
    EXPECT_EQ(dialog->findChild<QLabel*>("m_pPhysicalDiskLabel")->text(), "Disk 1");
    DizidTest::ClickConfirm(*dialog);
    EXPECT_TRUE(m_raid->spares.empty()) << "nothing chosen: nothing sent";
    dialog->findChild<QRadioButton*>("m_pArray3Check")->setChecked(true);
    DizidTest::ClickConfirm(*dialog);
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return dialog->result() == QDialog::Accepted; }));
    ASSERT_EQ(m_raid->spares.size(), 1u);
    EXPECT_EQ(m_raid->spares[0].diskNumber, 0);
    EXPECT_EQ(m_raid->spares[0].spareType, 2);
    EXPECT_EQ(m_raid->spares[0].arrayNumber, 6);
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return m_toasts.contains("Set spare disk succeed."); }));
}

TEST_F(SetSpareDlgTest, ARefusedGlobalSpareKeepsTheDialogOpen)
{
    m_raid->spareError = 29;
    const Dizid::RAID globalOnly = SpareTypes({1});
    auto dialog = Open(&globalOnly, 4);
    DizidTest::ClickConfirm(*dialog);
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return !m_rows.isEmpty(); }));
    EXPECT_TRUE(m_rows.front().startsWith("Failed to set spare disk! Error code is 29.")) << m_rows.front();
    ASSERT_EQ(m_raid->spares.size(), 1u);
    EXPECT_EQ(m_raid->spares[0].diskNumber, 4);
    EXPECT_EQ(m_raid->spares[0].spareType, 1);
    EXPECT_EQ(m_raid->spares[0].arrayNumber, 0xFFFF);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}
} // namespace
