// The disk property and disk group dialogs.
#include "ui/encoderconfig/storage/HDDAttribute.h"
#include "ui/encoderconfig/storage/HDDGroupAttribute.h"
#include "ui/widgets/views/view/TableView.h"

#include "support/QtPrint.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
std::unique_ptr<CHDDAttribute> OpenDisk(int property, int group, int mode)
{
    auto dialog = std::make_unique<CHDDAttribute>(nullptr);
    dialog->SetDisk(2, property, group, mode);
    dialog->ShowHDDAttribute();
    dialog->show();
    return dialog;
}

TEST(HDDAttribute, GroupAndPropertyByMode)
{
    auto dialog = OpenDisk(1, 4, 0);
    EXPECT_EQ(dialog->findChild<QComboBox*>("m_pcomboBoxHDD")->currentText(), "3");
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("radioButton_Redundant")->isChecked());
    dialog->findChild<QComboBox*>("m_pcomboBoxGroup")->setCurrentIndex(15);
    dialog->findChild<QRadioButton*>("radioButton_ReadOnly")->setChecked(true);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Group(), 16);
    EXPECT_EQ(dialog->Property(), 2);

    dialog = OpenDisk(0, 4, 1);
    EXPECT_FALSE(dialog->findChild<QRadioButton*>("radioButton_Default")->isVisibleTo(dialog.get()));
    dialog->findChild<QRadioButton*>("radioButton_ReadOnly")->setChecked(true);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(dialog->Property(), 0) << "outside the group mode only the group changes";

    dialog = OpenDisk(7, 20, 0);
    EXPECT_EQ(dialog->findChild<QComboBox*>("m_pcomboBoxGroup")->currentIndex(), -1);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(dialog->Group(), 0) << "no group selected";
    EXPECT_EQ(dialog->Property(), 7) << "no property chosen";
}

class HDDGroupAttributeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memset(&m_groups, 0, sizeof m_groups);
        m_groups.size = sizeof m_groups;
        m_groups.groups[1].groupNumber = 2; // entry 0 holds no group
        m_groups.groups[1].groupChannels[1] = 1;
        m_groups.groups[3].groupNumber = 7;
        m_groups.groups[3].groupChannels[0] = 1;
        m_groups.groups[3].reserved[0] = 0x44;
        std::memset(&m_ip, 0, sizeof m_ip);
        m_ip.ipChanStart = 63;
        m_ip.ipChanSources[1].direct.srcDevIndex = 1; // IP channel 2: index 63
        m_ip.ipChanSources[2].direct.srcDevIndex = 1; // IP channel 3: index 64, no slot
        m_dialog = std::make_unique<CHDDGroupAttribute>(nullptr);
        m_dialog->SetGroupInfo(2, m_groups, &m_ip);
        m_dialog->ShowHDDGroupInfo();
        m_dialog->show();
        m_box = m_dialog->findChild<QComboBox*>("m_pcomboBoxGroup");
        m_table = m_dialog->findChild<CTableView*>("m_ptableWidget_Channel");
    }

    QList<bool> Ticks() const
    {
        QList<bool> ticks;
        for (int row = 0; row < m_table->GetRowCount(); ++row)
            ticks << (m_table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked);
        return ticks;
    }

    DEZ_HDGROUP_CFG m_groups;
    tagDEZ_IPPARACFG_V40 m_ip;
    std::unique_ptr<CHDDGroupAttribute> m_dialog;
    QComboBox* m_box = nullptr;
    CTableView* m_table = nullptr;
};

// The groups listed and the boxes shown are those of the group the box names, from the first.
TEST_F(HDDGroupAttributeTest, ListsGroupsAndShowsTheFirstListedOne)
{
    ASSERT_EQ(m_box->count(), 2);
    EXPECT_EQ(m_box->itemText(0), "HDD Group 02");
    ASSERT_EQ(m_table->GetRowCount(), 4) << "two cameras and both fed IP channels";
    EXPECT_EQ(m_table->GetText(2, 0), "IP Camera 02");
    EXPECT_EQ(m_table->GetText(3, 0), "IP Camera 03") << "listed without a slot";
    EXPECT_EQ(Ticks(), (QList<bool>{false, true, false, false}));
}

// Switching groups keeps what was ticked in each; Confirm writes the group shown and leaves
// the other bytes.
TEST_F(HDDGroupAttributeTest, SwitchingGroupsKeepsTheirChannels)
{
    m_table->SetCheckState(2, 0, true);
    m_box->setCurrentIndex(1);
    EXPECT_EQ(Ticks(), (QList<bool>{true, false, false, false}));
    m_table->SetCheckState(0, 0, false);
    m_box->setCurrentIndex(0);
    EXPECT_EQ(Ticks(), (QList<bool>{false, true, true, false}));
    m_table->SetCheckState(3, 0, true); // a channel without a slot: stored nowhere
    QTest::keyClick(m_dialog.get(), Qt::Key_Return);
    ASSERT_EQ(m_dialog->result(), QDialog::Accepted);

    const DEZ_HDGROUP_CFG& groups = m_dialog->Groups();
    EXPECT_EQ(groups.groups[1].groupChannels[63], 1);
    EXPECT_EQ(groups.groups[3].groupChannels[0], 0);
    EXPECT_EQ(groups.groups[3].reserved[0], 0x44);
    EXPECT_EQ(groups.groups[1].reserved[0], 0) << "the slotless channel writes past no entry";
    EXPECT_EQ(std::memcmp(&groups.groups[0], &m_groups.groups[0], sizeof groups.groups[0]), 0)
        << "an entry without a group is never written";
}
} // namespace
