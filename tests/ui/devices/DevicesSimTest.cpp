// The device, NVR and discovery dialogs, the batch add and the device page against the simulator:
// what is stored, listed and told for each outcome of a log-in.
#include "DevicesFixture.h"

#include "module/ExceptionMgr/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/ConfigService/RemoteConfigMgr.h"
#include "platform/Pdisc/Pdisc.h"
#include "platform/Pdisc/PdiscWire.h"
#include "support/QuestionDriver.h"
#include "support/UiThreadWatch.h"
#include "ui/configkit/DeviceLogin.h"
#include "ui/devices/AddDeviceThread.h"
#include "ui/devices/AddDvrDialog.h"
#include "ui/devices/AddNvrDialog.h"
#include "ui/devices/DeviceManage.h"
#include "ui/devices/GuideDialog.h"
#include "ui/devices/NVRManage.h"
#include "ui/pdisc/QtPdisc/QtPdisc.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/remembered/TemporaryMgr.h"
#include "ui_AddDVRWidget.h"
#include "ui_CDeviceManage.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>
#include <utility>

using namespace DevicesTest;
using Dizid::CHandle;

namespace
{
class DevicesSimTest : public CDevicesSimTest
{
protected:
    template <typename Dialog>
    static void Fill(Dialog& dialog, const QString& name, const QString& address, const QString& port,
                     const QString& password)
    {
        auto& form = dialog.Form();
        form.m_pNickNameLEdit->setText(name);
        form.m_pIpLEdit->setText(address);
        form.m_pPortLEdit->setText(port);
        form.m_pUserNameLEdit->setText("admin");
        form.m_pPasswordLEdit->setText(password);
    }
    template <typename Dialog>
    static void Confirm(Dialog& dialog)
    {
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
    }
    void FillDevice(CAddDvrDialog& dialog, const std::string& name, const QString& nick)
    {
        Fill(dialog, nick, QString::fromStdString(Endpoint(name).address),
             QString::number(Endpoint(name).port), QString::fromStdString(Password(name)));
    }
    static UiPDISC_DEVICE_INFO Record(const Dizid::Test::tagSimEndpoint& endpoint, const std::string& serial)
    {
        UiPDISC_DEVICE_INFO record;
        std::memset(&record, 0, sizeof record);
        std::strncpy(record.szIpv4Addr, endpoint.address.c_str(), sizeof record.szIpv4Addr - 1);
        std::strncpy(record.szSerialNo, serial.c_str(), sizeof record.szSerialNo - 1);
        record.iPort = endpoint.port;
        return record;
    }
};
} // namespace

// An address and port of a device: stored, logged in, armed and listed; only the user name is
// remembered for the next dialog.
TEST_F(DevicesSimTest, DeviceDialogAddsAndLogsInADevice)
{
    CAddDvrDialog dialog(CHandle<Dizid::CDevice>(), nullptr);
    FillDevice(dialog, "dvrA", "front");
    Confirm(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << m_tips.join("|") << m_notices.join("|");
    ASSERT_EQ(StoredDevices(), 1u);
    ASSERT_EQ(DeviceList().rowCount(), 1);
    const CHandle<Dizid::CDevice> device = DeviceList().GetDevice(0);
    EXPECT_TRUE(device->IsOnline());
    EXPECT_EQ(dialog.GetDeviceLsh(), device->GetLSH());
    auto& remembered = *Dizid::CSingleton<CTemporaryMgr>::Instance();
    EXPECT_EQ(remembered.GetValue("Device/UserName").toString(), "admin");
    EXPECT_FALSE(remembered.GetValue("Device/Password").isValid());
    CAddDvrDialog next(CHandle<Dizid::CDevice>(), nullptr);
    EXPECT_EQ(next.Form().m_pUserNameLEdit->text(), "admin");
    EXPECT_TRUE(next.Form().m_pPasswordLEdit->text().isEmpty());

    // A click into the remembered name and typing replace it rather than add to it.
    QLineEdit* user = next.Form().m_pUserNameLEdit;
    next.show();
    QApplication::setActiveWindow(&next);
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return next.isActiveWindow(); }));
    QTest::mouseClick(user, Qt::LeftButton, {}, QPoint(user->width() - 4, user->height() / 2));
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return user->hasFocus() && user->selectedText() == "admin"; }))
        << user->selectedText().toStdString();
    QTest::keyClicks(user, "operator");
    EXPECT_EQ(user->text(), "operator");
}

// A device that refuses the password or does not answer is kept (installers register devices
// before they are on the network): stored, listed offline and armed, the dialog accepted, and the
// user told that it could not be logged in.
TEST_F(DevicesSimTest, DeviceDialogKeepsADeviceThatDoesNotLogIn)
{
    struct tagCase
    {
        QString nick;
        QString address;
        QString password;
    };
    const QString dvrA = QString::fromStdString(Endpoint("dvrA").address);
    const tagCase cases[] = {{"front", dvrA, "not-the-password"}, {"nowhere", "127.0.0.250", "pw"}};
    for (const tagCase& row : cases)
    {
        CAddDvrDialog dialog(CHandle<Dizid::CDevice>(), nullptr);
        Fill(dialog, row.nick, row.address, "8000", row.password);
        Confirm(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << row.nick.toStdString();
        const CHandle<Dizid::CDevice> device = DizidTest::Devices().FindDevice(row.nick.toStdString());
        ASSERT_FALSE(device.Empty()) << row.nick.toStdString();
        EXPECT_FALSE(device->IsOnline());
        EXPECT_EQ(dialog.GetDeviceLsh(), device->GetLSH());
        EXPECT_TRUE(Alarms().IsOnGuardDevice(device->GetLSH()));
        ASSERT_EQ(m_told.size(), 1) << m_notices.join("|");
        EXPECT_TRUE(m_told.takeFirst().startsWith(row.nick + " was added but could not be logged in."));
    }
    EXPECT_EQ(StoredDevices(), 2u);
    EXPECT_EQ(DeviceList().rowCount(), 2);
}

// A device kept because it did not answer is logged in soon after it answers, whatever it proves
// to be: a DVR as itself; an NVR typed in here takes its place under NVR Management, logged in,
// and the operator is told.
TEST_F(DevicesSimTest, AKeptDeviceLogsInOnceItAnswers)
{
    struct tagAnswer
    {
        ~tagAnswer()
        {
            Sim().Stall("dvrA", 0);
            Sim().Stall("nvr1", 0);
        }
    } answer;
    for (const std::string name : {"dvrA", "nvr1"})
    {
        ASSERT_TRUE(Sim().Stall(name, 600000));
        CAddDvrDialog dialog(CHandle<Dizid::CDevice>(), nullptr);
        FillDevice(dialog, name, QString::fromStdString(name + " kept"));
        Confirm(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << name << m_notices.join("|");
        EXPECT_FALSE(DizidTest::Devices().FindDevice(name + " kept")->IsOnline());
        ASSERT_TRUE(Sim().Stall(name, 0));
    }
    ASSERT_EQ(DeviceList().rowCount(), 2);

    const CHandle<Dizid::CDevice> dvr = DizidTest::Devices().FindDevice("dvrA kept");
    ASSERT_FALSE(dvr.Empty());
    EXPECT_TRUE(PumpUntil([&] { return dvr->IsOnline(); }, std::chrono::seconds(30)));
    ASSERT_TRUE(PumpUntil([&] { return NVRList().rowCount() == 1; }, std::chrono::seconds(30)))
        << m_notices.join("|");
    EXPECT_TRUE(DizidTest::Devices().FindDevice("nvr1 kept").Empty());
    EXPECT_EQ(StoredDevices(), 1u);
    EXPECT_EQ(DeviceList().rowCount(), 1);
    std::vector<CHandle<Dizid::CNVR>> nvrs;
    DizidTest::NVRs().GetAllNVRs(nvrs);
    ASSERT_EQ(nvrs.size(), 1u);
    EXPECT_EQ(nvrs[0]->GetName(), "nvr1 kept");
    EXPECT_TRUE(nvrs[0]->IsOnline());
    EXPECT_TRUE(Alarms().IsOnGuardNVR(nvrs[0]->GetData().LSH));
    EXPECT_TRUE(Noticed("nvr1 kept answered as an NVR: it is listed under NVR Management now."))
        << m_notices.join("|");
}

// A device that is not an encoder or whose serial another device has leaves nothing stored and
// the dialog open with the reason: it answered, and it can never log in as this entry.
TEST_F(DevicesSimTest, DeviceDialogStoresNothingForWrongKindOrDuplicate)
{
    CAddDvrDialog notEncoder(CHandle<Dizid::CDevice>(), nullptr);
    FillDevice(notEncoder, "nvr1", "recorder");
    Confirm(notEncoder);
    EXPECT_NE(notEncoder.result(), QDialog::Accepted);
    EXPECT_TRUE(notEncoder.isVisible());
    // An NVR typed in here is told where it belongs, beside the catalogue's reason, over the dialog.
    ASSERT_EQ(m_told.size(), 1) << m_notices.join("|");
    EXPECT_TRUE(
        m_told[0].contains("The device is not encoding equipment. NVRs are added under NVR Management."))
        << m_told[0].toStdString();
    EXPECT_EQ(StoredDevices(), 0u);
    EXPECT_EQ(DeviceList().rowCount(), 0);

    CAddDvrDialog first(CHandle<Dizid::CDevice>(), nullptr);
    FillDevice(first, "dvrA", "front");
    Confirm(first);
    ASSERT_EQ(first.result(), QDialog::Accepted);
    m_names.Add("dvra.test", Endpoint("dvrA").address);
    CAddDvrDialog again(CHandle<Dizid::CDevice>(), nullptr);
    Fill(again, "front again", "dvra.test", QString::number(Endpoint("dvrA").port), "dvrA-admin");
    Confirm(again);
    EXPECT_NE(again.result(), QDialog::Accepted);
    EXPECT_TRUE(Noticed("The device already exists.")) << m_notices.join("|");
    EXPECT_EQ(StoredDevices(), 1u);
    EXPECT_EQ(DeviceList().rowCount(), 1);
}

// Through the IP server (by serial number) and through dynamic DNS (by the name registered there,
// the server's host name pre-filled): stored with their ways and logged in.
TEST_F(DevicesSimTest, DeviceDialogAddsThroughIPServerAndDynamicDNS)
{
    const QString server = QString::fromStdString(Sim().IpServer().address);
    qputenv("DIZID_DDNS_HOST", server.toLatin1());
    struct Way
    {
        bool ipServer;
        const char* device;
        QString id;
        int loginType;
    };
    for (const Way& way : {Way{true, "dvrA", QString::fromStdString(Endpoint("dvrA").serial), 2},
                           Way{false, "dvrB", "dvr-b", 3}})
    {
        CAddDvrDialog dialog(CHandle<Dizid::CDevice>(), nullptr);
        auto& form = dialog.Form();
        form.m_pCheckDNS->click();
        (way.ipServer ? form.m_pRadioBtnIPServer : form.m_pRadioBtnQYDDNS)->click();
        if (way.ipServer)
            form.m_pIpLEdit->setText(server);
        EXPECT_EQ(form.m_pIpLEdit->text(), server);
        EXPECT_TRUE(form.m_pPortLEdit->isHidden());
        form.m_pNickNameLEdit->setText(way.device);
        form.m_pDSLEdit->setText(way.id);
        form.m_pUserNameLEdit->setText("admin");
        form.m_pPasswordLEdit->setText(QString::fromStdString(Password(way.device)));
        Confirm(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted)
            << way.device << m_tips.join("|") << m_notices.join("|");
        const CHandle<Dizid::CDevice> device = DizidTest::Devices().FindDevice(way.device);
        ASSERT_FALSE(device.Empty());
        EXPECT_EQ(static_cast<int>(device->GetData().LoginType), way.loginType);
        EXPECT_TRUE(device->IsOnline()) << way.device;
    }
    qunsetenv("DIZID_DDNS_HOST");
}

// Field checks stop before anything is stored.
TEST_F(DevicesSimTest, DeviceDialogChecksFieldsFirst)
{
    CAddDvrDialog dialog(CHandle<Dizid::CDevice>(), nullptr);
    FillDevice(dialog, "dvrA", "");
    Confirm(dialog);
    FillDevice(dialog, "dvrA", "front");
    dialog.Form().m_pPortLEdit->setText("1999");
    Confirm(dialog);
    EXPECT_EQ(m_tips, (QStringList{"Nick name cannot be empty.", "Port No. ranges from 2000 to 65535."}));
    EXPECT_EQ(StoredDevices(), 0u);

    // A password is taken as typed, however long, and refused at the field past what is stored.
    QLineEdit* password = dialog.Form().m_pPasswordLEdit;
    password->clear();
    QTest::keyClicks(password, "seventeen-chars!!");
    EXPECT_EQ(password->text(), "seventeen-chars!!");
    FillDevice(dialog, "dvrA", "front");
    password->setText(QString(65, 'p'));
    Confirm(dialog);
    EXPECT_EQ(m_tips.last(), "Password cannot be longer than 64 characters.");
    EXPECT_EQ(StoredDevices(), 0u);
}

// A modify checks first, changes, and leaves the device logged in; a refused name changes nothing.
TEST_F(DevicesSimTest, ModifyKeepsTheDeviceLoggedIn)
{
    CAddDvrDialog add(CHandle<Dizid::CDevice>(), nullptr);
    FillDevice(add, "dvrA", "front");
    Confirm(add);
    ASSERT_EQ(add.result(), QDialog::Accepted);
    ASSERT_FALSE(AddDevice("dvrB").Empty());
    const CHandle<Dizid::CDevice> device = DeviceList().GetDevice(0);

    CAddDvrDialog taken(device, nullptr);
    EXPECT_TRUE(taken.Form().m_pPasswordLEdit->text().isEmpty()) << "a stored password is never shown";
    taken.Form().m_pNickNameLEdit->setText("dvrB");
    Confirm(taken);
    EXPECT_EQ(m_tips, QStringList{"This nick name already exists."});
    EXPECT_EQ(device->GetName(), "front");
    EXPECT_TRUE(device->IsOnline());

    CAddDvrDialog rename(device, nullptr);
    rename.Form().m_pNickNameLEdit->setText("front door");
    Confirm(rename);
    ASSERT_EQ(rename.result(), QDialog::Accepted) << m_notices.join("|");
    EXPECT_EQ(device->GetName(), "front door");
    EXPECT_TRUE(device->IsOnline()) << "the empty password kept the stored one";
    EXPECT_EQ(DeviceList().index(0, 0).data().toString(), "front door");

    // The stored password never goes to a new address unless typed again.
    const std::string address = device->GetData().Address;
    CAddDvrDialog moved(device, nullptr);
    moved.Form().m_pIpLEdit->setText("127.0.0.99");
    Confirm(moved);
    EXPECT_NE(moved.result(), QDialog::Accepted);
    EXPECT_EQ(m_tips,
              (QStringList{"This nick name already exists.",
                           "The address, port or user name changed, please enter the password again."}));
    EXPECT_EQ(device->GetData().Address, address);
    EXPECT_TRUE(device->IsOnline());
}

// A device that answers its log-in with another serial number is refused: the list shows why and
// the user is told once (notice and event row); under Modify the user may take the new one, which
// then logs in as the device.
TEST_F(DevicesSimTest, AReplacedDeviceIsRefusedToldAndTakenOnlyUnderModify)
{
    CBusinessInterfaceMgr notices;
    QStringList rows;
    notices.SetEventSink([&rows](const QString& text, const QDateTime&) { rows.append(text); });
    CAddDvrDialog add(CHandle<Dizid::CDevice>(), nullptr);
    FillDevice(add, "dvrA", "front");
    Confirm(add);
    ASSERT_EQ(add.result(), QDialog::Accepted);
    const CHandle<Dizid::CDevice> device = DeviceList().GetDevice(0);
    const std::string registered = device->GetData().Identifier;
    ASSERT_FALSE(registered.empty());
    // A configuration dialog open on the device meanwhile keeps its log-in by the device's key.
    const CDeviceLogin dialogLogin = CDeviceLogin::OfEncoderKey(device->GetLSH());
    EXPECT_EQ(dialogLogin.Id(), device->GetUserID());
    const auto onWorker = [](const std::function<bool()>& call)
    { return std::async(std::launch::async, call).get(); };
    onWorker(
        [&]
        {
            device->Logout();
            return true;
        });
    ASSERT_TRUE(Sim().SetSerial("dvrA", "DZ-REPLACED-0001"));

    EXPECT_FALSE(onWorker([&] { return device->Login(); }));
    const QString told =
        "front was not logged in: the device answering has serial No. DZ-REPLACED-0001, not the "
        "registered " +
        QString::fromStdString(registered) +
        ". If it replaced the device, accept it under Modify in Device Management.";
    EXPECT_TRUE(PumpUntil([&] { return rows.contains(told); }, std::chrono::seconds(5)))
        << rows.join("|").toStdString();
    EXPECT_TRUE(PumpUntil(
        [&] { return DeviceList().index(0, 3).data().toString() == "Offline: another device answers"; },
        std::chrono::seconds(5)));
    EXPECT_EQ(device->GetData().Identifier, registered);

    CAddDvrDialog modify(device, nullptr);
    QCheckBox* accept = modify.Form().m_pAcceptReplacedCheck;
    modify.show();
    ASSERT_TRUE(accept->isVisible());
    EXPECT_EQ(accept->text(), "Accept the replaced device (serial No. DZ-REPLACED-0001)");
    accept->setChecked(true);
    Confirm(modify);
    ASSERT_EQ(modify.result(), QDialog::Accepted) << m_notices.join("|");
    EXPECT_TRUE(device->IsOnline());
    EXPECT_EQ(std::string(device->GetData().Identifier), "DZ-REPLACED-0001");
    // The dialog read the records of the device replaced: its saves never reach the new one.
    EXPECT_EQ(dialogLogin.Id(), -1);
    EXPECT_EQ(CDeviceLogin::OfEncoderKey(device->GetLSH()).Id(), device->GetUserID());
    EXPECT_TRUE(PumpUntil([&] { return DeviceList().index(0, 3).data().toString() == "Online"; },
                          std::chrono::seconds(5)));
    EXPECT_TRUE(Sim().SetSerial("dvrA", registered));
}

// A device showing another certificate is refused before its password goes, told like another
// serial and shown offline for it; Modify shows the pinned certificate beside the serial, and
// there the user may take the new one, whose certificate is then the device's.
TEST_F(DevicesSimTest, ADeviceWithAnotherCertificateIsRefusedToldAndTakenUnderModify)
{
    CBusinessInterfaceMgr notices;
    QStringList rows;
    notices.SetEventSink([&rows](const QString& text, const QDateTime&) { rows.append(text); });
    CAddDvrDialog add(CHandle<Dizid::CDevice>(), nullptr);
    FillDevice(add, "dvrA", "front");
    Confirm(add);
    ASSERT_EQ(add.result(), QDialog::Accepted);
    const CHandle<Dizid::CDevice> device = DeviceList().GetDevice(0);
    const std::string pinned = device->GetFingerprint();
    ASSERT_EQ("ok " + pinned, Sim().Command("fingerprint dvrA"));
    const CDeviceLogin dialogLogin = CDeviceLogin::OfEncoderKey(device->GetLSH());
    const auto onWorker = [](const std::function<bool()>& call)
    { return std::async(std::launch::async, call).get(); };
    onWorker(
        [&]
        {
            device->Logout();
            return true;
        });
    ASSERT_EQ(Sim().Command("impostor dvrA on"), "ok");
    const std::string other = Sim().Command("fingerprint dvrA").substr(3);
    const std::string logins = Sim().Command("logins dvrA");

    EXPECT_FALSE(onWorker([&] { return device->Login(); }));
    EXPECT_EQ(Sim().Command("logins dvrA"), logins);
    const QString told =
        QString::fromStdString("front was not logged in: the device answering shows certificate " + other +
                               ", not the registered " + pinned +
                               ". If it replaced the device, accept it under Modify in Device "
                               "Management.");
    EXPECT_TRUE(PumpUntil([&] { return rows.contains(told); }, std::chrono::seconds(5)))
        << rows.join("|").toStdString();
    EXPECT_TRUE(PumpUntil(
        [&] { return DeviceList().index(0, 3).data().toString() == "Offline: another device answers"; },
        std::chrono::seconds(5)));

    CAddDvrDialog modify(device, nullptr);
    modify.show();
    EXPECT_TRUE(modify.Form().m_pDevCertificateText->isVisible());
    EXPECT_EQ(modify.Form()
                  .m_pDevCertificateText->text()
                  .replace(QLatin1Char('\n'), QLatin1Char(':'))
                  .toStdString(),
              pinned)
        << "shown whole, over three lines";
    QCheckBox* accept = modify.Form().m_pAcceptReplacedCheck;
    ASSERT_TRUE(accept->isVisible());
    EXPECT_EQ(accept->text().toStdString(), "Accept the replaced device (certificate " + other + ")");
    accept->setChecked(true);
    Confirm(modify);
    ASSERT_EQ(modify.result(), QDialog::Accepted) << m_notices.join("|");
    EXPECT_TRUE(device->IsOnline());
    EXPECT_EQ(device->GetFingerprint(), other);
    EXPECT_EQ(dialogLogin.Id(), -1); // the dialog read another device's records
    EXPECT_EQ(CDeviceLogin::OfEncoderKey(device->GetLSH()).Id(), device->GetUserID());
    onWorker(
        [&]
        {
            device->Logout();
            return true;
        });
    EXPECT_EQ(Sim().Command("impostor dvrA off"), "ok");
}

// The batch adds what answers with the announced serial; a device that reports another serial
// or is of the wrong kind is not stored; one that cannot log in is added and named apart.
TEST_F(DevicesSimTest, BatchAddsDiscoveredDevicesAndReportsEachOutcome)
{
    struct tagRun
    {
        int added = 0;
        QStringList failed;
        QStringList notConnected;
    };
    auto run = [](const QList<UiPDISC_DEVICE_INFO>& records, const QString& password)
    {
        tagRun result;
        int ends = 0;
        int notConnectedLists = 0;
        {
            // Received on the worker, read once it is destroyed (its end is waited for there).
            CAddDeviceThread worker(records, "admin", password, CAddDeviceThread::KindDevice, false);
            QObject::connect(
                &worker, &CAddDeviceThread::SignalAddEnd, &worker,
                [&](const QList<uint>& added, const QStringList& failed, bool)
                {
                    ++ends;
                    result.added = int(added.size());
                    result.failed = failed;
                },
                Qt::DirectConnection);
            QObject::connect(
                &worker, &CAddDeviceThread::SignalAddNotConnected, &worker,
                [&](const QStringList& notConnected)
                {
                    ++notConnectedLists;
                    result.notConnected = notConnected;
                },
                Qt::DirectConnection);
            worker.start();
            EXPECT_TRUE(worker.wait(30000));
        }
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(notConnectedLists, 1);
        return result;
    };
    auto address = [](const char* name) { return QString::fromStdString(Endpoint(name).address); };
    const tagRun first = run({Record(Endpoint("dvrA"), Endpoint("dvrA").serial),
                              Record(Endpoint("dvrB"), Endpoint("dvrB").serial),
                              Record({"gone", "127.0.0.250", 8000, "", 0, 0}, "GONE")},
                             "dvrA-admin");
    EXPECT_EQ(first.added, 3);
    EXPECT_TRUE(first.failed.isEmpty());
    // Each device kept without a log-in says why: the password, or no answer.
    ASSERT_EQ(first.notConnected.size(), 2);
    EXPECT_TRUE(first.notConnected[0].startsWith(address("dvrB") + ": "))
        << first.notConnected[0].toStdString();
    EXPECT_TRUE(first.notConnected[0].contains("password")) << first.notConnected[0].toStdString();
    EXPECT_TRUE(first.notConnected[1].startsWith("127.0.0.250: ")) << first.notConnected[1].toStdString();
    EXPECT_FALSE(first.notConnected[1].contains("password")) << first.notConnected[1].toStdString();

    const tagRun mismatch = run({Record(Endpoint("dvrC"), "ANNOUNCED-BY-SOMEONE-ELSE")}, "dvrC-admin");
    EXPECT_EQ(mismatch.failed, QStringList{address("dvrC")});
    const tagRun wrongKind = run({Record(Endpoint("nvr1"), Endpoint("nvr1").serial)}, "nvr1-admin");
    EXPECT_EQ(wrongKind.failed, QStringList{address("nvr1")});
    EXPECT_EQ(StoredDevices(), 3u);
    ASSERT_TRUE(PumpUntil([] { return DeviceList().rowCount() == 3; }));
    EXPECT_TRUE(DeviceList().GetDevice(0)->IsOnline());
    // Only a log-in registers a serial: those kept without one hold none of what the network
    // announced (a plain answer anyone may give).
    for (int row = 0; row < 3; ++row)
    {
        const CHandle<Dizid::CDevice> device = DeviceList().GetDevice(row);
        const std::string address = device->GetData().Address;
        const std::string registered = address == Endpoint("dvrA").address ? Endpoint("dvrA").serial : "";
        EXPECT_EQ(std::string(device->GetData().Identifier), registered) << address;
        EXPECT_EQ(DeviceList().index(row, 2).data().toString().toStdString(), registered) << address;
        EXPECT_TRUE(device->GetFingerprint().empty() == (registered.empty())) << address;
    }
}

// Stopping at once and destroying the worker returns; nothing waits for the UI thread.
TEST_F(DevicesSimTest, CancelledBatchNeverDeadlocks)
{
    QList<UiPDISC_DEVICE_INFO> records;
    for (const char* name : {"dvrA", "dvrB", "dvrC", "ipc1"})
        records.append(Record(Endpoint(name), Endpoint(name).serial));
    QStringList failed;
    {
        CAddDeviceThread worker(records, "admin", "x", CAddDeviceThread::KindDevice, true);
        QObject::connect(
            &worker, &CAddDeviceThread::SignalAddEnd, &worker,
            [&](const QList<uint>&, const QStringList& list, bool) { failed = list; }, Qt::DirectConnection);
        worker.start();
        worker.OnStopThread();
    }
    EXPECT_EQ(static_cast<size_t>(failed.size()) + StoredDevices(), 4u);
}

// An NVR is added and listed; a device of another kind is refused and not stored.
TEST_F(DevicesSimTest, NVRDialogAddsOnlyNVRs)
{
    CAddNvrDialog dialog(CHandle<Dizid::CNVR>(), nullptr);
    Fill(dialog, "recorder", QString::fromStdString(Endpoint("nvr1").address), "8000", "nvr1-admin");
    Confirm(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << m_tips.join("|") << m_notices.join("|");
    EXPECT_EQ(StoredNVRs(), 1u);
    ASSERT_TRUE(PumpUntil([] { return NVRList().rowCount() == 1; }));

    CAddNvrDialog wrong(CHandle<Dizid::CNVR>(), nullptr);
    Fill(wrong, "not a recorder", QString::fromStdString(Endpoint("dvrB").address), "8000", "dvrB-admin");
    Confirm(wrong);
    EXPECT_NE(wrong.result(), QDialog::Accepted);
    EXPECT_TRUE(Noticed("The device is not NVR.")) << m_notices.join("|");
    EXPECT_EQ(StoredNVRs(), 1u);
}

// What the discovery's batch or the NVR dialog kept because it did not answer is logged in soon
// after it answers, as a device the add dialog kept.
TEST_F(DevicesSimTest, WhatTheBatchOrTheNVRDialogKeptLogsInOnceItAnswers)
{
    struct tagAnswer
    {
        ~tagAnswer()
        {
            Sim().Stall("dvrA", 0);
            Sim().Stall("nvr1", 0);
        }
    } answer;
    ASSERT_TRUE(Sim().Stall("dvrA", 600000));
    ASSERT_TRUE(Sim().Stall("nvr1", 600000));
    CAddDvrDialog batch(CHandle<Dizid::CDevice>(), nullptr);
    batch.SetBatchMode();
    batch.SetBatchDevData({Record(Endpoint("dvrA"), Endpoint("dvrA").serial)});
    batch.Form().m_pUserNameLEdit->setText("admin");
    batch.Form().m_pPasswordLEdit->setText("dvrA-admin");
    Confirm(batch); // returns once the batch's busy box closed
    EXPECT_EQ(batch.result(), QDialog::Accepted);
    CAddNvrDialog single(CHandle<Dizid::CNVR>(), nullptr);
    Fill(single, "nvr1 kept", QString::fromStdString(Endpoint("nvr1").address),
         QString::number(Endpoint("nvr1").port), QString::fromStdString(Password("nvr1")));
    Confirm(single);
    ASSERT_EQ(single.result(), QDialog::Accepted) << m_notices.join("|");
    ASSERT_TRUE(PumpUntil([] { return DeviceList().rowCount() == 1 && NVRList().rowCount() == 1; }));
    const CHandle<Dizid::CDevice> device = DeviceList().GetDevice(0);
    const CHandle<Dizid::CNVR> nvr = DizidTest::NVRs().FindNVR(std::string("nvr1 kept"));
    ASSERT_FALSE(nvr.Empty());
    EXPECT_FALSE(device->IsOnline());
    EXPECT_FALSE(nvr->IsOnline());

    ASSERT_TRUE(Sim().Stall("dvrA", 0));
    ASSERT_TRUE(Sim().Stall("nvr1", 0));
    EXPECT_TRUE(PumpUntil([&] { return device->IsOnline() && nvr->IsOnline(); }, std::chrono::seconds(30)))
        << m_notices.join("|");
}

// The NVR batch form, as the NVR page opens it for NVRs picked in the discovery: one user name and
// password for all; the NVR that answers is added logged in, the one that does not is added and
// named in the one notice as not connected.
TEST_F(DevicesSimTest, NVRBatchFormAddsThePickedNVRs)
{
    CAddNvrDialog dialog(CHandle<Dizid::CNVR>(), nullptr);
    dialog.SetBatchMode();
    dialog.SetBatchDevData({Record(Endpoint("nvr1"), Endpoint("nvr1").serial),
                            Record({"gone", "127.0.0.250", 8000, "", 0, 0}, "GONE")});
    dialog.Form().m_pUserNameLEdit->setText("admin");
    dialog.Form().m_pPasswordLEdit->setText("nvr1-admin");
    m_notices.clear();
    Confirm(dialog); // returns once the batch's busy box closed
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(StoredNVRs(), 2u);
    ASSERT_TRUE(PumpUntil([] { return NVRList().rowCount() == 2; }));
    const CHandle<Dizid::CNVR> nvr1 = DizidTest::NVRs().FindNVR(Endpoint("nvr1").address);
    ASSERT_FALSE(nvr1.Empty());
    EXPECT_TRUE(nvr1->IsOnline());
    ASSERT_EQ(m_notices.size(), 1) << m_notices.join("|").toStdString();
    EXPECT_TRUE(m_notices.first().startsWith("Added, but could not log in to the device(s):\n127.0.0.250: "))
        << m_notices.first().toStdString();
}

// Through the IP server by serial number, then renamed: the NVR stays logged in.
TEST_F(DevicesSimTest, NVRDialogAddsThroughIPServerAndModifies)
{
    CAddNvrDialog dialog(CHandle<Dizid::CNVR>(), nullptr);
    auto& form = dialog.Form();
    form.m_pCheckDNS->click();
    EXPECT_EQ(form.labelIP_DNS->text(), "DNS Address:");
    Fill(dialog, "recorder", QString::fromStdString(Sim().IpServer().address), "8000", "nvr1-admin");
    form.m_pDSLEdit->setText(QString::fromStdString(Endpoint("nvr1").serial));
    Confirm(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << m_tips.join("|") << m_notices.join("|");
    const CHandle<Dizid::CNVR> nvr = DizidTest::NVRs().FindNVR(std::string("recorder"));
    ASSERT_FALSE(nvr.Empty());
    EXPECT_EQ(static_cast<int>(nvr->GetData().LoginType), 2);
    EXPECT_TRUE(nvr->IsOnline());

    ASSERT_TRUE(PumpUntil([] { return NVRList().rowCount() == 1; }));
    CAddNvrDialog modify(nvr, nullptr);
    EXPECT_TRUE(modify.Form().m_pPasswordLEdit->text().isEmpty());
    modify.Form().m_pNickNameLEdit->setText("recorder room");
    Confirm(modify);
    ASSERT_EQ(modify.result(), QDialog::Accepted) << m_tips.join("|") << m_notices.join("|");
    EXPECT_STREQ(nvr->GetData().Name, "recorder room");
    EXPECT_TRUE(nvr->IsOnline());
}

// The discovery lists each encoder once (repeated announcements refresh their row), marks the
// registered one, and hands back the picked ones after the question that names them.
TEST_F(DevicesSimTest, DiscoveryDialogListsEachDeviceOnce)
{
    const CHandle<Dizid::CDevice> registered = AddDevice("dvrA");
    ASSERT_FALSE(registered.Empty());
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return registered->Login(); }));
    Registry().Clear();
    Registry().Init();
    PDISC_SetInquiryTarget(Sim().Control().address.c_str(), Pdisc::kDefaultPort);
    QtPdisc dialog(QtPdisc::FilterEncoder, nullptr);
    ASSERT_TRUE(dialog.IsDiscovering());
    QStandardItemModel& table = *dialog.TableModel();
    const int encoders = 5; // the site's devices but the NVR kinds
    ASSERT_TRUE(PumpUntil([&] { return table.rowCount() == encoders; })) << table.rowCount();
    UiPDISC_DEVICE_INFO repeated;
    ASSERT_TRUE(dialog.GetPdiscDeviceInfo(repeated, QString::fromStdString(Endpoint("dvrB").serial)));
    std::strcpy(repeated.szStartTime, "later");
    CPdiscEvent again(1, repeated);
    QCoreApplication::sendEvent(&dialog, &again);
    EXPECT_EQ(table.rowCount(), encoders);
    EXPECT_EQ(dialog.RecordCount(), encoders);
    int added = 0;
    for (int row = 0; row < table.rowCount(); ++row)
        added += table.item(row, QtPdiscItemModel::ColAdded)->text() == "Yes" ? 1 : 0;
    EXPECT_EQ(added, 1);

    ASSERT_TRUE(Sim().RestartDevice("dvrC", 1500));
    ASSERT_TRUE(PumpUntil([&] { return table.rowCount() == encoders - 1; }));
    ASSERT_TRUE(PumpUntil([&] { return table.rowCount() == encoders; }));
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>("tableWidgetDevice");
    view->selectAll();
    dialog.findChild<QPushButton*>("pushButtonSelectDev")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_selectedDevList.size(), encoders - 1);
    ASSERT_EQ(m_questions.size(), 1);
    EXPECT_TRUE(m_questions.first().contains(QString::fromStdString(Endpoint("dvrB").serial)));
    DizidTest::OffUiThread([&] { registered->Logout(); });
}

// The NVR pages' discovery lists every recorder of the NVR kinds that answers (the device pages'
// leaves them out: they are added under NVR Management).
TEST_F(DevicesSimTest, DiscoveryForNVRsListsEachNVR)
{
    PDISC_SetInquiryTarget(Sim().Control().address.c_str(), Pdisc::kDefaultPort);
    QtPdisc dialog(QtPdisc::FilterNvr, nullptr);
    ASSERT_TRUE(dialog.IsDiscovering());
    QStandardItemModel& table = *dialog.TableModel();
    ASSERT_TRUE(PumpUntil([&] { return table.rowCount() == 2; })) << table.rowCount();
    UiPDISC_DEVICE_INFO found;
    EXPECT_TRUE(dialog.GetPdiscDeviceInfo(found, QString::fromStdString(Endpoint("nvr1").serial)));
    EXPECT_TRUE(dialog.GetPdiscDeviceInfo(found, QString::fromStdString(Endpoint("pcnvr1").serial)));
}

namespace
{
// The discovery dialog as the operator works it: a row picked with a click, the panel's fields
// typed, its buttons clicked.
class CDiscoveryDriver
{
public:
    explicit CDiscoveryDriver(QtPdisc& dialog)
        : m_dialog(dialog), m_view(*dialog.findChild<QTreeView*>("tableWidgetDevice")),
          m_table(*dialog.TableModel())
    {
    }
    int RowOf(const std::string& serial) const
    {
        for (int row = 0; row < m_table.rowCount(); ++row)
        {
            if (Cell(row, QtPdiscItemModel::ColSerial) == QString::fromStdString(serial))
                return row;
        }
        return -1;
    }
    QString Cell(int row, int column) const { return m_table.item(row, column)->text(); }
    void ClickRow(const std::string& serial)
    {
        const QRect cell = m_view.visualRect(m_table.index(RowOf(serial), QtPdiscItemModel::ColId));
        QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, cell.center());
    }
    void ClickHeader(int column)
    {
        QHeaderView* header = m_view.header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }
    QLineEdit& Field(const char* name) const { return *m_dialog.findChild<QLineEdit*>(name); }
    void Modify(const QString& address, const QString& port, const QString& password)
    {
        Field("lineEditIPAddr").setText(address);
        Field("lineEditIPMask").setText("255.255.0.0");
        Field("lineEditPort").setText(port);
        Field("lineEditPort_Password").setText(password);
        m_dialog.findChild<QPushButton*>("pushButtonModifyNetwork")->click();
    }
    void Comeback(const QString& code)
    {
        Field("m_pDefaultPwdLEdit").setText(code);
        m_dialog.findChild<QPushButton*>("pushButtonModifyPassword")->click();
    }

private:
    QtPdisc& m_dialog;
    QTreeView& m_view;
    QStandardItemModel& m_table;
};
} // namespace

// Modify and Comeback wait on the device off the UI thread; each says what the device answered,
// a refusal also in the event list, and only an accepted change reaches the row and the record.
// The restored default password then proves the next change.
TEST_F(DevicesSimTest, DiscoveryModifyAndComebackTellTheDevicesAnswer)
{
    QList<std::pair<QString, bool>> told;
    qDizid::CDeviceNotices::Observer = [&told](const QString& text, bool withEvent) {
        told.append({text, withEvent});
    };
    PDISC_SetInquiryTarget(Sim().Control().address.c_str(), Pdisc::kDefaultPort);
    QtPdisc dialog(QtPdisc::FilterEncoder, nullptr);
    dialog.show();
    CDiscoveryDriver driver(dialog);
    const std::string serial = Endpoint("dvrB").serial;
    ASSERT_TRUE(PumpUntil([&] { return driver.RowOf(serial) >= 0; }));
    driver.ClickRow(serial);
    ASSERT_EQ(driver.Field("lineEditSerial").text().toStdString(), serial);
    const QString address = QString::fromStdString(Endpoint("dvrB").address);
    const QString port = QString::number(Endpoint("dvrB").port);
    const QString changed = address == "127.0.0.93" ? "127.0.0.94" : "127.0.0.93";
    const struct
    {
        QString password;
        QString notice;
        bool withEvent;
        QString shownAddress;
        QString shownPort;
    } modifies[] = {
        {"wrong-password", "Modify network parameter failed!", true, address, port},
        {QString::fromStdString(Password("dvrB")), "Modify network parameter succeed.", false, changed,
         "8100"},
    };
    for (const auto& c : modifies)
    {
        told.clear();
        driver.Modify(changed, "8100", c.password);
        ASSERT_EQ(told.size(), 1) << c.password;
        EXPECT_EQ(told[0], std::make_pair(c.notice, c.withEvent));
        const int row = driver.RowOf(serial);
        EXPECT_EQ(driver.Cell(row, QtPdiscItemModel::ColIp), c.shownAddress);
        EXPECT_EQ(driver.Cell(row, QtPdiscItemModel::ColPort), c.shownPort);
        UiPDISC_DEVICE_INFO stored;
        ASSERT_TRUE(dialog.GetPdiscDeviceInfo(stored, QString::fromStdString(serial)));
        EXPECT_EQ(QString(stored.szIpv4Addr), c.shownAddress);
        EXPECT_EQ(QString::number(stored.iPort), c.shownPort);
    }

    const struct
    {
        QString code;
        QString notice;
        bool withEvent;
    } comebacks[] = {
        {"not-the-code", "Restore default password failed!", true},
        {QString::fromStdString(serial), "Restore default password succeed.", false}, // the simulator's code
    };
    for (const auto& c : comebacks)
    {
        told.clear();
        driver.Comeback(c.code);
        ASSERT_EQ(told.size(), 1) << c.code;
        EXPECT_EQ(told[0], std::make_pair(c.notice, c.withEvent));
    }
    told.clear();
    driver.Modify(address, port, "12345"); // the simulated devices' default password
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].first, "Modify network parameter succeed.");
    EXPECT_EQ(driver.Cell(driver.RowOf(serial), QtPdiscItemModel::ColIp), address);
}

// A discovery call that waits on the device is reported when made on the UI thread (this test
// means it, and says so), and not from another thread.
TEST_F(DevicesSimTest, DiscoveryCallsOnTheUiThreadAreReportedByName)
{
    PDISC_SetInquiryTarget(Sim().Control().address.c_str(), Pdisc::kDefaultPort);
    const std::string serial = Endpoint("dvrB").serial;
    const DizidTest::CUiThreadCallsAllowed meant;
    EXPECT_EQ(
        DizidTest::OffUiThread([&] { return PDISC_ResetDefaultPasswd(serial.c_str(), "not-the-code"); }), 0);
    EXPECT_TRUE(meant.Entries().empty());
    EXPECT_EQ(PDISC_ResetDefaultPasswd(serial.c_str(), "not-the-code"), 0);
    EXPECT_EQ(meant.Entries(), std::vector<std::string>{"PDISC_ResetDefaultPasswd"});
}

// A device that leaves is removed from the table sorted by another column; the ID cells are
// numbered again by the rows' new positions, and the panel that showed it is cleared.
TEST_F(DevicesSimTest, DiscoveryRenumbersTheRowsWhenADeviceGoesOffline)
{
    PDISC_SetInquiryTarget(Sim().Control().address.c_str(), Pdisc::kDefaultPort);
    QtPdisc dialog(QtPdisc::FilterEncoder, nullptr);
    dialog.show();
    CDiscoveryDriver driver(dialog);
    QStandardItemModel& table = *dialog.TableModel();
    const int encoders = 5;
    ASSERT_TRUE(PumpUntil([&] { return table.rowCount() == encoders; }));
    driver.ClickHeader(QtPdiscItemModel::ColIp);
    driver.ClickHeader(QtPdiscItemModel::ColIp); // descending: the devices came in ascending order
    QStringList serials;
    for (int row = 0; row < encoders; ++row)
        serials.append(driver.Cell(row, QtPdiscItemModel::ColSerial));
    bool numberedInOrder = true;
    for (int row = 0; row < encoders; ++row)
        numberedInOrder = numberedInOrder &&
                          driver.Cell(row, QtPdiscItemModel::ColId) == QString::asprintf("%03d", row + 1);
    ASSERT_FALSE(numberedInOrder) << "the devices came in the order sorted by";
    const std::string leaving = Endpoint("dvrC").serial;
    driver.ClickRow(leaving);
    ASSERT_EQ(driver.Field("lineEditSerial").text().toStdString(), leaving);

    ASSERT_TRUE(Sim().RestartDevice("dvrC", 3000));
    ASSERT_TRUE(PumpUntil([&] { return table.rowCount() == encoders - 1; }));
    serials.removeOne(QString::fromStdString(leaving));
    for (int row = 0; row < table.rowCount(); ++row)
    {
        EXPECT_EQ(driver.Cell(row, QtPdiscItemModel::ColId), QString::asprintf("%03d", row + 1));
        EXPECT_EQ(driver.Cell(row, QtPdiscItemModel::ColSerial), serials[row]);
    }
    EXPECT_TRUE(driver.Field("lineEditSerial").text().isEmpty());
    EXPECT_FALSE(driver.Field("lineEditIPAddr").isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("pushButtonModifyNetwork")->isEnabled());
}

// As an operator: "Show online devices" on the page, two devices picked in the discovery, one
// user name and password typed in the batch form, import on; both are stored and listed.  The
// question names the picked devices from the lowest row up (the order the batch adds them), and
// the outcome comes as one notice: the device whose password differs is named as not connected,
// and the import's outcome does not hide it.
TEST_F(DevicesSimTest, PageAddsDiscoveredDevicesInABatch)
{
    PDISC_SetInquiryTarget(Sim().Control().address.c_str(), Pdisc::kDefaultPort);
    const QStringList wanted{QString::fromStdString(Endpoint("dvrA").serial),
                             QString::fromStdString(Endpoint("dvrB").serial)};
    bool picked = false;
    bool typed = false;
    QStringList shownOrder; // the picked devices' addresses, top row first
    QTimer driver;
    QObject::connect(
        &driver, &QTimer::timeout,
        [&]
        {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* discovery = qobject_cast<QtPdisc*>(modal); discovery != nullptr && !picked)
            {
                QStandardItemModel& table = *discovery->TableModel();
                auto* view = discovery->findChild<QTreeView*>("tableWidgetDevice");
                shownOrder.clear();
                for (int row = 0; row < table.rowCount(); ++row)
                {
                    if (!wanted.contains(table.item(row, QtPdiscItemModel::ColSerial)->text()))
                        continue;
                    view->selectionModel()->select(table.index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
                    shownOrder.append(table.item(row, QtPdiscItemModel::ColIp)->text());
                }
                if (shownOrder.size() == 2)
                {
                    picked = true;
                    discovery->findChild<QPushButton*>("pushButtonSelectDev")->click();
                }
                else
                    view->clearSelection();
            }
            else if (auto* batch = qobject_cast<CAddDvrDialog*>(modal); batch != nullptr && !typed)
            {
                typed = true;
                batch->Form().m_pUserNameLEdit->setText("admin");
                batch->Form().m_pPasswordLEdit->setText("dvrA-admin");
                batch->Form().m_pImportCheck->setChecked(true);
                m_notices.clear();
                QTest::keyClick(batch, Qt::Key_Return);
            }
        });
    driver.start(20);
    CDeviceManage page;
    page.OnShowPDISC();
    driver.stop();
    EXPECT_TRUE(picked && typed);
    EXPECT_EQ(StoredDevices(), 2u);
    ASSERT_TRUE(PumpUntil([] { return DeviceList().rowCount() == 2; }));

    ASSERT_EQ(m_questions.size(), 1);
    const QStringList asked = m_questions.first().split('\n');
    ASSERT_EQ(asked.size(), 3) << m_questions.first().toStdString();
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(asked[i + 1].startsWith(shownOrder[1 - i] + "  ")) << m_questions.first().toStdString();

    ASSERT_EQ(m_notices.size(), 1) << m_notices.join("|").toStdString();
    const QString& told = m_notices.first();
    EXPECT_TRUE(told.startsWith("Added, but could not log in to the device(s):\n" +
                                QString::fromStdString(Endpoint("dvrB").address) + ": "))
        << told.toStdString();
    EXPECT_TRUE(told.contains("\nImport ")) << told.toStdString();
}

namespace
{
// Selects a row of a list page's table.
template <typename Page>
void SelectRow(Page& page, int row)
{
    auto& form = page.Form();
    form.m_pTreeView->selectionModel()->select(form.m_pTreeView->model()->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect |
                                                   QItemSelectionModel::Rows);
}
} // namespace

// Remove on both list pages: the selected entry stays when the question is declined and goes
// from the core and the shared list when it is confirmed.
TEST_F(DevicesSimTest, ListPagesRemoveAfterTheQuestion)
{
    const CHandle<Dizid::CDevice> dvrA = AddDevice("dvrA");
    const CHandle<Dizid::CDevice> dvrB = AddDevice("dvrB");
    const CHandle<Dizid::CNVR> nvr = AddNVR("nvr1");
    ASSERT_FALSE(dvrA.Empty() || dvrB.Empty() || nvr.Empty());
    // Logged in, so that the removal ends their sessions (never on the UI thread: the watch).
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return dvrA->Login() && dvrB->Login() && nvr->Login(); }));
    Registry().Clear();
    Registry().Init();
    CDeviceManage devicePage;
    CNVRManage nvrPage;
    ASSERT_EQ(devicePage.Form().m_pTreeView->model()->rowCount(), 2);
    ASSERT_EQ(nvrPage.Form().m_pTreeView->model()->rowCount(), 1);
    const struct
    {
        const char* page;
        std::function<void()> selectAndRemove;
        QString question;
        std::function<size_t()> stored;
        std::function<int()> listed;
    } cases[] = {
        {"devices",
         [&]
         {
             SelectRow(devicePage, 1);
             devicePage.Form().m_pRemoveBtn->click();
         },
         "Are you sure you want to delete selected device?", [] { return StoredDevices(); },
         [] { return DeviceList().rowCount(); }},
        {"NVRs",
         [&]
         {
             SelectRow(nvrPage, 0);
             nvrPage.Form().m_pRemoveBtn->click();
         },
         "Are you sure you want to delete selected NVR?", [] { return StoredNVRs(); },
         [] { return NVRList().rowCount(); }},
    };
    for (const auto& page : cases)
    {
        SCOPED_TRACE(page.page);
        const size_t stored = page.stored();
        const int listed = page.listed();
        m_answer = 0;
        page.selectAndRemove();
        EXPECT_EQ(m_questions.last(), page.question);
        EXPECT_EQ(page.stored(), stored);
        {
            // A reflex Return on the question itself removes nothing.
            const auto hook = std::exchange(qDizid::CDeviceNotices::AskHook, nullptr);
            {
                const DizidTest::CReturnOnQuestions reflex;
                page.selectAndRemove();
                EXPECT_EQ(reflex.Returned(), QStringList{page.question});
            }
            qDizid::CDeviceNotices::AskHook = hook;
            EXPECT_EQ(page.stored(), stored);
        }
        m_answer = 1;
        page.selectAndRemove();
        EXPECT_EQ(m_questions.last(), page.question);
        EXPECT_EQ(page.stored(), stored - 1);
        EXPECT_EQ(page.listed(), listed - 1);
    }
}

// Config on a device whose configuration panel cannot open, or that cannot be logged in, tells
// the user why in a message box over the page, with an event row.
TEST_F(DevicesSimTest, DevicePageConfigShowsThePanelsRefusal)
{
    const CHandle<Dizid::CDevice> device = AddDevice("dvrA");
    ASSERT_FALSE(device.Empty());
    Registry().Clear();
    Registry().Init();
    qDizid::CDeviceNotices::InstallRemoteConfigSink();
    CDeviceManage page;
    SelectRow(page, 0);
    ASSERT_TRUE(page.Form().m_pConfigBtn->isEnabled());
    page.Form().m_pConfigBtn->click();
    ASSERT_FALSE(m_told.isEmpty()) << m_notices.join("|").toStdString();
    EXPECT_TRUE(m_told[0].contains("The remote configuration panel is not")) << m_told[0].toStdString();

    m_told.clear();
    ASSERT_TRUE(Sim().RefuseLogins("dvrA", 1));
    DizidTest::OffUiThread([&] { device->Logout(); });
    page.Form().m_pConfigBtn->click();
    Sim().RefuseLogins("dvrA", 0);
    Dizid::CSingleton<CRemoteConfigMgr>::Instance()->SetNoticeSink({});
    ASSERT_EQ(m_told.size(), 1) << m_notices.join("|").toStdString();
    EXPECT_TRUE(m_told[0].startsWith(QString::fromStdString(device->GetName()) +
                                     " cannot be configured: login failed."))
        << m_told[0].toStdString();
}

// Config on an NVR that is not logged in logs it in first, with the page answering (under the busy
// box), and opens the configuration with that log-in; a refused log-in says why and opens nothing.
TEST_F(DevicesSimTest, NvrPageConfigLogsAnOfflineNvrInFirst)
{
    const CHandle<Dizid::CNVR> nvr = AddNVR("nvr1");
    ASSERT_FALSE(nvr.Empty());
    Registry().Clear();
    Registry().Init();
    std::vector<int> opened;
    const auto hook = std::exchange(CNVRManage::RunNVRConfig,
                                    [&opened](int login, QWidget*)
                                    {
                                        opened.push_back(login);
                                        return true;
                                    });
    CNVRManage page;
    SelectRow(page, 0);
    ASSERT_TRUE(page.Form().m_pConfigBtn->isEnabled());
    for (const bool refused : {false, true})
    {
        SCOPED_TRACE(refused ? "refused" : "logged in");
        m_told.clear();
        opened.clear();
        DizidTest::OffUiThread([&] { nvr->Logout(); });
        ASSERT_LT(nvr->GetUserID(), 0);
        ASSERT_TRUE(Sim().RefuseLogins("nvr1", refused ? 1 : 0));
        page.Form().m_pConfigBtn->click();
        if (refused)
        {
            EXPECT_TRUE(opened.empty());
            ASSERT_EQ(m_told.size(), 1) << m_notices.join("|").toStdString();
            EXPECT_TRUE(m_told[0].startsWith(QString::fromStdString(nvr->GetName()) +
                                             " cannot be configured: login failed."))
                << m_told[0].toStdString();
        }
        else
        {
            EXPECT_GE(nvr->GetUserID(), 0);
            EXPECT_EQ(opened, std::vector<int>{nvr->GetUserID()});
            EXPECT_TRUE(m_told.isEmpty()) << m_told.join("|").toStdString();
        }
    }
    Sim().RefuseLogins("nvr1", 0);
    CNVRManage::RunNVRConfig = hook;
}

// An operator who may not manage devices or NVRs sees their names, not where they are.
TEST_F(DevicesSimTest, ListPagesShowAddressesOnlyToThoseWhoManage)
{
    ASSERT_FALSE(AddDevice("dvrA").Empty());
    ASSERT_FALSE(AddNVR("nvr1").Empty());
    Registry().Clear();
    Registry().Init();
    auto& users = *Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    ASSERT_NE(users.RegisterUser("op", "oppw12", Dizid::tagUserData::Operator), nullptr);
    ASSERT_TRUE(users.Login("op", "oppw12"));
    CDeviceManage devicePage;
    CNVRManage nvrPage;
    for (CManageFrame* page : {static_cast<CManageFrame*>(&devicePage), static_cast<CManageFrame*>(&nvrPage)})
        EXPECT_TRUE(page->Form().m_pTreeView->isColumnHidden(CManageFrame::kAddressColumn));
    ASSERT_TRUE(users.Login("root", "rootpw"));
    devicePage.OnUpdate();
    nvrPage.OnUpdate();
    for (CManageFrame* page : {static_cast<CManageFrame*>(&devicePage), static_cast<CManageFrame*>(&nvrPage)})
        EXPECT_FALSE(page->Form().m_pTreeView->isColumnHidden(CManageFrame::kAddressColumn));
}

// A selection enables each page's buttons; the NVR page's Config waits for the NVR configuration
// dialog.
TEST_F(DevicesSimTest, ListPagesEnableTheirButtonsForASelection)
{
    ASSERT_FALSE(AddDevice("dvrA").Empty());
    ASSERT_FALSE(AddNVR("nvr1").Empty());
    Registry().Clear();
    Registry().Init();
    CDeviceManage devicePage;
    ASSERT_EQ(devicePage.Form().m_pTreeView->model()->rowCount(), 1);
    SelectRow(devicePage, 0);
    EXPECT_TRUE(devicePage.Form().m_pRemoveBtn->isEnabled());
    EXPECT_TRUE(devicePage.Form().m_pModifyBtn->isEnabled());

    CNVRManage nvrPage;
    ASSERT_EQ(nvrPage.Form().m_pTreeView->model()->rowCount(), 1);
    SelectRow(nvrPage, 0);
    EXPECT_TRUE(nvrPage.Form().m_pAddBtn->isEnabled());
    EXPECT_TRUE(nvrPage.Form().m_pModifyBtn->isEnabled());
    EXPECT_TRUE(nvrPage.Form().m_pRemoveBtn->isEnabled());
    EXPECT_FALSE(nvrPage.Form().m_pConfigBtn->isEnabled());
}

// Next follows the shared models: a device for step 1, a group for step 2.
TEST_F(DevicesSimTest, WizardNextFollowsTheModels)
{
    CGuideDialog guide(nullptr);
    auto* next = guide.findChild<QPushButton*>("m_pConfirmBtn");
    ASSERT_NE(next, nullptr);
    guide.OnNextGuide();
    EXPECT_EQ(guide.CurrentStep(), 1);
    EXPECT_FALSE(next->isEnabled());
    const CHandle<Dizid::CDevice> device = AddDevice("dvrA");
    DeviceList().AddDevice(device);
    EXPECT_TRUE(next->isEnabled());
    guide.OnNextGuide();
    EXPECT_EQ(guide.CurrentStep(), 2);
    EXPECT_FALSE(next->isEnabled()) << "no group yet";
    guide.OnPreGuide();
    EXPECT_EQ(guide.CurrentStep(), 1);
    EXPECT_TRUE(next->isEnabled());
}

// A device slower than the time-out (its link still connected) is listed as not answering, never
// Offline, and is listed Online again once it answers, on the same log-in.
TEST_F(DevicesSimTest, AStalledDeviceIsListedNotAnsweringNotOffline)
{
    Dizid::CExceptionMgr& exceptions = *Dizid::CSingleton<Dizid::CExceptionMgr>::Instance();
    ASSERT_TRUE(exceptions.InitExceptionMgr());
    const auto stop = qScopeGuard(
        [&]
        {
            Sim().Stall("dvrA", 0);
            exceptions.UninitExceptionMgr();
        });
    CAddDvrDialog add(CHandle<Dizid::CDevice>(), nullptr);
    FillDevice(add, "dvrA", "front");
    Confirm(add);
    ASSERT_EQ(add.result(), QDialog::Accepted);
    const CHandle<Dizid::CDevice> device = DeviceList().GetDevice(0);
    const int id = device->GetUserID();
    const auto state = [] { return DeviceList().index(0, 3).data().toString(); };
    ASSERT_EQ(state(), "Online");
    QStringList seen;
    const auto saw = [&](const QString& wanted)
    {
        return PumpUntil(
            [&]
            {
                if (seen.isEmpty() || seen.last() != state())
                    seen.append(state());
                return state() == wanted;
            },
            std::chrono::seconds(20));
    };
    ASSERT_TRUE(Sim().Stall("dvrA", 8000));
    EXPECT_TRUE(saw("Online, not answering in time")) << seen.join("|").toStdString();
    ASSERT_TRUE(Sim().Stall("dvrA", 0));
    EXPECT_TRUE(saw("Online")) << seen.join("|").toStdString();
    EXPECT_FALSE(seen.contains("Offline")) << seen.join("|").toStdString();
    EXPECT_EQ(device->GetUserID(), id);
}
