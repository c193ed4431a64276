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
    dialog.m_struPreviewCfg.splitMode = static_cast<uint8_t>(mode);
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
    dialog.m_struPreviewCfg.splitMode = 2;
    dialog.m_struPreviewCfg.windowChannel[8] = 3;
    dialog.ShowZeroOrderInfo();
    dialog.show();
    Field<QComboBox>(&dialog, "m_comboBox_3")->setCurrentIndex(3);
    QCOMPARE(Field<QComboBox>(&dialog, "m_comboBox_9")->currentText(), QString("X"));
    QCOMPARE(Field<QComboBox>(&dialog, "m_comboBox_3")->toolTip(), QString("Camera 03"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_struPreviewCfg.windowChannel[2], uint8_t(3));
    QCOMPARE(dialog.m_struPreviewCfg.windowChannel[8], uint8_t(255));
    QCOMPARE(dialog.m_struPreviewCfg.windowChannel[31], uint8_t(255));

    CZeroOrder defaults(nullptr);
    defaults.m_byAnaChanNum = 2;
    defaults.m_struPreviewCfg.splitMode = 1;
    defaults.ShowZeroOrderInfo();
    Field<QPushButton>(&defaults, "m_pDefaultBtn")->click();
    QTest::keyClick(&defaults, Qt::Key_Return);
    QCOMPARE(defaults.m_struPreviewCfg.windowChannel[0], uint8_t(1));
    QCOMPARE(defaults.m_struPreviewCfg.windowChannel[1], uint8_t(2));
    QCOMPARE(defaults.m_struPreviewCfg.windowChannel[2], uint8_t(255));
}

DIZID_QTEST_MAIN(CZeroOrderDialogTest)
#include "ZeroOrderDialogTest.moc"
