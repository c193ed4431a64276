// The one-key array set-up: the states it shows, and that nothing closes or restarts it while
// it runs.
#include "DialogHelpers.h"
#include "FakeRaidSdk.h"

#include "ui/encoderconfig/storage/ArrayQuickConfigDlg.h"
#include "ui/encoderconfig/storage/QuickConfigOutcome.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "support/Pump.h"
#include "support/QtPrint.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
using DizidTest::PumpUntil;
using DizidTest::tagFakeRaid;
using Notice = tagQuickConfigOutcome::Notice;

// 0-99 read unsigned is progress; a negative state is a failure like any other above 99.
TEST(QuickConfigOutcome, StatesAsShown)
{
    const struct
    {
        int state;
        bool running;
        int progress;
        const char* status;
        Notice notice;
    } cases[] = {
        {0, true, 0, "Device is quick-creating array now...", Notice::None},
        {99, true, 99, "Device is quick-creating array now...", Notice::None},
        {100, false, 0, "Quick create array successfully.", Notice::Toast},
        {400, false, 0, "Quick create array abnormally.", Notice::EventWithError},
        {500, false, 0, "Failed to quick create array.", Notice::Event},
        {101, false, 0, "Failed to quick create array.", Notice::Event},
        {-1, false, 0, "Failed to quick create array.", Notice::Event},
    };
    for (const auto& c : cases)
    {
        const tagQuickConfigOutcome outcome = tagQuickConfigOutcome::Of(c.state);
        EXPECT_EQ(outcome.running, c.running) << c.state;
        EXPECT_EQ(outcome.progress, c.progress) << c.state;
        EXPECT_EQ(outcome.status, c.status) << c.state;
        EXPECT_EQ(outcome.notice, c.notice) << c.state;
    }
}

class ArrayQuickConfigDlgTest : public ::testing::Test
{
protected:
    std::unique_ptr<CArrayQuickConfigDlg> Open()
    {
        auto dialog = std::make_unique<CArrayQuickConfigDlg>(3, nullptr, m_raid->Sdk(m_raid));
        dialog->SetDeviceRight([] { return true; });
        dialog->show();
        return dialog;
    }

    int Polls()
    {
        std::lock_guard<std::mutex> lock(m_raid->mutex);
        return m_raid->quickPolls;
    }

    std::shared_ptr<tagFakeRaid> m_raid = std::make_shared<tagFakeRaid>();
    DizidTest::CNoticeRecorder m_notices;
};

// While it runs: progress shown, Confirm disabled, a second start (Return) ignored, Cancel and
// a close refused; after the end the bar is back at 0, the handle released, and Cancel closes.
TEST_F(ArrayQuickConfigDlgTest, ARunningSetUpHoldsTheDialogUntilItEnds)
{
    m_raid->quickStates = {10, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 100};
    auto dialog = Open();
    auto* name = dialog->findChild<QLineEdit*>("m_pNameEdit");
    name->setText("  fast ");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(dialog->IsRunning());
    auto* bar = dialog->findChild<QProgressBar*>("m_pConfigProgressBar");
    ASSERT_TRUE(PumpUntil([&] { return bar->value() == 40; }));
    EXPECT_EQ(dialog->findChild<QLabel*>("m_pStatusLabel")->text(), "Device is quick-creating array now...");

    QTest::keyClick(name, Qt::Key_Return);
    dialog->close();
    DizidTest::ClickConfirm(*dialog);
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
    {
        if (button->text() == "Cancel")
            QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(m_raid->quickNames, std::vector<std::string>{"fast"});

    ASSERT_TRUE(PumpUntil([&] { return !dialog->IsRunning(); }));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(dialog->findChild<QLabel*>("m_pStatusLabel")->text(), "Quick create array successfully.");
    EXPECT_TRUE(PumpUntil([&] { return m_notices.toasts.contains("Quick create array successfully."); }));
    EXPECT_TRUE(m_notices.rows.isEmpty());
    EXPECT_EQ(m_raid->quickClosed, std::vector<int>{1});
    // The poll timer stops at the end: no timer of the dialog is left running.
    for (const QTimer* timer : dialog->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
    {
        EXPECT_FALSE(timer->isActive());
    }
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ArrayQuickConfigDlgTest, ABlankNameOrARefusedStartStartsNothing)
{
    auto dialog = Open();
    auto* name = dialog->findChild<QLineEdit*>("m_pNameEdit");
    name->setText("   ");
    DizidTest::ClickConfirm(*dialog);
    EXPECT_TRUE(m_raid->quickNames.empty());

    m_raid->quickStartError = 29;
    name->setText("fast");
    DizidTest::ClickConfirm(*dialog);
    ASSERT_TRUE(PumpUntil([&] { return !m_notices.rows.isEmpty(); }));
    EXPECT_TRUE(m_notices.rows.front().startsWith("Failed to quick create array. Error code is 29."))
        << m_notices.rows.front();
    EXPECT_FALSE(dialog->IsRunning());
}

// The name goes whole in the device codec or is refused at its field (the field's own limit keeps
// it short); blanks around it are not sent.
TEST_F(ArrayQuickConfigDlgTest, ANameTheFieldCannotHoldIsRefusedAtIt)
{
    auto dialog = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* name = dialog->findChild<QLineEdit*>("m_pNameEdit");
    name->setText(QString::fromUtf8("fast\U0001F600"));
    DizidTest::ClickConfirm(*dialog);
    EXPECT_EQ(CToolTip::text(), QString::fromUtf8("The device cannot store the character \"\U0001F600\"."));
    EXPECT_EQ(dialog->focusWidget(), name);
    EXPECT_TRUE(m_raid->quickNames.empty());
    CToolTip::HideTipImmediately();

    // The device keeps 11 bytes of its codec (GBK: two a CJK character): more is refused as typed.
    for (const QString& refused : {QString(12, QLatin1Char('f')), QString(6, QChar(0x95E8))})
    {
        name->setText(refused);
        DizidTest::ClickConfirm(*dialog);
        EXPECT_EQ(CToolTip::text(), QString("The text takes 12 bytes; the device keeps at most 11."));
        EXPECT_EQ(name->text(), refused);
        EXPECT_TRUE(m_raid->quickNames.empty());
        CToolTip::HideTipImmediately();
    }

    name->setText(" fast ");
    DizidTest::ClickConfirm(*dialog);
    ASSERT_TRUE(PumpUntil([&] { return dialog->IsRunning(); }));
    EXPECT_EQ(m_raid->quickNames, std::vector<std::string>{"fast"});
}

TEST_F(ArrayQuickConfigDlgTest, AnAbnormalEndCarriesTheErrorText)
{
    m_raid->quickStates = {400};
    auto dialog = Open();
    dialog->findChild<QLineEdit*>("m_pNameEdit")->setText("fast");
    DizidTest::ClickConfirm(*dialog);
    ASSERT_TRUE(PumpUntil([&] { return !m_notices.rows.isEmpty(); }));
    EXPECT_TRUE(m_notices.rows.front().startsWith("Quick create array abnormally. Error code is"))
        << m_notices.rows.front();
    EXPECT_FALSE(dialog->IsRunning());
}

// A device that stops answering ends the set-up as failed instead of holding the dialog.
TEST_F(ArrayQuickConfigDlgTest, UnansweredPollsEndTheSetUp)
{
    m_raid->quickPollError = 9;
    auto dialog = Open();
    dialog->findChild<QLineEdit*>("m_pNameEdit")->setText("fast");
    DizidTest::ClickConfirm(*dialog);
    ASSERT_TRUE(PumpUntil([&] { return !dialog->IsRunning(); }));
    EXPECT_EQ(Polls(), 0);
    ASSERT_FALSE(m_notices.rows.isEmpty());
    EXPECT_TRUE(m_notices.rows.front().startsWith("Failed to quick create array. Error code is 9."))
        << m_notices.rows.front();
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            std::lock_guard<std::mutex> lock(m_raid->mutex);
            return m_raid->quickClosed.size() == 1;
        }));
}
} // namespace
