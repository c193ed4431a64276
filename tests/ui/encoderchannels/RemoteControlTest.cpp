// The wireless remote control dialog: what each command sends, the right asked before each,
// failures named, and a stalled device that does not hold the window.
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DialogFields.h"
#include "ui/encoderconfig/channels/RemoteControlSet.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

#include "support/QtTestMain.h"

using DizidTest::Field;

namespace
{
// Records what the device was sent; refuses while `refuse` is set, waits while `stall` is set.
struct tagFakeRemote
{
    struct tagSent
    {
        unsigned int command;
        std::vector<uint8_t> record;
    };
    std::mutex mutex;
    std::condition_variable released;
    std::vector<tagSent> sent;
    bool refuse = false;
    bool stall = false;

    Dizid::tagRemoteControlSdk Sdk()
    {
        Dizid::tagRemoteControlSdk sdk;
        sdk.send = [this](int, unsigned int command, const std::vector<uint8_t>& record)
        {
            std::unique_lock<std::mutex> lock(mutex);
            released.wait(lock, [this] { return !stall; });
            sent.push_back({command, record});
            return !refuse;
        };
        return sdk;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return sent.size();
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        stall = false;
        released.notify_all();
    }
};

template <class Record>
Record As(const std::vector<uint8_t>& bytes)
{
    Record record{};
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
}
} // namespace

class CRemoteControlTest : public QObject
{
    Q_OBJECT
private slots:
    void eachCommandSendsItsRecord();
    void refusalsAreNamedAndNothingIsSent();
    void aStalledDeviceDoesNotHoldTheWindow();
};

void CRemoteControlTest::eachCommandSendsItsRecord()
{
    tagFakeRemote device;
    CRemoteControlSet dialog(nullptr, device.Sdk());
    QStringList errors;
    dialog.m_showError = [&errors](const QString& text) { errors << text; };
    dialog.SetInfo(4, [] { return true; });
    dialog.show();
    auto* arm = Field<QPushButton>(&dialog, "m_pBtnArmSet");
    auto* study = Field<QPushButton>(&dialog, "m_pBtnStudySet");
    auto* delay = Field<QComboBox>(&dialog, "m_pcomboBoxDelayTime");

    delay->setCurrentIndex(4); // 180s
    Field<QLineEdit>(&dialog, "m_plineEditDelayTime")->setText("7");
    arm->click();
    QTRY_COMPARE(device.Count(), size_t(1));
    QTRY_VERIFY(arm->isEnabled());
    Field<QComboBox>(&dialog, "m_pcomboBoxArmType")->setCurrentIndex(1);
    QVERIFY(!delay->isEnabled());
    arm->click();
    QTRY_COMPARE(device.Count(), size_t(2));
    QTRY_VERIFY(study->isEnabled());
    study->click();
    QTRY_COMPARE(device.Count(), size_t(3));
    QTRY_VERIFY(study->isEnabled());
    Field<QComboBox>(&dialog, "m_pcomboBoxStudyType")->setCurrentIndex(1);
    QVERIFY(Field<QComboBox>(&dialog, "m_pcomboBoxStudy")->isVisible());
    Field<QComboBox>(&dialog, "m_pcomboBoxStudy")->setCurrentIndex(6);
    study->click();
    QTRY_COMPARE(device.Count(), size_t(4));

    QCOMPARE(device.sent[0].command, 3205u);
    const auto armed = As<tagDEZ_REMOTECONTROL_ALARM_PARAM>(device.sent[0].record);
    QCOMPARE(uint32_t(armed.recordSize), 40u);
    QCOMPARE(uint32_t(armed.commandFlag), 1u);
    QCOMPARE(uint16_t(armed.armDelay), uint16_t(180));
    QCOMPARE(device.sent[1].command, 3206u);
    QCOMPARE(uint16_t(As<tagDEZ_REMOTECONTROL_ALARM_PARAM>(device.sent[1].record).armDelay), uint16_t(0));
    QCOMPARE(device.sent[2].command, 3207u);
    QCOMPARE(int(device.sent[2].record.size()), 24);
    QCOMPARE(uint32_t(As<tagDEZ_REMOTECONTROL_STUDY_PARAM>(device.sent[2].record).commandFlag), 1u);
    QCOMPARE(device.sent[3].command, 3208u);
    QCOMPARE(As<tagDEZ_WIRELESS_ALARM_STUDY_PARAM>(device.sent[3].record).detectorIndex, uint8_t(7));
    QVERIFY(errors.isEmpty());
}

void CRemoteControlTest::refusalsAreNamedAndNothingIsSent()
{
    tagFakeRemote device;
    device.refuse = true;
    CRemoteControlSet dialog(nullptr, device.Sdk());
    QStringList errors;
    dialog.m_showError = [&errors](const QString& text) { errors << text; };
    bool permitted = false;
    dialog.SetInfo(4, [&permitted] { return permitted; });
    auto* arm = Field<QPushButton>(&dialog, "m_pBtnArmSet");
    arm->click();
    QCOMPARE(errors, QStringList{"No device parameter configuration privilege."});
    QCOMPARE(device.Count(), size_t(0));

    permitted = true;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Field<QComboBox>(&dialog, "m_pcomboBoxDelayTime")->setCurrentIndex(6); // self-define, empty
    arm->click();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(device.Count(), size_t(0));
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(Field<QLineEdit>(&dialog, "m_plineEditDelayTime")));

    Field<QLineEdit>(&dialog, "m_plineEditDelayTime")->setText("0");
    arm->click();
    QTRY_COMPARE(errors.size(), 2);
    QCOMPARE(errors.last(), QString("Remote control arm failed!"));
    QCOMPARE(uint16_t(As<tagDEZ_REMOTECONTROL_ALARM_PARAM>(device.sent[0].record).armDelay), uint16_t(0));
}

void CRemoteControlTest::aStalledDeviceDoesNotHoldTheWindow()
{
    tagFakeRemote device;
    device.stall = true;
    CRemoteControlSet dialog(nullptr, device.Sdk());
    dialog.m_showError = [](const QString&) {};
    dialog.SetInfo(4, [] { return true; });
    QElapsedTimer clock;
    clock.start();
    Field<QPushButton>(&dialog, "m_pBtnStudySet")->click();
    QVERIFY(clock.elapsed() < 100);
    QVERIFY(!Field<QPushButton>(&dialog, "m_pBtnArmSet")->isEnabled());
    device.Release();
    QTRY_VERIFY(Field<QPushButton>(&dialog, "m_pBtnArmSet")->isEnabled());
    QCOMPARE(device.Count(), size_t(1));
}

DIZID_QTEST_MAIN(CRemoteControlTest)
#include "RemoteControlTest.moc"
