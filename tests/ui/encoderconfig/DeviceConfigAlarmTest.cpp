// The dialog's Alarm page over stand-in device calls: which inputs and outputs it lists and with
// which slots, what it shows of each, what it keeps while the user moves between them, and the
// auxiliary alarms.
#include "EncoderFixture.h"

#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace EncoderTest;

namespace
{
constexpr int s_nAlarmUser = 7;
constexpr int s_nAlarmRow = 4;

DEZ_ALARMINCFG_V30 AlarmInput(const std::string& name, uint8_t sensor, uint8_t armed)
{
    DEZ_ALARMINCFG_V30 input;
    std::memset(&input, 0, sizeof(input));
    input.size = sizeof(input);
    std::memcpy(input.name, name.data(), std::min(name.size(), sizeof(input.name)));
    input.sensorType = sensor;
    input.armed = armed;
    return input;
}

DEZ_ALARMOUTCFG_V30 AlarmOutput(uint32_t delay)
{
    DEZ_ALARMOUTCFG_V30 output;
    std::memset(&output, 0, sizeof(output));
    output.size = sizeof(output);
    output.delay = delay;
    return output;
}

class CDeviceConfigAlarmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DEZ_DEVICECFG_V40 device = DeviceRecord(194);
        device.devCounts[DEZ_DEVCOUNT_ALARM_IN] = 2;
        device.devCounts[DEZ_DEVCOUNT_ALARM_OUT] = 2;
        m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
        // 32 bytes of name, no terminator.
        m_sim.records.Seed(DEZ_GET_ALARMINCFG_V30, 0, AlarmInput("Front door contact of the garage", 1, 1));
        m_sim.records.Seed(DEZ_GET_ALARMINCFG_V30, 1, AlarmInput("Window", 0, 0));
        m_sim.records.Seed(DEZ_GET_ALARMINCFG_V30, 32, AlarmInput("Camera input", 0, 1));
        m_sim.records.Seed(DEZ_GET_ALARMINCFG_V30, 37, AlarmInput("Camera input 2", 0, 1));
        m_sim.records.Seed(DEZ_GET_ALARMOUTCFG_V30, 0, AlarmOutput(1));
        m_sim.records.Seed(DEZ_GET_ALARMOUTCFG_V30, 1, AlarmOutput(7));
        m_sim.records.Seed(DEZ_GET_ALARMOUTCFG_V30, 35, AlarmOutput(4));
        auto ipParams = std::make_unique<tagDEZ_IPPARACFG_V40>();
        std::memset(ipParams.get(), 0, sizeof(*ipParams));
        SetText(ipParams->ipDevices[0].ipDevAddress.ipv4, sizeof(ipParams->ipDevices[0].ipDevAddress.ipv4),
                "10.1.1.1");
        SetText(ipParams->ipDevices[1].ipDevAddress.ipv4, sizeof(ipParams->ipDevices[1].ipDevAddress.ipv4),
                "10.1.1.2");
        ipParams->ipChanSources[0].direct.srcDevIndex = 1;
        ipParams->ipChanSources[1].direct.srcDevIndex = 2;
        m_sim.records.Seed(DEZ_GET_IPPARACFG_V40, 0, *ipParams);
        DEZ_IPALARMINCFG ipInputs;
        std::memset(&ipInputs, 0, sizeof(ipInputs));
        ipInputs.inputs[0] = {1, 1, {}};
        ipInputs.inputs[5] = {2, 3, {}};
        m_sim.records.Seed(DEZ_GET_IPALARMINCFG, 0, ipInputs);
        DEZ_IPALARMOUTCFG ipOutputs;
        std::memset(&ipOutputs, 0, sizeof(ipOutputs));
        ipOutputs.outputs[3] = {2, 1, {}};
        m_sim.records.Seed(DEZ_GET_IPALARMOUTCFG, 0, ipOutputs);
    }
    std::unique_ptr<CDeviceConfig> OpenAlarm()
    {
        auto dialog = std::make_unique<CDeviceConfig>(s_nAlarmUser, nullptr, m_sim.Bind());
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(s_nAlarmRow);
        return dialog;
    }
    // The auxiliary alarm kinds the device's first channel declares.
    void DeclareAuxAlarms(const std::string& kinds)
    {
        m_sim.alarmDocument = "<AlarmAbility version=\"2.0\"><channelEntry><channelID>1</channelID>" + kinds +
                              "</channelEntry></AlarmAbility>";
    }
    static std::vector<int> Slots(QComboBox* box)
    {
        std::vector<int> found;
        for (int item = 0; item < box->count(); ++item)
            found.push_back(box->itemData(item).toInt());
        return found;
    }

    tagDeviceStandIns m_sim;
};
} // namespace

TEST_F(CDeviceConfigAlarmTest, ListsOwnAndIpSlotsAndShowsTheFirst)
{
    auto dialog = OpenAlarm();
    auto* inputs = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmIn");
    auto* outputs = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmOut");
    EXPECT_EQ(Slots(inputs), (std::vector<int>{0, 1, 32, 37}));
    EXPECT_EQ(Slots(outputs), (std::vector<int>{0, 1, 35}));
    EXPECT_EQ(inputs->itemText(0), "A<-1");
    EXPECT_EQ(outputs->itemText(1), "A->2");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_AlarmInIP"), "Local");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_AlarmInName"), "Front door contact of the garage") << "all 32 bytes";
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_AlarmInStatus")->currentText(), "NC");
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "m_pcheckBox_AlarmInEnable")->isChecked());
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_AlarmOutDelay")->currentText(), "10s");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pComboboxAlarmInSchedule")->count(), 1);
    EXPECT_EQ(Find<QTabWidget>(*dialog, "m_ptabAlarm")->currentIndex(), 0);
    EXPECT_FALSE(Find<QTabWidget>(*dialog, "m_ptabAlarm")->isTabEnabled(1)) << "no auxiliary alarm declared";
    EXPECT_FALSE(dialog->IsDirty()) << "filling the lists collects nothing";
    for (const auto& call : m_sim.records.Calls())
        EXPECT_FALSE(call.write) << call.command;

    // An IP output shows its device's address and its own record.
    outputs->setCurrentIndex(2);
    EXPECT_EQ(Text(*dialog, "m_plineEdit_AlarmOutIP"), "10.1.1.2");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_AlarmOutDelay")->currentText(), "2m");
    inputs->setCurrentIndex(3);
    EXPECT_EQ(Text(*dialog, "m_plineEdit_AlarmInIP"), "10.1.1.2");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_AlarmInName"), "Camera input 2");
    EXPECT_FALSE(dialog->IsDirty());
}

// Every read of the page failed: the page says so and offers nothing to edit, nothing is written,
// and it reads again at its next showing, once the device answers.
TEST_F(CDeviceConfigAlarmTest, AFailedReadIsShownAndReadAgain)
{
    for (unsigned int get : {DEZ_GET_ALARMINCFG_V30, DEZ_GET_ALARMOUTCFG_V30, DEZ_GET_IPALARMINCFG})
        m_sim.records.Fail(get, DEZ_ERR_RECEIVE);
    auto dialog = OpenAlarm();
    QWidget* name = Find(*dialog, "m_plineEdit_AlarmInName");
    auto* failure = dialog->findChild<QLabel*>("m_pReadFailureLabel");
    ASSERT_NE(failure, nullptr) << "the failed read is not said";
    const QString failed = failure->text();
    EXPECT_FALSE(failed.isEmpty());
    EXPECT_FALSE(name->isEnabled()) << "blank fields offered for editing";
    // The page is closed, its reason is not: drawn in the text colour of an open page, never in
    // the disabled grey of the fields around it.
    const QPalette& palette = failure->palette();
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::WindowText),
              palette.color(QPalette::Active, QPalette::WindowText));
    const QImage drawn = failure->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
    const int text = qGray(palette.color(QPalette::Active, QPalette::WindowText).rgb());
    const int grey =
        qGray(failure->parentWidget()->palette().color(QPalette::Disabled, QPalette::WindowText).rgb());
    EXPECT_LT(std::abs(darkest - text), std::abs(darkest - grey)) << "drawn " << darkest << ", text " << text;

    for (unsigned int get : {DEZ_GET_ALARMINCFG_V30, DEZ_GET_ALARMOUTCFG_V30, DEZ_GET_IPALARMINCFG})
        m_sim.records.Heal(get);
    auto* pages = Find<QListWidget>(*dialog, "m_pListWidget");
    pages->setCurrentRow(1);
    pages->setCurrentRow(s_nAlarmRow);
    EXPECT_TRUE(name->isEnabled());
    const auto* after = dialog->findChild<QLabel*>("m_pReadFailureLabel");
    EXPECT_TRUE(after == nullptr || after->text() != failed) << failed.toStdString();
    EXPECT_EQ(Text(*dialog, "m_plineEdit_AlarmInName"), "Front door contact of the garage");
}

// A read the device refused (no privilege) is a failed read too: the page offers nothing to edit
// and reads again at its next showing, or at once on Read Again.
TEST_F(CDeviceConfigAlarmTest, ARefusedReadIsShownAndReadAgain)
{
    m_sim.records.Fail(DEZ_GET_ALARMINCFG_V30, 2);
    auto dialog = OpenAlarm();
    QWidget* name = Find(*dialog, "m_plineEdit_AlarmInName");
    ASSERT_NE(dialog->findChild<QLabel*>("m_pReadFailureLabel"), nullptr) << "the refusal is not said";
    EXPECT_FALSE(name->isEnabled()) << "blank fields offered for editing";
    auto* again = dialog->findChild<QPushButton*>("m_pReadAgainBtn");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisibleTo(dialog.get()));
    EXPECT_TRUE(again->isEnabled());

    // Shown again while still refused: read again, still closed.
    const size_t reads = m_sim.records.Calls().size();
    auto* pages = Find<QListWidget>(*dialog, "m_pListWidget");
    pages->setCurrentRow(1);
    pages->setCurrentRow(s_nAlarmRow);
    EXPECT_GT(m_sim.records.Calls().size(), reads) << "the page was not read again";
    EXPECT_FALSE(name->isEnabled());

    m_sim.records.Heal(DEZ_GET_ALARMINCFG_V30);
    again->click();
    EXPECT_TRUE(name->isEnabled());
    EXPECT_FALSE(again->isVisibleTo(dialog.get()));
    EXPECT_EQ(Text(*dialog, "m_plineEdit_AlarmInName"), "Front door contact of the garage");
    EXPECT_FALSE(dialog->IsDirty());
}

TEST_F(CDeviceConfigAlarmTest, EditsAreKeptWhileMovingBetweenSlots)
{
    auto dialog = OpenAlarm();
    auto* inputs = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmIn");
    auto* name = Find<QLineEdit>(*dialog, "m_plineEdit_AlarmInName");
    name->setText(QStringLiteral("  Garage  "));
    Find<QComboBox>(*dialog, "m_pcomboBox_AlarmInStatus")->setCurrentIndex(0);
    inputs->setCurrentIndex(1);
    EXPECT_EQ(name->text(), "Window");
    inputs->setCurrentIndex(0);
    EXPECT_EQ(name->text(), "Garage");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_AlarmInStatus")->currentText(), "NO");
    EXPECT_TRUE(dialog->IsDirty());

    auto* outputs = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmOut");
    auto* delay = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmOutDelay");
    delay->setCurrentIndex(delay->findData(5));
    outputs->setCurrentIndex(1);
    EXPECT_EQ(delay->currentText(), "Manual");
    outputs->setCurrentIndex(0);
    EXPECT_EQ(delay->currentText(), "5m");
}

TEST_F(CDeviceConfigAlarmTest, ExceptionPageKeepsTheAlarmPagesOutputEdits)
{
    auto dialog = OpenAlarm();
    auto* delay = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmOutDelay");
    delay->setCurrentIndex(delay->findData(6));
    Find<QComboBox>(*dialog, "m_pcomboBox_AlarmOut")->setCurrentIndex(1);
    const size_t before = m_sim.records.Calls().size();
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(7);
    for (size_t call = before; call < m_sim.records.Calls().size(); ++call)
        EXPECT_NE(m_sim.records.Calls()[call].command, unsigned(DEZ_GET_ALARMOUTCFG_V30)) << "read again";
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(s_nAlarmRow);
    Find<QComboBox>(*dialog, "m_pcomboBox_AlarmOut")->setCurrentIndex(0);
    EXPECT_EQ(delay->currentText(), "10m");
}

TEST_F(CDeviceConfigAlarmTest, AuxiliaryAlarmsByType)
{
    DeclareAuxAlarms("<wirelessAlarm><enabled opt=\"true,false\"/><wirelessAlarmID min=\"1\" max=\"12\"/>"
                     "</wirelessAlarm><CallHelpAlarm><enabled opt=\"true\"/></CallHelpAlarm>");
    tagVLKIPC_AUX_ALARMCFG aux;
    std::memset(&aux, 0, sizeof(aux));
    aux.entries[0].alarmKind = 2;
    SetText(aux.entries[0].settings.wireless[0].alarmName, 32, "Gate sensor");
    aux.entries[0].settings.wireless[0].alarmEnabled = 1;
    aux.entries[1].alarmKind = 3;
    aux.entries[1].settings.emergency.alarmEnabled = 1;
    m_sim.records.Seed(DEZ_GET_AUX_ALARMCFG, 1, aux);
    auto dialog = OpenAlarm();
    EXPECT_TRUE(Find<QTabWidget>(*dialog, "m_ptabAlarm")->isTabEnabled(1));
    auto* wireless = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmInput");
    EXPECT_EQ(wireless->count(), 8) << "an entry holds eight wireless alarms";
    EXPECT_EQ(wireless->itemText(0), "Wireless Alarm 1");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_AlarmType")->currentText(), "Wireless Alarm");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_AlarmName"), "Gate sensor");
    auto* enable = Find<QCheckBox>(*dialog, "m_pcheckBox_EnableAlarm");
    EXPECT_TRUE(enable->isChecked());
    EXPECT_TRUE(enable->isEnabled());
    EXPECT_FALSE(wireless->isHidden());
}

// Declared but refused when read, the other alarms take no edits: none could be written.
TEST_F(CDeviceConfigAlarmTest, AuxiliaryAlarmsWhoseRecordIsRefusedTakeNoEdits)
{
    DeclareAuxAlarms("<PIRAlarm><enabled opt=\"true,false\"/></PIRAlarm>");
    m_sim.records.Fail(DEZ_GET_AUX_ALARMCFG, DEZ_ERR_UNSUPPORTED);
    auto dialog = OpenAlarm();
    EXPECT_FALSE(Find<QTabWidget>(*dialog, "m_ptabAlarm")->isTabEnabled(1));
    EXPECT_FALSE(Find(*dialog, "m_plineEdit_AlarmName")->isEnabled());
}

namespace
{
// The next item of a box, round.
void NextItem(QComboBox* box)
{
    box->setCurrentIndex((box->currentIndex() + 1) % box->count());
}

std::vector<std::pair<unsigned int, int>> Writes(const DizidTest::CFakeConfigSdk& records)
{
    std::vector<std::pair<unsigned int, int>> writes;
    for (const auto& call : records.Writes())
        writes.emplace_back(call.command, call.channel);
    return writes;
}
} // namespace

TEST_F(CDeviceConfigAlarmTest, OutputsAreSavedAsOneGroup)
{
    m_sim.records.Link(DEZ_GET_ALARMOUTCFG_V30, DEZ_SET_ALARMOUTCFG_V30);
    m_sim.records.FailChannel(DEZ_SET_ALARMOUTCFG_V30, 1, 29);
    auto dialog = OpenAlarm();
    QStringList notices;
    QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                     [&notices](const QString& text) { notices << text; });
    dialog->ClickSaveBtn();
    EXPECT_TRUE(m_sim.records.Writes().empty()) << "an unchanged page writes nothing";

    auto* delay = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmOutDelay");
    NextItem(delay);
    Find<QComboBox>(*dialog, "m_pcomboBox_AlarmOut")->setCurrentIndex(1);
    NextItem(delay);
    notices.clear();
    dialog->ClickSaveBtn();
    const std::vector<std::pair<unsigned int, int>> both = {{DEZ_SET_ALARMOUTCFG_V30, 0},
                                                            {DEZ_SET_ALARMOUTCFG_V30, 1}};
    EXPECT_EQ(Writes(m_sim.records), both);
    EXPECT_EQ(notices, QStringList{"DVR-7 Save failed! Error item: Alarm Out. Alarm Out Param Configuration: "
                                   "Device operation failed."});
    EXPECT_TRUE(m_sim.operationLogs.empty()) << "a group with a failure is not logged";

    m_sim.records.Heal(DEZ_SET_ALARMOUTCFG_V30);
    notices.clear();
    dialog->ClickSaveBtn();
    std::vector<std::pair<unsigned int, int>> twice = both;
    twice.insert(twice.end(), both.begin(), both.end());
    EXPECT_EQ(Writes(m_sim.records), twice) << "the whole group is sent again";
    EXPECT_EQ(notices, QStringList{"Save successful."});
    ASSERT_EQ(m_sim.operationLogs.size(), 1u);
    EXPECT_EQ(m_sim.operationLogs[0], std::make_pair(1210, QString("Alarm Out Param Configuration")));
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_sim.records.Writes().size(), 4u);
}

TEST_F(CDeviceConfigAlarmTest, InputNameReachesTheDeviceListOnceWrittenAndItsTypeAsksARestart)
{
    m_sim.records.Link(DEZ_GET_ALARMINCFG_V30, DEZ_SET_ALARMINCFG_V30);
    m_sim.records.Fail(DEZ_SET_ALARMINCFG_V30, 29);
    auto dialog = OpenAlarm();
    dialog->show();
    Find<QLineEdit>(*dialog, "m_plineEdit_AlarmInName")->setText("Back door");
    Find<QComboBox>(*dialog, "m_pcomboBox_AlarmInStatus")->setCurrentIndex(0); // "NO"
    {
        const auto question = DizidTest::AnswerQuestion(false);
        dialog->ClickSaveBtn();
        EXPECT_FALSE(question.Answered()) << "nothing was written: no restart";
    }
    EXPECT_EQ(Writes(m_sim.records),
              (std::vector<std::pair<unsigned int, int>>{{DEZ_SET_ALARMINCFG_V30, 0}}));
    EXPECT_TRUE(m_sim.alarmRenames.empty()) << "the device refused the name";

    m_sim.records.Heal(DEZ_SET_ALARMINCFG_V30);
    const auto question = DizidTest::AnswerQuestion(false);
    dialog->ClickSaveBtn();
    EXPECT_TRUE(question.Answered()) << "an input's type takes effect after a restart";
    EXPECT_EQ(m_sim.alarmRenames, (std::vector<std::pair<int, QString>>{{0, "Back door"}}));
    const auto stored = m_sim.records.Stored<DEZ_ALARMINCFG_V30>(DEZ_GET_ALARMINCFG_V30, 0);
    EXPECT_STREQ(stored.name, "Back door");
    EXPECT_EQ(stored.sensorType, 0);
}

// An account that may change parameters but not reboot is not asked "reboot now?" after a save
// that takes effect at the next reboot (the device would refuse the reboot after the question):
// the save lands and the result line says that the change waits for a reboot and why.
TEST_F(CDeviceConfigAlarmTest, WithoutTheRebootRightASaveAsksNoReboot)
{
    DEZ_USER_V30 users;
    std::memset(&users, 0, sizeof(users));
    SetText(users.users[0].name, sizeof(users.users[0].name), "admin");
    users.users[0].remoteRights[3] = 1; // parameters, not reboot
    m_sim.records.Seed(DEZ_GET_USERCFG_V30, 0, users);
    m_sim.records.Link(DEZ_GET_ALARMINCFG_V30, DEZ_SET_ALARMINCFG_V30);
    auto dialog = OpenAlarm();
    dialog->show();
    Find<QComboBox>(*dialog, "m_pcomboBox_AlarmInStatus")->setCurrentIndex(0); // "NO": a restart
    {
        const auto question = DizidTest::AnswerQuestion(true);
        dialog->ClickSaveBtn();
        EXPECT_FALSE(question.Answered()) << "asked to reboot an account that may not";
    }
    EXPECT_EQ(m_sim.records.Stored<DEZ_ALARMINCFG_V30>(DEZ_GET_ALARMINCFG_V30, 0).sensorType, 0);
    EXPECT_EQ(m_sim.reboots.load(), 0);
    const QString result = Find<QLabel>(*dialog, "m_pResultLabel")->text();
    EXPECT_TRUE(result.startsWith("Save successful. ")) << result;
    EXPECT_TRUE(result.endsWith(
        " The change takes effect after the device reboots, which the device account admin may not do."))
        << result;
}

// A name with a character the device codec lacks is refused at the field: the box stays on the
// input and Save writes nothing.  Before, the name was dropped without a word and the save said
// it succeeded.
TEST_F(CDeviceConfigAlarmTest, InputNameTheDeviceCannotKeepIsRefusedAtItsField)
{
    m_sim.records.Link(DEZ_GET_ALARMINCFG_V30, DEZ_SET_ALARMINCFG_V30);
    const QString names[] = {QString::fromUtf8("Gate \xF0\x9F\x9A\xAA"), QString::fromUtf8("Fa\xC3\xA7"
                                                                                           "ade")};
    for (const QString& typed : names)
    {
        SCOPED_TRACE(typed.toStdString());
        const size_t written = m_sim.records.Writes().size();
        const QString mended = QString("Garage %1").arg(written);
        auto dialog = OpenAlarm();
        dialog->show();
        QListWidgetItem* entry = Find<QListWidget>(*dialog, "m_pListWidget")->item(s_nAlarmRow);
        const QString title = entry->text();
        auto* inputs = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmIn");
        auto* name = Find<QLineEdit>(*dialog, "m_plineEdit_AlarmInName");
        name->setText(typed);
        EXPECT_EQ(entry->text(), title) << "nothing stored yet differs";
        inputs->setCurrentIndex(1);
        EXPECT_EQ(inputs->currentIndex(), 0) << "the input with the refused name stays shown";
        EXPECT_EQ(name->text(), typed);

        QStringList notices;
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [&notices](const QString& text) { notices << text; });
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(0);
        dialog->ClickSaveBtn();
        EXPECT_TRUE(notices.isEmpty()) << notices.join("; ").toStdString();
        EXPECT_EQ(m_sim.records.Writes().size(), written);
        EXPECT_TRUE(name->isVisible()) << "its page is shown again";
        EXPECT_TRUE(CToolTip::isVisible());
        EXPECT_FALSE(CToolTip::text().isEmpty());

        name->setText(mended);
        EXPECT_EQ(entry->text(), title + " *");
        dialog->ClickSaveBtn();
        EXPECT_EQ(notices, QStringList{"Save successful."});
        EXPECT_EQ(m_sim.records.Stored<DEZ_ALARMINCFG_V30>(DEZ_GET_ALARMINCFG_V30, 0).name,
                  mended.toStdString());
        EXPECT_EQ(entry->text(), title);
    }
}

// The other alarms: the name and switch edit the PIR alarm or the wireless alarm chosen, kept
// while the user moves between them; the emergency alarm's switch is shown, never changed.
TEST_F(CDeviceConfigAlarmTest, AuxiliaryAlarmEditsFollowTheChosenAlarm)
{
    DeclareAuxAlarms("<PIRAlarm><enabled opt=\"true,false\"/></PIRAlarm>"
                     "<wirelessAlarm><enabled opt=\"true,false\"/><wirelessAlarmID min=\"1\" max=\"8\"/>"
                     "</wirelessAlarm><CallHelpAlarm><enabled opt=\"true\"/></CallHelpAlarm>");
    tagVLKIPC_AUX_ALARMCFG aux;
    std::memset(&aux, 0, sizeof(aux));
    aux.entries[0].alarmKind = 1;
    SetText(aux.entries[0].settings.pir.alarmName, 32, "Hall");
    aux.entries[1].alarmKind = 2;
    SetText(aux.entries[1].settings.wireless[0].alarmName, 32, "Gate sensor");
    aux.entries[2].alarmKind = 3;
    aux.entries[2].settings.emergency.alarmEnabled = 1;
    m_sim.records.Seed(DEZ_GET_AUX_ALARMCFG, 1, aux);
    m_sim.records.Link(DEZ_GET_AUX_ALARMCFG, DEZ_SET_AUX_ALARMCFG);
    auto dialog = OpenAlarm();
    auto* kinds = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmType");
    auto* wireless = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmInput");
    auto* name = Find<QLineEdit>(*dialog, "m_plineEdit_AlarmName");
    auto* enable = Find<QCheckBox>(*dialog, "m_pcheckBox_EnableAlarm");
    ASSERT_EQ(kinds->currentData().toInt(), 1);
    EXPECT_EQ(name->text(), "Hall");
    name->setText("Hall west");

    kinds->setCurrentIndex(kinds->findData(2));
    EXPECT_EQ(name->text(), "Gate sensor");
    EXPECT_FALSE(enable->isChecked());
    enable->setChecked(true);
    wireless->setCurrentIndex(3);
    EXPECT_EQ(name->text(), "");
    name->setText("Shed");
    kinds->setCurrentIndex(kinds->findData(3));
    EXPECT_TRUE(enable->isChecked());
    EXPECT_FALSE(enable->isEnabled());
    EXPECT_TRUE(name->isHidden());
    kinds->setCurrentIndex(kinds->findData(2));
    EXPECT_EQ(name->text(), "Shed") << "the wireless alarm chosen last";
    // A name the device codec cannot hold keeps the wireless alarm shown (it was stored cut).
    name->setText(QString::fromUtf8("Gate \xF0\x9F\x9A\xAA"));
    wireless->setCurrentIndex(0);
    EXPECT_EQ(wireless->currentIndex(), 3);
    name->setText("Shed");
    wireless->setCurrentIndex(0);
    EXPECT_EQ(name->text(), "Gate sensor");
    EXPECT_TRUE(enable->isChecked());

    dialog->ClickSaveBtn();
    const auto stored = m_sim.records.Stored<tagVLKIPC_AUX_ALARMCFG>(DEZ_GET_AUX_ALARMCFG, 1);
    EXPECT_STREQ(stored.entries[0].settings.pir.alarmName, "Hall west");
    EXPECT_EQ(stored.entries[1].settings.wireless[0].alarmEnabled, 1);
    EXPECT_STREQ(stored.entries[1].settings.wireless[3].alarmName, "Shed");
    EXPECT_EQ(stored.entries[2].settings.emergency.alarmEnabled, 1);
    EXPECT_EQ(std::memcmp(&stored.entries[3], &aux.entries[3], sizeof(aux.entries[3])), 0);
}
