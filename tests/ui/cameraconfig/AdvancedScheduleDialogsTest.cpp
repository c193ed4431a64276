#include "CameraConfigTests.h"

#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"
#include "support/PlainLabels.h"
#include "ui/cameraconfig/AdvancedRecordCfg.h"
#include "ui/cameraconfig/AdvancedRecordCfgForm.h"
#include "ui/cameraconfig/AdvancedSnapshotCfg.h"
#include "ui/cameraconfig/AdvancedSnapshotCfgForm.h"
#include "ui/configkit/RecordSet.h"
#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/combo/ComboBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <memory>

namespace
{

QStringList ScheduleDialogItems(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

template <class Dialog>
QString ConfirmScheduleDialog(Dialog& dialog)
{
    CToolTip::HideTipImmediately();
    dialog.SlotSettings();
    return dialog.result() == QDialog::Accepted ? QString() : CToolTip::text();
}

DEZ_RECORD_V30 StoredRecordSchedule()
{
    DEZ_RECORD_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    record.preRecordCode = 1;
    record.postRecordCode = 2;
    record.expiryDays = 90;
    record.redundantRecord = 1;
    record.audioRecord = 0;
    return record;
}

// The Schedule page's two records as read, and the record dialog on them.
struct tagRecordDialog
{
    CRecordSet set;
    CRecordRef<DEZ_RECORD_V30> record = set.Add<DEZ_RECORD_V30>({1, 2, 0, "Record Schedule"});
    CRecordRef<tagDEZ_STREAM_CABAC> cabac = set.Add<tagDEZ_STREAM_CABAC>({3, 4, 0, "CABAC"});
    std::unique_ptr<AdvancedRecordCfg> dialog = std::make_unique<AdvancedRecordCfg>(nullptr);
};

std::unique_ptr<tagRecordDialog> OpenRecordDialogOn(uint16_t type, const DEZ_RECORD_V30& record,
                                                    bool redundant, uint8_t cabac = 0)
{
    auto opened = std::make_unique<tagRecordDialog>();
    opened->record.Copy().SetLoaded(&record, sizeof(record));
    tagDEZ_STREAM_CABAC stream{};
    stream.size = sizeof(stream);
    stream.cabacEnabled = cabac;
    opened->cabac.Copy().SetLoaded(&stream, sizeof(stream));
    if (type == 2301)
        opened->dialog->RemoveNoLimit();
    opened->dialog->m_deviceType = type;
    opened->dialog->Bind(opened->record, opened->cabac);
    opened->dialog->ShowAdvancedInfo(redundant);
    return opened;
}

tagDEZ_JPEG_CAPTURE_CFG StoredSnapshotSettings()
{
    tagDEZ_JPEG_CAPTURE_CFG record;
    std::memset(&record, 0, sizeof(record));
    record.size = 1700; // not yet the record's own size
    record.timingPictureSize = 2;
    record.timingQuality = 1;
    record.timingInterval = 3;
    record.eventPictureSize = 0;
    record.eventQuality = 2;
    record.eventInterval = 0;
    record.eventCaptureCount = 3;
    record.reserved2[7] = 0x5A; // bytes the dialog does not own
    return record;
}

Dizid::ResolutionEntry SnapshotSizeEntry(const char* name, int code)
{
    Dizid::ResolutionEntry entry;
    entry.supported = true;
    entry.resolutionName = name;
    entry.index = code;
    return entry;
}

// A capability with picture sizes; each kind's interval as a list (with 0: a switch) or as bounds.
Dizid::JpegCaptureAbility SnapshotCapability(const std::vector<int>& timingRange, unsigned timingMin,
                                             unsigned timingMax, const std::vector<int>& eventRange,
                                             unsigned eventMin, unsigned eventMax)
{
    Dizid::JpegCaptureAbility capability;
    capability.supported = true;
    Dizid::SchedCapture& sched = capability.SchedCapture;
    sched.supported = true;
    sched.TimingCap.supported = true;
    sched.TimingCap.ResolutionEntry = {SnapshotSizeEntry("CIF", 0), SnapshotSizeEntry("4CIF", 2),
                                       SnapshotSizeEntry("720P", 5)};
    sched.EventCap.ResolutionEntry = {SnapshotSizeEntry("CIF", 0), SnapshotSizeEntry("720P", 5)};
    sched.TimingCap.interval.range.SetValue(timingRange);
    sched.TimingCap.interval.minMax.SetValue(timingMin, timingMax);
    sched.TimingCap.intervalUnit = "ms";
    sched.EventCap.interval.range.SetValue(eventRange);
    sched.EventCap.interval.minMax.SetValue(eventMin, eventMax);
    sched.EventCap.intervalUnit = "s";
    return capability;
}

struct tagSnapshotFixture
{
    CRecordSet set;
    CRecordRef<tagDEZ_JPEG_CAPTURE_CFG> stored =
        set.Add<tagDEZ_JPEG_CAPTURE_CFG>({1, 2, 0, "Snapshot Settings"});
    std::unique_ptr<AdvancedSnapshotCfg> dialog;
    std::shared_ptr<tagDEZ_COMPRESSIONCFG_ABILITY> sizeAnswer; // null: the device refuses the query
    int sizeQueries = 0;

    AdvancedSnapshotCfg& Open(const tagDEZ_JPEG_CAPTURE_CFG& record,
                              const Dizid::JpegCaptureAbility* capability, bool continuous = true,
                              bool pictureSize = true)
    {
        dialog = std::make_unique<AdvancedSnapshotCfg>(nullptr);
        const AdvancedSnapshotCfg::SizeQuery query = [this](int, int channel, void* answer, unsigned size)
        {
            ++sizeQueries;
            if (sizeAnswer == nullptr || channel != 3 || size != sizeof(*sizeAnswer))
                return false;
            std::memcpy(answer, sizeAnswer.get(), size);
            return true;
        };
        // As the page does before it opens the dialog.
        if (AdvancedSnapshotCfg::NeedsDeviceSizes(capability))
            dialog->m_deviceSizes = AdvancedSnapshotCfg::AskDeviceSizes(query, 7, 3);
        stored.Copy().SetLoaded(&record, sizeof(record));
        dialog->SetSnapshotParam(7, 3, stored, capability, continuous, pictureSize);
        return *dialog;
    }

    DizidUiForMac::Ui_AdvancedSnapshotCfgClass& Ui() { return dialog->Form(); }

    // The page's record as the dialog left it.
    tagDEZ_JPEG_CAPTURE_CFG Result() const { return stored.Working(); }
};

// The device's picture-size answer: lists of a type, each with (code, name) items.
using SnapshotSizeItems = std::vector<std::pair<int32_t, std::string>>;
std::shared_ptr<tagDEZ_COMPRESSIONCFG_ABILITY>
SnapshotSizeAnswer(const std::vector<std::pair<uint32_t, SnapshotSizeItems>>& lists)
{
    auto answer = std::make_shared<tagDEZ_COMPRESSIONCFG_ABILITY>();
    std::memset(answer.get(), 0, sizeof(*answer));
    answer->size = sizeof(*answer);
    answer->listCount = uint32_t(lists.size());
    for (size_t list = 0; list < lists.size(); ++list)
    {
        DEZ_ABILITY_LIST& target = answer->lists[list];
        target.type = lists[list].first;
        target.itemCount = uint32_t(lists[list].second.size());
        for (size_t item = 0; item < lists[list].second.size(); ++item)
        {
            target.items[item].value = lists[list].second[item].first;
            const std::string& name = lists[list].second[item].second;
            std::memcpy(target.items[item].description, name.data(),
                        std::min(name.size(), sizeof(target.items[item].description)));
        }
    }
    return answer;
}

} // namespace

void CAdvancedScheduleDialogsTest::RecordRowsFollowTheDeviceType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("redundant");
    QTest::addColumn<bool>("durationEnabled");
    QTest::addColumn<bool>("optionsEnabled");
    QTest::addColumn<bool>("audioShown");
    QTest::addColumn<int>("preRecordItems");
    QTest::newRow("recorder of the family") << 194 << true << true << true << true << 8;
    QTest::newRow("other device") << 50 << true << false << false << true << 8;
    QTest::newRow("PC NVR") << 2301 << true << true << false << false << 7;
    QTest::newRow("no redundancy") << 194 << false << true << true << true << 8;
}

void CAdvancedScheduleDialogsTest::RecordRowsFollowTheDeviceType()
{
    QFETCH(int, type);
    QFETCH(bool, redundant);
    QFETCH(bool, durationEnabled);
    QFETCH(bool, optionsEnabled);
    QFETCH(bool, audioShown);
    QFETCH(int, preRecordItems);
    const auto dialog = OpenRecordDialogOn(uint16_t(type), StoredRecordSchedule(), redundant);
    DizidUiForMac::Ui_AdvancedRecordCfgClass& ui = dialog->dialog->Form();
    QCOMPARE(dialog->dialog->size(), QSize(390, 272));
    QVERIFY(ui.m_pcomboBox_EnableCabac->isHidden());
    QVERIFY(ui.m_pEnableCabaclabel->isHidden());
    QCOMPARE(ui.m_plineEdit_Duration->isEnabled(), durationEnabled);
    QCOMPARE(ui.m_pcomboBox_Redundant->isEnabled(), optionsEnabled);
    QCOMPARE(ui.m_pcomboBox_Redundant->isHidden(), !redundant);
    QCOMPARE(ui.label_4->isHidden(), !redundant);
    QCOMPARE(ui.m_pcomboBox_AudioRecord->isHidden(), !audioShown);
    QCOMPARE(ui.m_pcomboBox_PreRecord->count(), preRecordItems);
    QCOMPARE(ui.m_pcomboBox_PreRecord->itemText(0), QStringLiteral("No PreRecord"));
    QCOMPARE(ScheduleDialogItems(ui.m_pcomboBox_PostRecord),
             (QStringList{"5s", "10s", "30s", "1m", "2m", "5m", "10m"}));
    QCOMPARE(ui.m_plineEdit_Duration->toolTip(), QStringLiteral("Duration ranges from 0 to 60."));
    // What cannot be changed goes back as it is.
    QCOMPARE(ConfirmScheduleDialog(*dialog->dialog), QString());
    DEZ_RECORD_V30 expected = StoredRecordSchedule();
    expected.expiryDays = 60;
    QVERIFY(std::memcmp(&expected, &dialog->record.Working(), sizeof(expected)) == 0);
}

void CAdvancedScheduleDialogsTest::RecordEditsReachTheCopies()
{
    // Stored values show; 90 days show as the most the dialog offers.
    auto dialog = OpenRecordDialogOn(194, StoredRecordSchedule(), true, 5);
    DizidUiForMac::Ui_AdvancedRecordCfgClass& ui = dialog->dialog->Form();
    QCOMPARE(ui.m_pcomboBox_PreRecord->currentText(), QStringLiteral("5s"));
    QCOMPARE(ui.m_pcomboBox_PostRecord->currentText(), QStringLiteral("30s"));
    QCOMPARE(ui.m_plineEdit_Duration->text(), QStringLiteral("60"));
    QCOMPARE(ui.m_pcomboBox_Redundant->currentText(), QStringLiteral("Yes"));
    ui.m_pcomboBox_PreRecord->setCurrentIndex(ui.m_pcomboBox_PreRecord->findText(QStringLiteral("10s")));
    ui.m_pcomboBox_PostRecord->setCurrentIndex(ui.m_pcomboBox_PostRecord->findText(QStringLiteral("1m")));
    ui.m_plineEdit_Duration->setText(QStringLiteral(" 30 "));
    ui.m_pcomboBox_AudioRecord->setCurrentIndex(1);
    QCOMPARE(ConfirmScheduleDialog(*dialog->dialog), QString());
    QCOMPARE(dialog->record.Working().preRecordCode, 2u);
    QCOMPARE(dialog->record.Working().postRecordCode, 3u);
    QCOMPARE(dialog->record.Working().expiryDays, 30u);
    QCOMPARE(int(dialog->record.Working().audioRecord), 1);
    QCOMPARE(int(dialog->record.Working().redundantRecord), 1);
    QCOMPARE(int(dialog->cabac.Working().cabacEnabled), 5); // the hidden list has no such item: kept

    // A code no item carries leaves its list empty and is kept; an empty duration is 0 days.
    DEZ_RECORD_V30 unlimited = StoredRecordSchedule();
    unlimited.preRecordCode = 7;
    dialog = OpenRecordDialogOn(2301, unlimited, true);
    QCOMPARE(dialog->dialog->Form().m_pcomboBox_PreRecord->currentIndex(), -1);
    dialog->dialog->Form().m_plineEdit_Duration->clear();
    QCOMPARE(ConfirmScheduleDialog(*dialog->dialog), QString());
    QCOMPARE(dialog->record.Working().preRecordCode, 7u);
    QCOMPARE(dialog->record.Working().expiryDays, 0u);

    // Cancel leaves the page's records as read, whatever the fields show.
    dialog = OpenRecordDialogOn(194, StoredRecordSchedule(), true);
    dialog->dialog->Form().m_pcomboBox_PostRecord->setCurrentIndex(0);
    dialog->dialog->Form().m_plineEdit_Duration->setText(QStringLiteral("7"));
    dialog->dialog->reject();
    QVERIFY(!dialog->set.IsDirty());
}

void CAdvancedScheduleDialogsTest::SnapshotQualityAndSizeAnswer()
{
    const std::pair<int, int> qualities[] = {{2, 1}, {1, 2}, {0, 3}, {7, 3}};
    for (const auto& quality : qualities)
        QCOMPARE(AdvancedSnapshotCfg::SdkQualityToRankValue(quality.first), quality.second);
    const std::pair<int, int> ranks[] = {{1, 2}, {2, 1}, {3, 0}, {0, 0}};
    for (const auto& rank : ranks)
        QCOMPARE(AdvancedSnapshotCfg::RankValueToSdkQuality(rank.first), rank.second);

    // Only JPEG-size lists count; a 32-byte name without its end stays within its field.
    const std::string longName(32, 'N');
    const auto sizes = AdvancedSnapshotCfg::SizesFromAnswer(
        *SnapshotSizeAnswer({{1, {{0, "CIF"}, {5, "720P"}}}, {2, {{9, "other"}}}, {1, {{19, longName}}}}));
    QCOMPARE(sizes.size(), size_t(3));
    QCOMPARE(sizes[0], (std::pair<int, QString>(0, QStringLiteral("CIF"))));
    QCOMPARE(sizes[1], (std::pair<int, QString>(5, QStringLiteral("720P"))));
    QCOMPARE(sizes[2], (std::pair<int, QString>(19, QString::fromStdString(longName))));
    // Counts the answer cannot hold are cut to what it holds.
    const auto claimed = SnapshotSizeAnswer({{1, {{1, "QCIF"}}}});
    claimed->listCount = 0xFFFFFFFFu;
    QCOMPARE(AdvancedSnapshotCfg::SizesFromAnswer(*claimed).size(), size_t(1));
    const auto manyItems = SnapshotSizeAnswer({{1, {}}});
    manyItems->lists[0].itemCount = 100000;
    QCOMPARE(AdvancedSnapshotCfg::SizesFromAnswer(*manyItems).size(), size_t(DEZ_MAX_ABILITY_ITEMS));
}

void CAdvancedScheduleDialogsTest::SnapshotSwitchAndListMode()
{
    tagSnapshotFixture f;
    const Dizid::JpegCaptureAbility capability = SnapshotCapability({0, 1, 2}, 0, 0, {0, 1}, 0, 0);
    f.Open(StoredSnapshotSettings(), &capability);
    DizidUiForMac::Ui_AdvancedSnapshotCfgClass& ui = f.Ui();
    QCOMPARE(f.sizeQueries, 0); // the capability gave the sizes
    QCOMPARE(ScheduleDialogItems(ui.m_pTimeResolutionCmb), (QStringList{"CIF", "4CIF", "720P"}));
    QCOMPARE(ScheduleDialogItems(ui.m_pEventResolutionCmb), (QStringList{"CIF", "720P"}));
    QVERIFY(!ui.m_pCheckBoxContinuous->isHidden());
    QVERIFY(ui.m_plabelContinuous->isHidden());
    QVERIFY(ui.m_plineEditInterval_Continuous->isHidden());
    QVERIFY(ui.m_pCheckBoxContinuous->isChecked());
    QCOMPARE(ui.m_pTimeResolutionCmb->currentText(), QStringLiteral("4CIF"));
    QCOMPARE(ui.m_pTimeQualityRank->GetRank(), 2u);
    QCOMPARE(ui.m_pTimeIntervalCmb->currentText(), QStringLiteral("3s"));
    // Event capture is off: its switch unchecked, its controls and count disabled.
    QVERIFY(!ui.m_pCheckBoxEvent->isChecked());
    QVERIFY(!ui.m_pEventResolutionCmb->isEnabled());
    QVERIFY(!ui.m_pEventIntervalCmb->isEnabled());
    QVERIFY(ui.m_plineEditCount->isHidden()); // no count in the capability

    // Switching on enables; the partly-checked state changes nothing.
    ui.m_pCheckBoxEvent->setChecked(true);
    QVERIFY(ui.m_pEventIntervalCmb->isEnabled());
    f.dialog->OnEventStateChanged(Qt::PartiallyChecked);
    QVERIFY(ui.m_pEventIntervalCmb->isEnabled());
    ui.m_pEventIntervalCmb->setCurrentIndex(ui.m_pEventIntervalCmb->findText(QStringLiteral("5s")));
    ui.m_pEventQualityRank->ClickRank3Btn();
    ui.m_pCheckBoxContinuous->setChecked(false);
    QCOMPARE(ConfirmScheduleDialog(*f.dialog), QString());
    tagDEZ_JPEG_CAPTURE_CFG expected = StoredSnapshotSettings();
    expected.timingInterval = 0; // switched off
    expected.eventInterval = 5;
    expected.eventQuality = 0;
    expected.size = sizeof(expected); // the event kind has a switch: the count is its (kept: no row)
    const tagDEZ_JPEG_CAPTURE_CFG result = f.Result();
    QVERIFY(std::memcmp(&expected, &result, sizeof(expected)) == 0);

    // A stored interval of 7 in list mode shows "2s".
    tagDEZ_JPEG_CAPTURE_CFG seven = StoredSnapshotSettings();
    seven.timingInterval = 7;
    f.Open(seven, &capability);
    QCOMPARE(f.Ui().m_pTimeIntervalCmb->currentText(), QStringLiteral("2s"));
}

void CAdvancedScheduleDialogsTest::SnapshotNumberModeChecksItsRange()
{
    tagSnapshotFixture f;
    Dizid::JpegCaptureAbility capability = SnapshotCapability({}, 500, 60000, {0, 1}, 0, 0);
    capability.SchedCapture.EventCap.capTimes.SetValue(1, 5);
    tagDEZ_JPEG_CAPTURE_CFG record = StoredSnapshotSettings();
    record.timingInterval = 1000;
    record.eventInterval = 2;
    f.Open(record, &capability);
    DizidUiForMac::Ui_AdvancedSnapshotCfgClass& ui = f.Ui();
    QVERIFY(ui.m_pTimeIntervalCmb->isHidden());
    QVERIFY(!ui.m_plineEditInterval_Continuous->isHidden());
    QCOMPARE(ui.m_plineEditInterval_Continuous->text(), QStringLiteral("1000"));
    QCOMPARE(ui.m_label_Continuous_ms->text(), QStringLiteral("ms"));
    QCOMPARE(ui.m_plineEditInterval_Continuous->toolTip(),
             QStringLiteral("Interval ranges from 500 to 60000."));
    QVERIFY(ui.m_pCheckBoxContinuous->isHidden()); // no 0 among the values: no switch
    QVERIFY(!ui.m_plabelContinuous->isHidden());
    QVERIFY(!ui.m_plineEditCount->isHidden());
    QCOMPARE(ui.m_plineEditCount->text(), QStringLiteral("3"));

    const struct
    {
        const char* interval;
        const char* count;
        const char* refusal;
    } cases[] = {{"100", "3", "Interval ranges from 500 to 60000."},
                 {"", "3", "Interval ranges from 500 to 60000."},
                 {"2000", "9", "Count ranges from 1 to 5."},
                 {"2000", "0", "Count ranges from 1 to 5."},
                 {"2000", "4", ""}};
    for (const auto& step : cases)
    {
        ui.m_plineEditInterval_Continuous->setText(QString::fromLatin1(step.interval));
        ui.m_plineEditCount->setText(QString::fromLatin1(step.count));
        QCOMPARE(ConfirmScheduleDialog(*f.dialog), QString::fromLatin1(step.refusal));
        // A refused OK leaves nothing in the page's record.
        QCOMPARE(f.set.IsDirty(), *step.refusal == '\0');
    }
    const tagDEZ_JPEG_CAPTURE_CFG result = f.Result();
    QCOMPARE(result.timingInterval, 2000u);
    QCOMPARE(int(result.eventCaptureCount), 4);
    QCOMPARE(result.size, uint32_t(sizeof(result)));

    // A kind that is off (interval 0, no switch) cannot be edited, so it is not checked either.
    record.timingInterval = 0;
    f.Open(record, &capability);
    QVERIFY(!f.Ui().m_plineEditInterval_Continuous->isEnabled());
    QVERIFY(f.Ui().m_plineEditInterval_Continuous->text().isEmpty());
    QCOMPARE(ConfirmScheduleDialog(*f.dialog), QString());
    QCOMPARE(f.Result().timingInterval, 0u);
}

// The capability document's interval unit is shown as the text it is, whatever it holds, less the
// control characters a device text never shows.
void CAdvancedScheduleDialogsTest::SnapshotUnitIsPlainText()
{
    tagSnapshotFixture f;
    Dizid::JpegCaptureAbility capability = SnapshotCapability({}, 500, 60000, {}, 1, 9);
    capability.SchedCapture.TimingCap.intervalUnit = DizidTest::kHostileDeviceText;
    capability.SchedCapture.EventCap.intervalUnit = DizidTest::kHostileDeviceText;
    f.Open(StoredSnapshotSettings(), &capability);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    const QString text =
        QString::fromLatin1(DizidTest::kHostileDeviceText).remove(QChar(1)).remove(QChar(0x1b));
    QCOMPARE(DizidTest::LabelsShowing(*f.dialog, text),
             (QStringList{"m_label_Continuous_ms", "m_plabel_Event_ms"}));
    QCOMPARE(DizidTest::LabelsTakingItForMarkup(*f.dialog, text), QStringList());
    QCOMPARE(f.Ui().m_label_Continuous_ms->text(), text);
}

void CAdvancedScheduleDialogsTest::SnapshotSizesWithoutCapability()
{
    tagSnapshotFixture f;
    // The device's answer gives the sizes of both lists; a hidden count is never checked.
    f.sizeAnswer = SnapshotSizeAnswer({{1, {{0, "CIF"}, {6, "UXGA"}}}});
    tagDEZ_JPEG_CAPTURE_CFG record = StoredSnapshotSettings();
    record.timingPictureSize = 6;
    f.Open(record, nullptr);
    QCOMPARE(f.sizeQueries, 1);
    QCOMPARE(ScheduleDialogItems(f.Ui().m_pTimeResolutionCmb), (QStringList{"CIF", "UXGA"}));
    QCOMPARE(ScheduleDialogItems(f.Ui().m_pEventResolutionCmb), (QStringList{"CIF", "UXGA"}));
    QCOMPARE(f.Ui().m_pTimeResolutionCmb->currentText(), QStringLiteral("UXGA"));
    QVERIFY(f.Ui().m_pCheckBoxContinuous->isHidden());
    // Stored event interval 0 selects nothing in list mode and stays 0.
    QCOMPARE(f.Ui().m_pEventIntervalCmb->currentIndex(), -1);
    QCOMPARE(ConfirmScheduleDialog(*f.dialog), QString());
    QCOMPARE(f.Result().eventInterval, 0u);
    QCOMPARE(f.Result().size, 1700u); // no event switch: size and count as they were

    // A refused query gives the fixed three sizes.
    f.sizeAnswer.reset();
    f.Open(record, nullptr);
    QCOMPARE(ScheduleDialogItems(f.Ui().m_pTimeResolutionCmb), (QStringList{"QCIF", "CIF", "4CIF"}));
    QCOMPARE(f.Ui().m_pTimeResolutionCmb->currentIndex(), -1); // 6 is not among them
    QCOMPARE(ConfirmScheduleDialog(*f.dialog), QString());
    QCOMPARE(int(f.Result().timingPictureSize), 6);

    // Without picture sizes offered both size rows hide and the stored codes stay; without
    // continuous settings its controls are disabled.
    f.Open(record, nullptr, false, false);
    QVERIFY(f.Ui().m_pTimeResolutionCmb->isHidden());
    QVERIFY(f.Ui().label->isHidden());
    QVERIFY(f.Ui().m_pEventResolutionCmb->isHidden());
    QVERIFY(!f.Ui().m_pTimeIntervalCmb->isEnabled());
    QCOMPARE(ConfirmScheduleDialog(*f.dialog), QString());
    const tagDEZ_JPEG_CAPTURE_CFG unchanged = f.Result();
    QVERIFY(std::memcmp(&record, &unchanged, sizeof(record)) == 0);
}

void CAdvancedScheduleDialogsTest::EnterAndEscapeKeepBothOpen()
{
    const auto record = OpenRecordDialogOn(194, StoredRecordSchedule(), true);
    tagSnapshotFixture f;
    f.Open(StoredSnapshotSettings(), nullptr);
    for (QDialog* dialog :
         {static_cast<QDialog*>(record->dialog.get()), static_cast<QDialog*>(f.dialog.get())})
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        {
            QTest::keyClick(dialog, key);
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->result(), 0);
        }
        dialog->hide();
    }
}
