// Group and camera names the client keeps for itself, typed with accents and two-byte characters
// into the group tree editor, shown back as typed wherever a group is listed: the editor's tree,
// the NVR's "Add Channels" dialog (group field and camera list) and the camera page's picker; and
// the same after the program's database is closed and opened again.  Real core, fresh database.
#include "ImportFixture.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/Singleton.h"
#include "support/TestDatabase.h"
#include "support/UiThreadWatch.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/import/GroupImport.h"
#include "ui/import/GroupInfoWnd.h"
#include "ui/import/ImportGroupWidget.h"
#include "ui/import/ImportStream.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/models/views/GroupTreeView.h"
#include "ui/nvrconfig/NVRChannel.h"
#include "ui/widgets/base/ProgramFont.h"
#include "ui/widgets/views/combo/FilterViewContainer.h"
#include "ui/widgets/views/combo/GroupComboBox.h"
#include "ui/widgets/views/view/TreeView.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <utility>

using namespace ImportTest;

namespace
{
const QString s_south = QString::fromUtf8("Bâtiment Süd");
const QString s_east = QString::fromUtf8("東門");
const QString s_camera = QString::fromUtf8("Tür Ost 東門");

CGroupModel& GroupModel()
{
    return *Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
}

// Types the text as a keyboard and an input method would: one key event per character, its text
// carried by the event (the test library's key clicks take Latin-1 only).
void TypeText(QWidget* edit, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

[[nodiscard]] DizidTest::CDialogAnswer AnswerTyped(const QString& name)
{
    return AnswerNextModal(
        [name](QDialog* dialog)
        {
            auto* edit = dialog->findChild<QLineEdit*>();
            edit->setFocus();
            edit->selectAll();
            TypeText(edit, name);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
}

// The texts of a model's top-level rows, or of the rows under parent.
QStringList Rows(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(parent); ++row)
        texts << model.index(row, 0, parent).data(Qt::DisplayRole).toString();
    return texts;
}

// The group field's entries of a fresh "Add Channels" dialog, and its camera list for each group.
struct tagAddChannels
{
    QStringList groups;
    QList<QStringList> cameras;
};

tagAddChannels AddChannelsDialog()
{
    CNVRChannel dialog(nullptr);
    dialog.ShowChannel(); // as the NVR dialog does before it runs it
    tagAddChannels shown;
    QComboBox* field = dialog.GroupCombo();
    for (int row = 0; row < field->count(); ++row)
    {
        field->setCurrentIndex(row);
        shown.groups << field->currentText();
        QStringList cameras;
        for (int camera = 0; camera < dialog.RowCount(); ++camera)
            cameras << dialog.RowText(camera);
        shown.cameras << cameras;
    }
    return shown;
}

// The camera page's picker opened: its group rows, and the camera rows of each.
tagAddChannels CameraPicker()
{
    CStreamConfig page(nullptr);
    CGroupComboBox* picker = page.Form().m_pGroupStreamCmb;
    page.resize(1000, 700);
    page.show();
    tagAddChannels shown;
    if (!QTest::qWaitForWindowExposed(&page))
        return shown;
    picker->showPopup();
    if (!QTest::qWaitFor([picker] { return picker->ViewContainer()->isVisible(); }, 10000))
        return shown;
    const QAbstractItemModel& rows = *picker->TreeView()->model();
    shown.groups = Rows(rows);
    for (int group = 0; group < rows.rowCount(); ++group)
        shown.cameras << Rows(rows, rows.index(group, 0));
    picker->hidePopup();
    return shown;
}

// A simulated recorder added to the client under a nick name and listed in the device list.
DeviceHandle ListedSimDevice(CImportWorld& world, const char* name, const QString& nickName)
{
    const DeviceHandle device = world.AddSimDevice(name, nickName.toStdString());
    if (!device.Empty())
        Dizid::CSingleton<CModelManager>::Instance()
            ->GetModelAs<DeviceModel>(CModelManager::DeviceModelId)
            ->AddDevice(device);
    return device;
}

// The program closed and started again as far as the client's lists go: every list emptied, the
// database connection closed, devices and groups read back from the file, the models rebuilt.
void Restart()
{
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
    auto& groups = *Dizid::CSingleton<Dizid::CGroupMgr>::Instance();
    auto& devices = *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
    groups.ClearWithoutDB();
    devices.ClearWithoutDB();
    Dizid::CBaseProcess::CloseSQLite3Conn();
    devices.InitDeviceMgr();
    groups.InitGroupMgr();
    CImportWorld::RebuildModels();
}
} // namespace

class GroupNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void typedNamesShowAsTypedEverywhereAndAfterARestart();
    void aDevicesGroupIsFoundAgainByItsTypedName();
    void aChannelNamedOnTheDeviceShowsAsNamed();
    void nameDialogRefusesWhatTheRecordCannotKeep_data();
    void nameDialogRefusesWhatTheRecordCannotKeep();
};

// A group or camera name is kept in its record's bytes of UTF-8: the dialog refuses a longer one
// at the field as typed, never cut (a cut could also split a character).
void GroupNamesTest::nameDialogRefusesWhatTheRecordCannotKeep_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    // A group keeps 64 bytes, a camera 128 (three bytes a character here).
    for (const auto& [type, bytes] :
         {std::pair<int, int>{CGroupInfoWnd::Group, 64}, {CGroupInfoWnd::Camera, 128}})
    {
        const char* kind = type == CGroupInfoWnd::Group ? "group" : "camera";
        QTest::addRow("%s, %d bytes", kind, bytes) << type << QString(bytes, QLatin1Char('g')) << true;
        QTest::addRow("%s, %d bytes", kind, bytes + 1)
            << type << QString(bytes + 1, QLatin1Char('g')) << false;
        QTest::addRow("%s, %d CJK characters", kind, bytes / 3)
            << type << QString(bytes / 3, QChar(0x95E8)) << true;
        QTest::addRow("%s, %d CJK characters", kind, bytes / 3 + 1)
            << type << QString(bytes / 3 + 1, QChar(0x95E8)) << false;
        QTest::addRow("%s, accents", kind) << type << s_camera << true;
    }
}

void GroupNamesTest::nameDialogRefusesWhatTheRecordCannotKeep()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(bool, kept);
    CGroupInfoWnd dialog(nullptr, CGroupInfoWnd::ItemType(type));
    dialog.SetName(QStringLiteral("before"));
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>();
    QVERIFY(field != nullptr);
    field->setText(name);
    dialog.OnSaveData();
    QCOMPARE(dialog.result() == QDialog::Accepted, kept);
    QCOMPARE(dialog.isVisible(), !kept);
    QCOMPARE(field->text(), name); // as typed
}

void GroupNamesTest::typedNamesShowAsTypedEverywhereAndAfterARestart()
{
    CImportWorld world(false);
    const DeviceHandle device = world.AddOfflineDevice("hall-dvr", 2);
    CImportWorld::RebuildModels();
    {
        CImportGroupWidget editor(nullptr);
        editor.resize(282, 563);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* add = editor.findChild<QPushButton*>("m_pAddGroupBtn");
        for (const QString& name : {s_south, s_east})
        {
            const auto named = AnswerTyped(name);
            QTest::mouseClick(add, Qt::LeftButton);
            QVERIFY(named.Wait());
        }
        QTRY_COMPARE(GroupModel().rowCount(), 2);
        // The device's two cameras go into the first group; one of them is renamed in the editor.
        const GroupHandle south = GroupModel().GetGroup(0);
        QVERIFY(!south.Empty());
        for (const ChannelHandle& channel : CImportWorld::Channels(device))
            QVERIFY(!south->CreateStream(channel, 1000).Empty());
        const QModelIndex group = GroupModel().index(0, 0);
        QTRY_COMPARE(GroupModel().rowCount(group), 2);
        editor.SetExpanded(group, true);
        const QModelIndex camera = GroupModel().index(1, 0, group);
        CGroupTreeView* view = editor.GroupView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(camera).center());
        const auto renamed = AnswerTyped(s_camera);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(camera).center());
        QVERIFY(renamed.Wait());
        QTRY_COMPARE(GroupModel().index(1, 0, group).data().toString(), s_camera);
        QCOMPARE(Rows(*view->model()), QStringList({s_south, s_east}));
    }
    // Kept in the locale's text form (UTF-8), as typed.
    QCOMPARE(DizidTest::QueryColumn(world.DatabasePath(), "SELECT Name FROM TInfo_Group ORDER BY LSH"),
             std::vector<std::string>({s_south.toStdString(), s_east.toStdString()}));

    for (const char* when : {"as created", "after a restart"})
    {
        QStringList cameras = Rows(GroupModel(), GroupModel().index(0, 0));
        QCOMPARE(cameras.size(), 2);
        QVERIFY2(cameras.contains(s_camera), qPrintable(cameras.join('|')));
        QCOMPARE(Rows(GroupModel()), QStringList({s_south, s_east}));
        {
            CImportGroupWidget editor(nullptr);
            QCOMPARE(Rows(*editor.GroupView()->model()), QStringList({s_south, s_east}));
        }
        const tagAddChannels add = AddChannelsDialog();
        QVERIFY2(add.groups == QStringList({s_south, s_east}), when);
        QVERIFY2(add.cameras.size() == 2 && add.cameras[0] == cameras && add.cameras[1].isEmpty(),
                 qPrintable(QString(when) + ": " + add.cameras.value(0).join('|')));
        const tagAddChannels picker = CameraPicker();
        QVERIFY2(picker.groups == QStringList({s_south, s_east}), qPrintable(picker.groups.join('|')));
        QVERIFY2(picker.cameras.size() == 2 && picker.cameras[0] == cameras, when);
        Restart();
    }
}

// A device's cameras go into the group named after the device; a nick name typed with accents and
// two-byte characters names a group that shows as typed and that the next import finds again.
void GroupNamesTest::aDevicesGroupIsFoundAgainByItsTypedName()
{
    CImportWorld world(true);
    const QString nickName = QString::fromUtf8("Tor Süd 東門");
    const DeviceHandle device = ListedSimDevice(world, "front-dvr", nickName);
    QVERIFY(!device.Empty());
    CImportStream page(nullptr);
    page.ImportDeviceToGroup(device);
    QCOMPARE(world.m_toasts.last(), QString("Import succeeded!"));
    QTRY_COMPARE(Rows(GroupModel()), QStringList{nickName});
    page.ImportDeviceToGroup(device);
    QCOMPARE(world.m_toasts.last(),
             QString("All channel(s) of this device are already existed in the group."));
    QCOMPARE(Rows(GroupModel()), QStringList{nickName});
    Restart();
    QCOMPARE(Rows(GroupModel()), QStringList{nickName});
}

// A channel the installer named on the device (in the device codec) gives its camera, through
// "Update Camera Name" and through a later import, a name shown as the device shows it, joined to
// the device's nick name in the client's own form.
void GroupNamesTest::aChannelNamedOnTheDeviceShowsAsNamed()
{
    CImportWorld world(true);
    const auto& endpoint = Sim().Device("yard-dvr");
    const int user = DizidTest::OffUiThread(
        [&] {
            return DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin", "yard-dvr-admin", nullptr);
        });
    QVERIFY(user >= 0);
    DEZ_PICCFG_V30 picture;
    unsigned int returned = 0;
    QVERIFY(DizidTest::OffUiThread(
        [&] { return DEZ_GetDVRConfig(user, DEZ_GET_PICCFG_V30, 1, &picture, sizeof(picture), &returned); }));
    const QByteArray deviceText = QByteArray("Hof S\xa8\xb9"
                                             "d \x96\x7c\xe9\x54"); // "Hof Süd 東門" in GBK
    std::memset(picture.channelName, 0, sizeof(picture.channelName));
    std::memcpy(picture.channelName, deviceText.constData(), size_t(deviceText.size()));
    QVERIFY(DizidTest::OffUiThread(
        [&] { return DEZ_SetDVRConfig(user, DEZ_SET_PICCFG_V30, 1, &picture, sizeof(picture)); }));
    DizidTest::OffUiThread([user] { DEZ_Logout_V30(user); });

    const QString nickName = QString::fromUtf8("Tor Süd");
    const DeviceHandle device = ListedSimDevice(world, "yard-dvr", nickName);
    QVERIFY(!device.Empty());
    CImportStream page(nullptr);
    page.ImportDeviceToGroup(device);
    QCOMPARE(world.m_toasts.last(), QString("Import succeeded!"));
    QTRY_VERIFY(GroupModel().rowCount() == 1 && GroupModel().rowCount(GroupModel().index(0, 0)) == 2);
    // The channel names come at the first log-in; "Update Camera Name" asks the device again.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QModelIndex group = GroupModel().index(0, 0);
    CGroupTreeView* view = page.GroupWidget()->GroupView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(group).center());
    page.GroupWidget()->ItemRightClicked(group);
    QMenu* menu = page.GroupWidget()->GroupMenu();
    menu->actions().last()->trigger();
    menu->hide();
    const QString expected = nickName + QString::fromUtf8("_Hof Süd 東門");
    QTRY_COMPARE(Rows(GroupModel(), GroupModel().index(0, 0)).first(), expected);
    // A failed import names the channel the same way.
    QCOMPARE(qDizid::FailedEntry(CImportWorld::Channels(device).front()),
             nickName + QString::fromUtf8(": Hof Süd 東門"));
    page.OnClose();
    // The channel now carries the device's name: a camera made of it in another group reads so too.
    const GroupHandle other = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->CreateGroup("Nord");
    QVERIFY(!other.Empty());
    qDizid::tagImportRun run;
    QVERIFY(qDizid::ImportChannels(other, qDizid::EnabledChannels(device), -1, run));
    QCOMPARE(CImportWorld::StreamNames(other).first(), expected);
    Restart();
    QCOMPARE(Rows(GroupModel(), GroupModel().index(0, 0)).first(), expected);
    QCOMPARE(CImportWorld::StreamNames(Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->GetGroup(1)).first(),
             expected);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    GroupNamesTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "GroupNamesTest.moc"
