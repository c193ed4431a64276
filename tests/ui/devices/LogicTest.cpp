// The rules of the device pages without a core: the dialogs' field checks, the discovery filter
// and address order, the batch result text, the server port checks and the lists' order.
#include "ui/devices/BatchAddRun.h"
#include "ui/devices/ManageTable.h"
#include "ui/devices/SMSConfigDlg.h"
#include "ui/devices/logic/DeviceFormCheck.h"
#include "ui/pdisc/QtPdisc/IpStandardItem.h"
#include "ui/pdisc/QtPdisc/PdiscFilter.h"
#include "ui/widgets/views/edit/FilterLineEdit.h"
#include "ui/widgets/views/view/TableView.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <functional>

using namespace qDizid;

namespace
{
tagDeviceForm Typed(const QString& name, const QString& address, uint16_t port, const QString& user = "admin",
                    const QString& password = "pw")
{
    tagDeviceForm form;
    form.nickName = name;
    form.address = address;
    form.port = port;
    form.userName = user;
    form.password = password;
    return form;
}

tagDeviceFormRules Rules(EFormKind kind)
{
    tagDeviceFormRules rules;
    rules.kind = kind;
    rules.nameTaken = [](const QString& name) { return name == "taken"; };
    rules.addressTaken = [](const QString& address, uint16_t port)
    { return address == "10.0.0.1" && port == 8000; };
    return rules;
}
} // namespace

// The first failing field and its message, in the dialogs' order.
TEST(DeviceFormCheck, FirstFailureInOrder)
{
    struct Case
    {
        tagDeviceForm form;
        EFormKind kind;
        EFormField field;
        const char* message;
    };
    tagDeviceForm ipServer = Typed("a", "10.0.0.9", 0);
    ipServer.privateDomain = true;
    tagDeviceForm ddns = ipServer;
    ddns.ipServer = false;
    tagDeviceForm nvrIpServer = ipServer;
    const Case cases[] = {
        {Typed("", "10.0.0.1", 8000), EFormKind::Device, EFormField::NickName, "Nick name cannot be empty."},
        {Typed("taken", "10.0.0.2", 8000), EFormKind::Device, EFormField::NickName,
         "This nick name already exists."},
        {Typed("it's", "10.0.0.2", 8000), EFormKind::Device, EFormField::None, ""},
        {Typed("a", "", 8000), EFormKind::Device, EFormField::Address, "Address cannot be empty."},
        {Typed("a", "10.0.0'1", 8000), EFormKind::Device, EFormField::Address,
         "Address cannot contain the following symbol (')."},
        {Typed("a", "10.0.0.1", 8000), EFormKind::Device, EFormField::Address, "This device already exists."},
        {Typed("a", "10.0.0.1", 8001), EFormKind::Device, EFormField::None, ""},
        {Typed("a", "10.0.0.1", 8000), EFormKind::NVR, EFormField::Address, "This NVR already exists."},
        {Typed("a", "10.0.0.2", 8000, ""), EFormKind::Device, EFormField::UserName,
         "User name cannot be empty."},
        {Typed("a", "10.0.0.2", 8000, "ad'min"), EFormKind::Device, EFormField::UserName,
         "User name cannot contain the following symbol (')."},
        {Typed("a", "10.0.0.2", 8000, "admin", "p'w"), EFormKind::Device, EFormField::Password,
         "Password cannot contain the following symbol (')."},
        {Typed("a", "10.0.0.2", 8000, "admin", QString(64, 'p')), EFormKind::Device, EFormField::None, ""},
        {Typed("a", "10.0.0.2", 8000, "admin", QString(65, 'p')), EFormKind::NVR, EFormField::Password,
         "Password cannot be longer than 64 characters."},
        {Typed("a", "10.0.0.2", 1999), EFormKind::Device, EFormField::Port,
         "Port No. ranges from 2000 to 65535."},
        {Typed("a", "10.0.0.2", 0), EFormKind::Device, EFormField::Port,
         "Port No. ranges from 2000 to 65535."},
        {Typed("a", "10.0.0.2", 2000), EFormKind::Device, EFormField::None, ""},
        {ipServer, EFormKind::Device, EFormField::DeviceId, "Device ID cannot be empty."},
        {ddns, EFormKind::Device, EFormField::DeviceId, "Device domain name cannot be empty."},
        {nvrIpServer, EFormKind::NVR, EFormField::DeviceId, "Device identification cannot be empty."},
    };
    for (const Case& c : cases)
    {
        const tagFormRefusal refusal = CheckDeviceForm(c.form, Rules(c.kind));
        EXPECT_EQ(refusal.field, c.field)
            << c.form.nickName.toStdString() << " " << c.form.address.toStdString();
        EXPECT_EQ(refusal.message.toStdString(), c.message);
    }
    // Through a server the device's port is neither needed nor checked; the NVR's is.
    ipServer.deviceId = "SERIAL1";
    EXPECT_EQ(CheckDeviceForm(ipServer, Rules(EFormKind::Device)).field, EFormField::None);
    EXPECT_EQ(CheckDeviceForm(ipServer, Rules(EFormKind::NVR)).field, EFormField::Port);
    EXPECT_EQ(FormPort(" 8000 "), 8000);
    EXPECT_EQ(FormPort("70000"), 0);
    EXPECT_EQ(FormPort("x"), 0);
}

// Modifying with the password field empty sends the stored password: only to the address, port
// and user name it was stored for.
TEST(DeviceFormCheck, EmptyPasswordOnlyForTheStoredConnection)
{
    const tagDeviceForm stored = Typed("a", "10.0.0.2", 8000);
    tagDeviceForm storedServer = stored;
    storedServer.privateDomain = true;
    storedServer.deviceId = "SERIAL1";
    struct Case
    {
        const char* what;
        tagDeviceForm stored;
        tagDeviceForm typed;
        EFormKind kind;
        EFormField field;
    };
    auto with = [](tagDeviceForm form, const std::function<void(tagDeviceForm&)>& change)
    {
        change(form);
        return form;
    };
    const Case cases[] = {
        {"same connection", stored, Typed("renamed", "10.0.0.2", 8000, "admin", ""), EFormKind::Device,
         EFormField::None},
        {"new address", stored, Typed("a", "10.0.0.3", 8000, "admin", ""), EFormKind::Device,
         EFormField::Password},
        {"new port", stored, Typed("a", "10.0.0.2", 8001, "admin", ""), EFormKind::NVR, EFormField::Password},
        {"new user", stored, Typed("a", "10.0.0.2", 8000, "guest", ""), EFormKind::Device,
         EFormField::Password},
        {"new address, password typed", stored, Typed("a", "10.0.0.3", 8000, "admin", "new"),
         EFormKind::Device, EFormField::None},
        {"to a server", stored, with(storedServer, [](tagDeviceForm& f) { f.password.clear(); }),
         EFormKind::Device, EFormField::Password},
        {"another device id", storedServer,
         with(storedServer, [](tagDeviceForm& f) { f.password.clear(), f.deviceId = "SERIAL2"; }),
         EFormKind::Device, EFormField::Password},
        {"server port not used", storedServer,
         with(storedServer, [](tagDeviceForm& f) { f.password.clear(), f.port = 9000; }), EFormKind::Device,
         EFormField::None},
    };
    for (const Case& c : cases)
    {
        tagDeviceFormRules rules = Rules(c.kind);
        rules.stored = c.stored;
        const tagFormRefusal refusal = CheckDeviceForm(c.typed, rules);
        EXPECT_EQ(refusal.field, c.field) << c.what;
        if (c.field == EFormField::Password)
        {
            EXPECT_EQ(refusal.message.toStdString(),
                      "The address, port or user name changed, please enter the password again.")
                << c.what;
        }
    }
}

TEST(PdiscFilter, KindsListedPerFilter)
{
    struct Case
    {
        int filter;
        uint32_t type;
        bool hidden;
    };
    const Case cases[] = {
        {1, 194, false},    {1, 0x9F00, true},  {1, 0x9E00, true},  {1, 0x6200, true}, {1, 0x10400, true},
        {1, 0x9D00, false}, {1, 45, true},      {2, 0x9F00, false}, {2, 194, true},    {3, 45, false},
        {3, 0x9F00, true},  {0, 0x9F00, false}, {7, 45, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PdiscNeedFilter(c.filter, c.type), c.hidden) << c.filter << " " << c.type;
    EXPECT_TRUE(IsPdiscReadOnlyKind(0x9D00));
    EXPECT_FALSE(IsPdiscReadOnlyKind(194));
}

TEST(PdiscFilter, AddressesSortByTheirParts)
{
    EXPECT_LT(CIpStandardItem::SortKey("10.0.0.9"), CIpStandardItem::SortKey("10.0.0.10"));
    EXPECT_LT(CIpStandardItem::SortKey("9.200.1.1"), CIpStandardItem::SortKey("10.0.0.1"));
    EXPECT_EQ(CIpStandardItem::SortKey("10.1"), CIpStandardItem::SortKey("10.1.0.0"));
    EXPECT_TRUE(CIpStandardItem("10.0.0.2") < CIpStandardItem("192.168.1.5"));
}

// Devices that were added but could not log in are named apart from those that failed.
TEST(BatchResult, NotConnectedApartFromFailed)
{
    bool addEvent = true;
    tagBatchResult result;
    EXPECT_EQ(BatchAddResultText(result, &addEvent).toStdString(), "Add succeed!");
    EXPECT_FALSE(addEvent);
    result.notConnected = QStringList{"10.0.0.5: why"};
    EXPECT_EQ(BatchAddResultText(result, &addEvent).toStdString(),
              "Added, but could not log in to the device(s):\n10.0.0.5: why");
    EXPECT_TRUE(addEvent);
    result.failed = QStringList{"10.0.0.6", "10.0.0.7"};
    result.max = true;
    EXPECT_EQ(
        BatchAddResultText(result, &addEvent).toStdString(),
        "Add failed! Devices number already achieved maximum. The failed device(s) are:\n10.0.0.6\n10.0.0.7\n"
        "Added, but could not log in to the device(s):\n10.0.0.5: why");
    EXPECT_EQ(BatchImportResultText({"10.0.0.5: Failed to connect to the device."}, &addEvent).toStdString(),
              "Import failed! The import failed device(s) are:\n10.0.0.5: Failed to connect to the device.");
}

// A run's add and import outcomes are one notice; it goes to the event list when either part needs it.
TEST(BatchResult, AddAndImportOutcomesInOneNotice)
{
    struct
    {
        QStringList notConnected;
        bool importReported;
        QStringList importFailed;
        std::string text;
        bool addEvent;
    } const cases[] = {
        {{}, false, {}, "Add succeed!", false},
        {{}, true, {}, "Add succeed!\nImport succeeded!", false},
        {{},
         true,
         {"10.0.0.5: not imported"},
         "Add succeed!\nImport failed! The import failed device(s) are:\n"
         "10.0.0.5: not imported",
         true},
        {{"10.0.0.5: why"},
         true,
         {},
         "Added, but could not log in to the device(s):\n10.0.0.5: why\n"
         "Import succeeded!",
         true},
    };
    for (const auto& c : cases)
    {
        tagBatchResult result;
        result.notConnected = c.notConnected;
        result.importReported = c.importReported;
        result.importFailed = c.importFailed;
        bool addEvent = !c.addEvent;
        EXPECT_EQ(BatchResultText(result, &addEvent).toStdString(), c.text);
        EXPECT_EQ(addEvent, c.addEvent) << c.text;
    }
}

TEST(SMSConfig, PortRulesInOrder)
{
    using Check = CSMSConfigDlg::tagPortCheck;
    EXPECT_EQ(CSMSConfigDlg::CheckPorts(554, 10000, 10000, 11119).way, Check::NoticeWithEvent);
    EXPECT_EQ(CSMSConfigDlg::CheckPorts(554, 10001, 10000, 11119).way, Check::NoticeWithEvent);
    EXPECT_EQ(CSMSConfigDlg::CheckPorts(554, 10000, 10199, 11119).message.toStdString(),
              "PortPool interval can not be less than 200.");
    EXPECT_EQ(CSMSConfigDlg::CheckPorts(554, 10000, 10200, 11119).way, Check::None);
    EXPECT_EQ(CSMSConfigDlg::CheckPorts(553, 10000, 10200, 11119).way, Check::ListenTip);
    EXPECT_EQ(CSMSConfigDlg::CheckPorts(11119, 10000, 10200, 11119).message.toStdString(),
              "Listen port cannot be same as private port.");
}

// The device, NVR and server lists come up ascending by name, in any letter case, as the arrow shows.
TEST(ManageTable, ListsComeUpAscendingInAnyLetterCase)
{
    QStandardItemModel names;
    for (const char* name : {"beta", "Alpha", "delta", "Charlie"})
        names.appendRow(new QStandardItem(QString::fromLatin1(name)));
    CTableView table;
    CFilterLineEdit search;
    QSortFilterProxyModel proxy;
    SetUpManageTable(&table, &proxy, &names, &search, "Search", &table);

    QStringList shown;
    for (int row = 0; row < proxy.rowCount(); ++row)
        shown << proxy.index(row, 0).data().toString();
    EXPECT_EQ(shown, QStringList({"Alpha", "beta", "Charlie", "delta"}));
    EXPECT_EQ(table.header()->sortIndicatorOrder(), Qt::AscendingOrder);
}
