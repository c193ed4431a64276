// The encoder dialog through the events that make it read again, on the capability site: its own
// reboot and import, which are read again only once the device answers after its restart, and a
// device that restarted, dropped its link or stalled and came back with edits open, which keeps
// every edit unless the user chose to drop them.
#include "EncoderFixture.h"

#include "support/DevSimTestSuite.h"
#include "support/Pump.h"
#include "support/QuestionDriver.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>

using namespace EncoderTest;
using namespace qDizid::EncoderConfig;

namespace
{
class CDeviceConfigReturnSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    // A dialog whose log-in the test moves as the device list would (-1 while the device is away).
    std::unique_ptr<CDeviceConfig> Open(const std::shared_ptr<std::atomic<int>>& current,
                                        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device())
    {
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        calls.mayTransferConfig = [] { return true; };
        calls.configFileFolder = [this] { return QString::fromStdString(m_dir / "config"); };
        calls.chooseFile = [this](QWidget*, bool, const QString&, const QString&, const QString&)
        { return m_chosen; };
        calls.login = [current](int) { return CDeviceLogin([current] { return current->load(); }); };
        auto dialog = std::make_unique<CDeviceConfig>(current->load(), nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        dialog->show();
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        QObject::connect(dialog.get(), &CDeviceConfig::SignalReadAgain, [this] { ++m_readAgain; });
        return dialog;
    }

    // The device list's part after a restart: away, then logged in again under a new id.
    void BackAfterRestart(const std::string& device, std::atomic<int>& current)
    {
        current.store(-1);
        DizidTest::Pump();
        current.store(LoggedInAfterRestart(device));
    }

    static QStringList Items(QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    static QString ReadFailure(CDeviceConfig& dialog)
    {
        auto* page = Find<QStackedWidget>(dialog, "m_pStackedWidget")->currentWidget();
        auto* label = page->findChild<QLabel*>(QStringLiteral("m_pReadFailureLabel"));
        return label == nullptr ? QString() : label->text();
    }

    unsigned long long ConfigWrites(const std::string& device)
    {
        const auto numbers = Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("cfgwrites " + device));
        return numbers.empty() ? ~0ull : numbers.back();
    }

    const DizidTest::CTempDir m_dir;
    QString m_chosen;
    QStringList m_notices;
    int m_readAgain = 0;
};
} // namespace

// The dialog's own Reboot, and an import after which the recorder restarts: nothing is read while
// the device goes down; once it answers again the Alarm page lists what it listed before and
// counts as read.
TEST_F(CDeviceConfigReturnSimTest, AnOwnRestartIsReadAgainOnceTheDeviceAnswers)
{
    const std::string device = "dvr194";
    for (const char* how : {"reboot", "import"})
    {
        SCOPED_TRACE(how);
        auto current = std::make_shared<std::atomic<int>>(LoggedIn(device));
        auto owned = Open(current);
        CDeviceConfig& dialog = *owned;
        Find<QListWidget>(dialog, "m_pListWidget")->setCurrentRow(PageAlarm);
        auto* inputs = Find<QComboBox>(dialog, "m_pcomboBox_AlarmIn");
        auto* outputs = Find<QComboBox>(dialog, "m_pcomboBox_AlarmOut");
        const QStringList inputsRead = Items(inputs);
        const QStringList outputsRead = Items(outputs);
        auto* inputName = Find<QLineEdit>(dialog, "m_plineEdit_AlarmInName");
        const QString nameRead = inputName->text();
        ASSERT_FALSE(inputsRead.isEmpty());
        ASSERT_FALSE(outputsRead.isEmpty());
        m_readAgain = 0;
        if (std::string(how) == "reboot")
        {
            const auto yes = DizidTest::AnswerQuestion(true);
            Find<QPushButton>(dialog, "m_pRebootBtn")->click();
            ASSERT_TRUE(yes.Answered());
        }
        else
        {
            m_chosen = QString::fromStdString(m_dir / "dvr194");
            Find<QPushButton>(dialog, "m_pExportCfgBtn")->click();
            m_chosen += ".bin";
            const auto yes = DizidTest::AnswerQuestion(true);
            Find<QPushButton>(dialog, "m_pImportCfgBtn")->click();
            ASSERT_TRUE(yes.Answered());
        }
        EXPECT_EQ(m_readAgain, 0) << "read again while the device was going down";
        BackAfterRestart(device, *current);
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return m_readAgain > 0; })) << "the return went unseen";
        EXPECT_EQ(ReadFailure(dialog), "");
        EXPECT_TRUE(Find<QStackedWidget>(dialog, "m_pStackedWidget")->currentWidget()->isEnabled());
        EXPECT_EQ(Items(inputs), inputsRead);
        EXPECT_EQ(Items(outputs), outputsRead);
        EXPECT_EQ(inputName->text(), nameRead);
        dialog.OnClose();
    }
}

// A device that comes back with edits open keeps them and asks: Cancel keeps every edit (and a
// save then writes them), Confirm drops them and shows the device's settings.
TEST_F(CDeviceConfigReturnSimTest, EditsOpenWhenTheDeviceComesBackAreKeptUnlessDropped)
{
    const std::string device = "dvr194";
    for (const bool drop : {false, true})
    {
        SCOPED_TRACE(drop ? "dropped" : "kept");
        auto current = std::make_shared<std::atomic<int>>(LoggedIn(device));
        auto owned = Open(current);
        CDeviceConfig& dialog = *owned;
        Find<QListWidget>(dialog, "m_pListWidget")->setCurrentRow(PageGeneral);
        auto* name = Find<QLineEdit>(dialog, "m_plineEdit_DeviceName");
        const QString held = name->text();
        const QString edited = held == "Kept through" ? "Kept through 2" : "Kept through";
        name->setText(edited);
        m_readAgain = 0;
        ASSERT_EQ(Sim().Command("restart " + device + " 300"), "ok");
        const auto question = DizidTest::AnswerQuestion(drop);
        BackAfterRestart(device, *current);
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return m_readAgain > 0; })) << "the return went unseen";
        EXPECT_TRUE(question.Answered()) << "the edits were decided on without a question";
        EXPECT_EQ(name->text(), drop ? held : edited);
        EXPECT_EQ(dialog.IsDirty(), !drop);
        Sim().Command("cfgwrites " + device + " reset");
        m_notices.clear();
        dialog.ClickSaveBtn();
        EXPECT_EQ(ConfigWrites(device), drop ? 0u : 1u) << m_notices.join('|').toStdString();
        if (!drop)
        {
            const auto kept = StateRecord<DEZ_DEVICECFG_V40>(Sim().StateDir(), device, DEZ_GET_DEVICECFG_V40);
            EXPECT_EQ(QString::fromLatin1(kept->devName, int(strnlen(kept->devName, sizeof(kept->devName)))),
                      edited);
        }
        dialog.OnClose();
    }
}
