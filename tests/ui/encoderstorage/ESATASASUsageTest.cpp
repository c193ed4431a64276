// The eSATA and miniSAS usage dialog: every port's choice kept while moving through the lists,
// and the bytes of a kind the device lacks left as they were.
#include "ui/encoderconfig/storage/ESATASASUsage.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
class ESATASASUsageTest : public ::testing::Test
{
protected:
    std::unique_ptr<ESATASASUsage> Open(bool eSata, bool miniSas)
    {
        auto dialog = std::make_unique<ESATASASUsage>(nullptr);
        tagDEZ_ESATA_MINISAS_USAGE& record = dialog->Record();
        record.size = sizeof record;
        record.esataUsage[0] = 2;
        std::memset(record.minisasUsage, 1, sizeof record.minisasUsage);
        record.reserved[0] = 0x77;
        dialog->ShowESATAminiSASInfo(eSata, miniSas);
        dialog->show();
        return dialog;
    }

    template <class Widget>
    static Widget* Find(ESATASASUsage& dialog, const char* name)
    {
        return dialog.findChild<Widget*>(name);
    }
};

TEST_F(ESATASASUsageTest, ChoicesFollowThePortsShown)
{
    auto dialog = Open(true, true);
    auto* miniSas = Find<QComboBox>(*dialog, "m_pcomboBoxminiSAS");
    ASSERT_EQ(Find<QComboBox>(*dialog, "m_pcomboBoxESATA")->count(), 16);
    ASSERT_EQ(miniSas->count(), 96);
    EXPECT_EQ(miniSas->itemText(4), "miniSAS 05");
    EXPECT_TRUE(Find<QRadioButton>(*dialog, "m_pradioButtonRecord")->isChecked()) << "2 reads as record";

    miniSas->setCurrentIndex(4);
    Find<QRadioButton>(*dialog, "m_pradioButtonMBackup")->setChecked(true);
    miniSas->setCurrentIndex(5);
    EXPECT_TRUE(Find<QRadioButton>(*dialog, "m_pradioButtonMRecord")->isChecked());
    miniSas->setCurrentIndex(4);
    EXPECT_TRUE(Find<QRadioButton>(*dialog, "m_pradioButtonMBackup")->isChecked());
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    const tagDEZ_ESATA_MINISAS_USAGE& record = dialog->Record();
    EXPECT_EQ(record.minisasUsage[4], 0) << "offset 24";
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&record)[24], 0);
    EXPECT_EQ(record.minisasUsage[5], 1);
    EXPECT_EQ(record.esataUsage[0], 1) << "a shown port is written as 1";
    EXPECT_EQ(record.reserved[0], 0x77);
}

// Without eSATA ports the eSATA controls are off and their bytes come back as they were.
TEST_F(ESATASASUsageTest, AMissingKindKeepsItsBytes)
{
    auto dialog = Open(false, true);
    EXPECT_FALSE(Find<QComboBox>(*dialog, "m_pcomboBoxESATA")->isEnabled());
    EXPECT_FALSE(Find<QRadioButton>(*dialog, "m_pradioButtonBackup")->isEnabled());
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Record().esataUsage[0], 2);
}
} // namespace
