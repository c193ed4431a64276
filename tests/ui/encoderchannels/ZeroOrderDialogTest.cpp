// The zero-channel order dialog, page by page of each split mode.
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "DialogFields.h"
#include "ui/encoderconfig/channels/ZeroOrder.h"

#include <cstring>

#include "support/QtTestMain.h"

using DizidTest::Field;

class CZeroOrderDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void pagesOfTheSplitMode_data();
    void pagesOfTheSplitMode();
    void aChoiceOnOnePageClearsAnotherAndAllWindowsAreStored();
    void confirmWithTheBoxesAsShown_data();
    void confirmWithTheBoxesAsShown();
};

void CZeroOrderDialogTest::pagesOfTheSplitMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastPageBoxes");
    QTest::newRow("1x1") << 0 << 1 << 32 << 1;
    QTest::newRow("2x2") << 1 << 4 << 8 << 4;
    QTest::newRow("3x3") << 2 << 9 << 4 << 5;
    QTest::newRow("4x4") << 3 << 16 << 2 << 16;
}

void CZeroOrderDialogTest::pagesOfTheSplitMode()
{
    QFETCH(int, mode);
    QFETCH(int, perPage);
    QFETCH(int, pages);
    QFETCH(int, lastPageBoxes);
    CZeroOrder dialog(nullptr);
    dialog.m_byAnaChanNum = 4;
    DEZ_PREVIEWCFG_V30 preview{};
    preview.splitMode = static_cast<uint8_t>(mode);
    dialog.SetPreviewCfg(preview);
    dialog.ShowZeroOrderInfo();
    dialog.show();
    const auto shown = [&dialog]
    {
        int count = 0;
        for (const QComboBox* box : dialog.findChildren<QComboBox*>(QRegularExpression("^m_comboBox_")))
            count += box->isVisible();
        return count;
    };
    auto* next = Field<QPushButton>(&dialog, "m_pNextBtn");
    auto* previous = Field<QPushButton>(&dialog, "m_pPreviousBtn");
    QCOMPARE(shown(), perPage);
    QVERIFY(!previous->isEnabled());
    for (int page = 1; page < pages; ++page)
        next->click();
    QCOMPARE(shown(), lastPageBoxes);
    QVERIFY(!next->isEnabled());
    if (pages > 1)
    {
        for (int page = pages - 1; page > 0; --page)
            previous->click();
        QVERIFY(!previous->isEnabled());
        QVERIFY(next->isEnabled());
    }
}

void CZeroOrderDialogTest::aChoiceOnOnePageClearsAnotherAndAllWindowsAreStored()
{
    CZeroOrder dialog(nullptr);
    dialog.m_byAnaChanNum = 4;
    DEZ_PREVIEWCFG_V30 preview{};
    preview.splitMode = 2;
    preview.windowChannel[8] = 3;
    dialog.SetPreviewCfg(preview);
    dialog.ShowZeroOrderInfo();
    dialog.show();
    Field<QComboBox>(&dialog, "m_comboBox_3")->setCurrentIndex(3);
    QCOMPARE(Field<QComboBox>(&dialog, "m_comboBox_9")->currentText(), QString("X"));
    QCOMPARE(Field<QComboBox>(&dialog, "m_comboBox_3")->toolTip(), QString("Camera 03"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.PreviewCfg().windowChannel[2], uint8_t(3));
    QCOMPARE(dialog.PreviewCfg().windowChannel[8], uint8_t(255));
    QCOMPARE(dialog.PreviewCfg().windowChannel[31], uint8_t(255));

    CZeroOrder defaults(nullptr);
    defaults.m_byAnaChanNum = 2;
    DEZ_PREVIEWCFG_V30 two{};
    two.splitMode = 1;
    defaults.SetPreviewCfg(two);
    defaults.ShowZeroOrderInfo();
    Field<QPushButton>(&defaults, "m_pDefaultBtn")->click();
    QTest::keyClick(&defaults, Qt::Key_Return);
    QCOMPARE(defaults.PreviewCfg().windowChannel[0], uint8_t(1));
    QCOMPARE(defaults.PreviewCfg().windowChannel[1], uint8_t(2));
    QCOMPARE(defaults.PreviewCfg().windowChannel[2], uint8_t(255));
}

void CZeroOrderDialogTest::confirmWithTheBoxesAsShown_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("changed");
    // A device's own record (listed cameras, 255 for none) comes back byte for byte.
    QTest::newRow("listed camera") << 5 << 4 << false;
    QTest::newRow("no camera") << 5 << 255 << false;
    // What shows as "X" is stored as no camera.
    QTest::newRow("camera no longer listed") << 5 << 9 << true;
    QTest::newRow("zero for none") << 5 << 0 << true;
    QTest::newRow("a camera named again later") << 0 << 2 << true;
}

// Confirm with the boxes as shown changes only what the boxes cannot show; the bytes outside
// the windows are the ones lent.
void CZeroOrderDialogTest::confirmWithTheBoxesAsShown()
{
    QFETCH(int, window);
    QFETCH(int, stored);
    QFETCH(bool, changed);
    DEZ_PREVIEWCFG_V30 preview;
    std::memset(&preview, 0x5a, sizeof preview);
    preview.splitMode = 1;
    std::memset(preview.windowChannel, 255, sizeof preview.windowChannel);
    preview.windowChannel[1] = 1;
    preview.windowChannel[3] = 2;
    preview.windowChannel[window] = static_cast<uint8_t>(stored);
    CZeroOrder dialog(nullptr);
    dialog.m_byAnaChanNum = 4;
    dialog.SetPreviewCfg(preview);
    dialog.ShowZeroOrderInfo();
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.IsChanged(), changed);
    DEZ_PREVIEWCFG_V30 expected = preview;
    if (changed)
        expected.windowChannel[window] = 255;
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dialog.PreviewCfg()), sizeof preview),
             QByteArray(reinterpret_cast<const char*>(&expected), sizeof expected));
}

DIZID_QTEST_MAIN(CZeroOrderDialogTest)
#include "ZeroOrderDialogTest.moc"
