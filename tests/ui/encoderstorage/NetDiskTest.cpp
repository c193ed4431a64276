// The network disk dialog: the ordered check of the rows and the rows written back.
#include "ui/encoderconfig/storage/NFSSettings.h"

#include "support/DeviceTextCases.h"
#include "support/QtPrint.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using Field = CNetDiskRows::Field;

CNetDiskRows::Rows RowsOf(std::initializer_list<tagNetDiskRow> given)
{
    CNetDiskRows::Rows rows;
    std::copy(given.begin(), given.end(), rows.begin());
    return rows;
}

// Each row's tests in order, the first failure wins; then the IP SAN count.
TEST(NetDiskRows, TheFirstFailingTestIsReported)
{
    const struct
    {
        const char* what;
        CNetDiskRows::Rows rows;
        int row; // -1: passes
        Field field;
        const char* message;
    } cases[] = {
        {"empty rows", RowsOf({}), -1, Field::Address, ""},
        {"any address, no path", RowsOf({{"0.0.0.0", "", 0}}), -1, Field::Address, ""},
        {"blanks around", RowsOf({{" 10.0.0.1 ", " /share ", 0}}), -1, Field::Address, ""},
        {"same address, other path", RowsOf({{"10.0.0.1", "/a", 0}, {"10.0.0.1", "/b", 0}}), -1,
         Field::Address, ""},
        {"bad address", RowsOf({{}, {"10.0.0.300", "/a", 0}}), 1, Field::Address,
         "IP Address is not correct."},
        {"no path", RowsOf({{"10.0.0.1", "", 0}}), 0, Field::Path, "Please input file path."},
        {"twice", RowsOf({{"10.0.0.1", "/a", 0}, {}, {"10.0.0.1", " /a", 0}}), 2, Field::Path,
         "NFS already exists."},
        {"path without address", RowsOf({{"", "/a", 0}}), 0, Field::Address, "Please input the IP address"},
        {"path on any address", RowsOf({{"0.0.0.0", "/a", 0}}), 0, Field::Address,
         "Please input the IP address"},
        {"quote", RowsOf({{"10.0.0.1", "/it's", 0}}), 0, Field::Path,
         "File Path cannot contain the following symbol (')."},
        // Never cut: past the record's 128 bytes.
        {"path past its field", RowsOf({{"10.0.0.1", QString(129, 'p'), 0}}), 0, Field::Path,
         "The text takes 129 bytes; the device keeps at most 128."},
        {"two IP SAN", RowsOf({{"10.0.0.1", "/a", 1}, {}, {"10.0.0.2", "/b", 1}}), 2, Field::Type,
         "Only support 1 IP SAN."},
        {"one IP SAN", RowsOf({{"10.0.0.1", "/a", 1}, {"10.0.0.2", "/b", 0}}), -1, Field::Address, ""},
        {"a row fails before the count", RowsOf({{"10.0.0.1", "/a", 1}, {"x", "", 1}}), 1, Field::Address,
         "IP Address is not correct."},
    };
    for (const auto& c : cases)
    {
        const std::optional<CNetDiskRows::tagFailure> failure = CNetDiskRows::Check(c.rows);
        if (c.row < 0)
        {
            EXPECT_FALSE(failure) << c.what << ": " << failure->message;
            continue;
        }
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->row, c.row) << c.what;
        EXPECT_EQ(failure->field, c.field) << c.what;
        EXPECT_EQ(failure->message, c.message) << c.what;
    }
}

class NFSSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memset(&m_record, 0, sizeof m_record);
        m_record.size = sizeof m_record;
        std::strcpy(m_record.disks[0].serverAddress, "10.0.0.1");
        std::strcpy(m_record.disks[0].directoryPath, "/first");
        m_record.disks[0].netDiskType = 1;
        m_record.disks[0].reserved[5] = 0x33;
        std::strcpy(m_record.disks[9].serverAddress, "10.9.9.9");
        m_record.disks[9].netDiskType = 1;
    }

    std::unique_ptr<CNFSSettings> Open(bool ipSan)
    {
        auto dialog = std::make_unique<CNFSSettings>(nullptr);
        dialog->Record() = m_record;
        dialog->ShowNFSInfo(ipSan);
        dialog->show();
        return dialog;
    }

    tagDEZ_NET_DISKCFG m_record;
};

// Without IP SAN the types are hidden and every row goes back as NAS; entries 8-15 and the
// bytes the dialog does not edit come back unchanged.
TEST_F(NFSSettingsTest, RowsWrittenBackTrimmed)
{
    auto dialog = Open(false);
    EXPECT_FALSE(dialog->findChild<QComboBox*>("m_pNetDiskTypeCmb1")->isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->findChild<QLineEdit*>("m_plineEdit_Path_1")->text(), "/first");
    dialog->findChild<QLineEdit*>("m_plineEdit_IP_2")->setText(" 10.0.0.2 ");
    dialog->findChild<QLineEdit*>("m_plineEdit_Path_2")->setText(" /second ");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    const tagDEZ_NET_DISKCFG& written = dialog->Record();
    EXPECT_STREQ(written.disks[1].serverAddress, "10.0.0.2");
    EXPECT_STREQ(written.disks[1].directoryPath, "/second");
    EXPECT_EQ(written.disks[0].netDiskType, 0);
    EXPECT_EQ(written.disks[0].reserved[5], 0x33);
    EXPECT_EQ(std::memcmp(&written.disks[8], &m_record.disks[8], 8 * sizeof m_record.disks[0]), 0);
}

// A failing row leaves the record as it was and the dialog open.
TEST_F(NFSSettingsTest, AFailureWritesNothing)
{
    auto dialog = Open(true);
    auto* type = dialog->findChild<QComboBox*>("m_pNetDiskTypeCmb1");
    ASSERT_TRUE(type->isVisibleTo(dialog.get()));
    EXPECT_EQ(type->currentData().toInt(), 1);
    dialog->findChild<QLineEdit*>("m_plineEdit_IP_1")->clear();
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_STREQ(dialog->Record().disks[0].serverAddress, "10.0.0.1");
}

// Rows left as shown give the record back byte for byte (bytes behind a path's end included); a
// refusal shows at its row's field and takes the focus.
TEST_F(NFSSettingsTest, RowsLeftAsShownChangeNothing)
{
    m_record.disks[0].directoryPath[100] = 'z';
    auto dialog = Open(true);
    auto* path = dialog->findChild<QLineEdit*>("m_plineEdit_Path_3");
    path->setText("/third");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QLineEdit*>("m_plineEdit_IP_3"));
    path->clear();
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->IsChanged());
    EXPECT_EQ(std::memcmp(&dialog->Record(), &m_record, sizeof m_record), 0);
}
// A path as typed, in the device codec (127 bytes): one that fills the field is stored whole; a
// byte more, a two-byte character past the end or a character the codec lacks is refused at the
// path as typed and the record stays as lent.  An address one digit too long is refused too, never
// cut to another address.
TEST_F(NFSSettingsTest, TextsTheDeviceCannotKeepAreRefusedAtTheirField)
{
    for (const DizidTest::tagDeviceTextCase& c :
         DizidTest::DeviceTextCases(127, DizidTest::EFieldCodec::Device))
    {
        auto dialog = Open(false);
        auto* path = dialog->findChild<QLineEdit*>("m_plineEdit_Path_1");
        path->clear();
        path->insert(c.typed);
        QTest::keyClick(dialog.get(), Qt::Key_Return);
        EXPECT_EQ(dialog->result() == QDialog::Accepted, !c.stored.isEmpty()) << c.name;
        EXPECT_EQ(path->text(), c.typed) << c.name;
        const char* written = dialog->Record().disks[0].directoryPath;
        if (c.stored.isEmpty())
        {
            EXPECT_EQ(dialog->focusWidget(), path) << c.name;
            EXPECT_STREQ(written, "/first") << c.name;
        }
        else
            EXPECT_EQ(QByteArray(written, int(strnlen(written, 128))), c.stored) << c.name;
    }
    auto dialog = Open(false);
    auto* address = dialog->findChild<QLineEdit*>("m_plineEdit_IP_1");
    address->clear();
    address->insert("192.168.100.1000");
    EXPECT_EQ(address->text(), "192.168.100.1000");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->focusWidget(), address);
    EXPECT_STREQ(dialog->Record().disks[0].serverAddress, "10.0.0.1");
}
} // namespace
