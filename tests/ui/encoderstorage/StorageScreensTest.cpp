// Screenshots of the encoder's storage dialogs in the application style, on fake devices
// (screenshots/encoderstorage/ in the build folder): the RAID dialog's four tabs, array creation,
// one-key set-up, spare, migration, rebuild, virtual disks, the record, picture and log backups,
// the picture export, the disk quota, disk property and group, draw-frame, network disk and
// eSATA/miniSAS dialogs.  Each must show something (not a single colour).
#include "ui/encoderstorage/FakeBackupSdk.h"
#include "ui/encoderstorage/FakeRaidSdk.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/ArrayQuickConfigDlg.h"
#include "ui/encoderconfig/storage/BackupRules.h"
#include "ui/encoderconfig/storage/CreateArrayDlg.h"
#include "ui/encoderconfig/storage/CreateVirtualDiskDlg.h"
#include "ui/encoderconfig/storage/DeviceLogBackup.h"
#include "ui/encoderconfig/storage/DiskQuotaCfg.h"
#include "ui/encoderconfig/storage/ESATASASUsage.h"
#include "ui/encoderconfig/storage/ExportPicture.h"
#include "ui/encoderconfig/storage/HDDAttribute.h"
#include "ui/encoderconfig/storage/HDDDrawFrame.h"
#include "ui/encoderconfig/storage/HDDGroupAttribute.h"
#include "ui/encoderconfig/storage/MigrateArrayDlg.h"
#include "ui/encoderconfig/storage/NFSSettings.h"
#include "ui/encoderconfig/storage/RaidConfigDlg.h"
#include "ui/encoderconfig/storage/RaidRecords.h"
#include "ui/encoderconfig/storage/RebuildArrayDlg.h"
#include "ui/encoderconfig/storage/RemoteBackup.h"
#include "ui/encoderconfig/storage/SetSpareDlg.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui/widgets/views/combo/PathComboBox.h"

#include "support/PageShot.h"
#include "support/Pump.h"

#include "ui_RaidConfigDlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <memory>

#include "support/QtTestMain.h"

class CStorageScreensTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void raidDialogs();
    void backupAndExport();
    void diskDialogs();
};

namespace
{
void Save(QWidget& widget, const QString& name)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    DizidTest::SaveConfigShot(widget, name);
}

constexpr uint32_t kDiskKB = 3815447u * 1024u / 4u; // about 1 TB, within one half

void AddDisk(tagDEZ_PHY_DISK_LIST& list, uint16_t number, uint8_t type, uint16_t arrayNumber,
             const char* array)
{
    PhysicalDiskEntry& disk = list.entries[list.count++];
    disk.diskNumber = number;
    disk.diskType = type;
    disk.arrayNumber = arrayNumber;
    disk.capacityLow = kDiskKB;
    std::snprintf(disk.serialNumber, sizeof disk.serialNumber, "WD-WCC4E%04u", 1200u + number);
    std::strncpy(disk.arrayName, array, sizeof disk.arrayName);
}

// Six disks: two free, a global spare, three members of a RAID5 array with two virtual disks.
std::shared_ptr<DizidTest::tagFakeRaid> RaidDevice()
{
    auto raid = std::make_shared<DizidTest::tagFakeRaid>();
    AddDisk(raid->disks, 0, 0, 0xFFFF, "");
    AddDisk(raid->disks, 1, 0, 0xFFFF, "");
    AddDisk(raid->disks, 2, 1, 0xFFFF, "");
    for (uint16_t member = 3; member < 6; ++member)
        AddDisk(raid->disks, member, 3, 0, "archive");
    raid->arrays.count = 1;
    tagDEZ_ARRAY_INFO& array = raid->arrays.entries[0];
    array.arrayNumber = 0;
    array.raidType = 5;
    array.capacityLow = 2 * kDiskKB;
    array.freeSpaceLow = kDiskKB / 2;
    std::memcpy(array.arrayName, "archive", 7);
    array.diskCount = 3;
    for (int i = 0; i < 3; ++i)
        array.diskNumbers[i] = static_cast<uint16_t>(3 + i);
    array.backgroundTask.taskProgress = 0xFFFF;
    raid->virtualDisks->count = 2;
    for (uint16_t i = 0; i < 2; ++i)
    {
        VirtualDiskEntry& vd = raid->virtualDisks->entries[i];
        vd.vdNumber = i;
        vd.raidType = 5;
        vd.capacityLow = kDiskKB * 3 / 4;
        std::snprintf(vd.vdName, sizeof vd.vdName, "vd%u", i + 1u);
        vd.backgroundTask.taskProgress = 0xFFFF;
    }
    raid->allocation->slotCount = 3;
    for (uint8_t i = 0; i < 3; ++i)
    {
        AllocationSlot& slot = raid->allocation->spaceSlots[i];
        slot.slotNumber = i;
        slot.allocated = i < 2 ? 1 : 0;
        slot.capacityLow = i < 2 ? kDiskKB * 3 / 4 : kDiskKB / 2;
    }
    raid->adapter.version[0] = 2;
    raid->adapter.version[1] = 1;
    raid->adapter.version[3] = 1024;
    raid->adapter.autoRebuild = 1;
    raid->adapter.interfaceTypes = 0x1 | 0x4; // SATA and SAS
    return raid;
}

tagDEZ_IPPARACFG_V40 IpChannels()
{
    tagDEZ_IPPARACFG_V40 record;
    std::memset(&record, 0, sizeof record);
    record.ipChanStart = 33;
    record.ipChanSources[0].direct.srcDevIndex = 1;
    return record;
}
} // namespace

void CStorageScreensTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
}

void CStorageScreensTest::raidDialogs()
{
    auto raid = RaidDevice();
    const Dizid::RAID capability = DizidTest::FullRaidCapability();
    {
        CRaidConfigDlg dialog(3, nullptr, raid->Sdk(raid));
        dialog.SetTitle("Array Settings");
        dialog.SetRaidCapability(&capability, 0);
        dialog.SetSupportRaidType(0x1FF);
        dialog.SetDeviceX86NVR(false);
        const char* names[] = {"raid_physical_disks", "raid_arrays", "raid_virtual_disks", "raid_adapter"};
        for (int tab = CRaidConfigDlg::PhysicalDiskTab; tab <= CRaidConfigDlg::AdapterTab; ++tab)
        {
            dialog.Ui().m_pRaidConfigTableWgt->setCurrentIndex(tab);
            QVERIFY(DizidTest::PumpUntil([&] { return !dialog.IsBusy(); }));
            Save(dialog, names[tab]);
        }
        // A change the device refuses: its long reason on the result line under the tabs, whole,
        // and the tabs still holding what they show.
        dialog.SetDeviceRight([] { return true; });
        // The result line has its room kept: the tab's rows and the keys stay where they were.
        const auto placesOf = [&dialog]
        {
            QList<QPoint> places;
            for (const char* name : {"label_132", "m_pAutoRebuildCheckBtn", "m_pUpgradeBtn"})
            {
                const auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
                places << (widget != nullptr ? widget->mapTo(&dialog, QPoint()) : QPoint(-1, -1));
            }
            return places;
        };
        const QList<QPoint> before = placesOf();
        QVERIFY(!before.contains(QPoint(-1, -1)));
        raid->adapterWriteError = 2;
        dialog.Ui().m_pAutoRebuildCheckBtn->click();
        raid->adapterWriteError = 0;
        const auto* result = dialog.findChild<QLabel*>(QStringLiteral("m_pResultLabel"));
        QVERIFY(result != nullptr);
        QVERIFY2(result->isVisible() && result->text().contains(QStringLiteral("No privilege")),
                 qPrintable(result->text()));
        Save(dialog, QStringLiteral("raid_adapter_refused"));
        QCOMPARE(placesOf(), before);
        const QStringList cuts = qDizid::CutTexts(&dialog);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral(" ; "))));
    }
    // The sub-dialogs read the opener's records in place: aligned copies, as an opener holds them.
    alignas(8) const tagDEZ_PHY_DISK_LIST disks = raid->disks;
    alignas(8) tagDEZ_ARRAY_LIST arrays = raid->arrays;
    auto virtualDisks = std::make_unique<tagDEZ_VD_LIST>(*raid->virtualDisks);
    auto allocation = std::make_unique<tagDEZ_ARRAY_SPACE_ALLOC_INFO>(*raid->allocation);
    {
        // A mirror of the two free disks, with the capacity the device computes for it.
        raid->sizeKB = kDiskKB / 2;
        CCreateArrayDlg dialog(3, 0x1FF, &disks, &capability, nullptr, raid->Sdk(raid));
        dialog.SetTitle("Create Array");
        dialog.findChild<QComboBox*>("m_pTypeCmb")->setCurrentIndex(1);
        QAbstractItemModel* list = dialog.findChild<QAbstractItemView*>("m_pDiskList")->model();
        for (int row = 0; row < list->rowCount(); ++row)
            list->setData(list->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        const auto* capacity = dialog.findChild<QLabel*>("m_pCapacityLabel");
        const QString expected = QString::number(qDizid::RaidGigabytes(kDiskKB));
        QVERIFY(DizidTest::PumpUntil([&] { return capacity->text() == expected; }));
        Save(dialog, "raid_create_array");
    }
    {
        CArrayQuickConfigDlg dialog(3, nullptr, raid->Sdk(raid));
        dialog.SetTitle("Quick Config");
        Save(dialog, "raid_quick_config");
    }
    {
        CSetSpareDlg dialog(3, 1, &arrays, &capability, nullptr, raid->Sdk(raid));
        dialog.SetTitle("Set Spare");
        Save(dialog, "raid_spare");
    }
    {
        CMigrateArrayDlg dialog(3, &arrays.entries[0], &disks, {5, 6}, &capability, nullptr, raid->Sdk(raid));
        dialog.SetTitle("Migrate Array");
        Save(dialog, "raid_migrate");
    }
    {
        CRebuildArrayDlg dialog(3, &arrays.entries[0], &disks, nullptr, raid->Sdk(raid));
        dialog.SetTitle("Rebuild Array");
        Save(dialog, "raid_rebuild");
    }
    {
        CCreateVirtualDiskDlg dialog(3, 0, &arrays, virtualDisks.get(), allocation.get(), &capability,
                                     nullptr, raid->Sdk(raid));
        dialog.SetTitle("Virtual Disk");
        Save(dialog, "raid_virtual_disk");
    }
}

void CStorageScreensTest::backupAndExport()
{
    auto device = std::make_shared<DizidTest::tagFakeBackup>();
    device->disks = {{"USB1-1", 30208}, {"USB1-2", 12}};
    {
        CRemoteBackup dialog(nullptr, DizidTest::tagFakeBackup::Sdk(device));
        dialog.SetTitle("Backup");
        dialog.SetBackupRecordInfo(3, 1536, tagDEZ_BACKUP_NAME_PARAM{});
        dialog.ShowBackup(true);
        dialog.findChild<QComboBox*>("m_pcomboBoxDisk")->setCurrentIndex(1);
        Save(dialog, "backup_records");
    }
    {
        CRemoteBackup dialog(nullptr, DizidTest::tagFakeBackup::Sdk(device));
        dialog.SetTitle("Backup");
        dialog.SetBackupSnapshotInfo(3, 50 * 310, tagDEZ_BACKUP_PICTURE_PARAM{});
        dialog.ShowBackup(false);
        dialog.findChild<QComboBox*>("m_pcomboBoxDisk")->setCurrentIndex(2);
        Save(dialog, "backup_pictures");
    }
    {
        CDeviceLogBackup dialog(nullptr, DizidTest::tagFakeBackup::Sdk(device));
        dialog.SetTitle("Backup Log");
        dialog.SetBackupLogInfo(3, *qDizid::Backup::LogRequest({1, 3}));
        dialog.ShowBackup();
        dialog.findChild<QComboBox*>("m_pcomboBoxDisk")->setCurrentIndex(1);
        Save(dialog, "backup_log");
    }
    {
        std::vector<Dizid::CPictureFile> pictures;
        for (int i = 0; i < 12; ++i)
            pictures.emplace_back("CH01_2026121" + std::to_string(i % 10), 1765800000L, 312000u, 255, "");
        CExportPicture dialog(pictures, 12 * 312000, 3, "10.0.0.5", "Camera 01", nullptr,
                              [](int, const std::string&, uint64_t, QByteArray&) { return false; });
        dialog.SetTitle("Export Pictures");
        auto* path = dialog.findChild<CPathComboBox*>("m_pFilePath");
        path->addItem("/home/operator/Pictures/");
        dialog.OnExportProcess(5 * 312000, ".../20251215/10.0.0.5_Camera 01/CH01_20261214.jpg");
        Save(dialog, "export_pictures");
    }
}

void CStorageScreensTest::diskDialogs()
{
    const tagDEZ_IPPARACFG_V40 ip = IpChannels();
    {
        tagDEZ_DISK_QUOTA_CFG quotas[64];
        std::memset(quotas, 0, sizeof quotas);
        quotas[0].size = sizeof quotas[0];
        DEZ_HDCFG disks;
        std::memset(&disks, 0, sizeof disks);
        disks.diskCount = 2;
        for (auto& disk : disks.disks)
            disk.capacity = 1907729;
        CDiskQuotaCfg dialog(nullptr);
        dialog.SetTitle("Quota");
        dialog.SetQuotaInfo(3, quotas, 4, &ip, disks);
        Save(dialog, "disk_quota");
    }
    {
        CHDDAttribute dialog(nullptr);
        dialog.SetTitle("HDD Settings");
        dialog.SetDisk(2, 1, 2, 1);
        dialog.ShowHDDAttribute();
        Save(dialog, "disk_property");
    }
    {
        DEZ_HDGROUP_CFG groups;
        std::memset(&groups, 0, sizeof groups);
        groups.groups[0].groupNumber = 1;
        groups.groups[0].groupChannels[0] = 1;
        groups.groups[0].groupChannels[2] = 1;
        CHDDGroupAttribute dialog(nullptr);
        dialog.SetTitle("Group Settings");
        dialog.SetGroupInfo(4, groups, &ip);
        dialog.ShowHDDGroupInfo();
        Save(dialog, "disk_group");
    }
    {
        CHDDDrawFrame dialog(nullptr);
        dialog.SetTitle("Draw Frame");
        dialog.Record().size = sizeof(tagDEZ_DRAWFRAME_DISK_QUOTA_CFG);
        dialog.Record().ordinaryRecordPercent = 60;
        dialog.Record().drawFrameRecordPercent = 30;
        dialog.Record().picturePercent = 10;
        dialog.ShowDrawFrameInfo();
        Save(dialog, "draw_frame_quota");
    }
    {
        CNFSSettings dialog(nullptr);
        dialog.SetTitle("Net HDD");
        std::memset(&dialog.Record(), 0, sizeof dialog.Record());
        dialog.Record().size = sizeof dialog.Record();
        std::strcpy(dialog.Record().disks[0].serverAddress, "10.0.0.20");
        std::strcpy(dialog.Record().disks[0].directoryPath, "/export/video");
        dialog.Record().disks[1].netDiskType = 1;
        std::strcpy(dialog.Record().disks[1].serverAddress, "10.0.0.21");
        std::strcpy(dialog.Record().disks[1].directoryPath, "iqn.2026-01.site:archive");
        dialog.ShowNFSInfo(true);
        Save(dialog, "network_disk");
    }
    {
        ESATASASUsage dialog(nullptr);
        dialog.SetTitle("eSATA/miniSAS");
        tagDEZ_ESATA_MINISAS_USAGE& record = dialog.Record();
        record.size = sizeof record;
        record.esataUsage[0] = 1;
        dialog.ShowESATAminiSASInfo(true, true);
        Save(dialog, "esata_minisas_usage");
    }
}

DIZID_QTEST_MAIN(CStorageScreensTest)
#include "StorageScreensTest.moc"
