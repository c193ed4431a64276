// Screenshots of the camera configuration page in the application style, on fake record calls
// (screenshots/cameraconfig/ in the build folder): the nine pages of a recorder's camera (the
// Display page with two privacy zones drawn on the preview), the Quality and Display pages of a
// device that offers every row; the image parameter dialog on three of its groups, the "Copy to"
// picker, the stream media server dialog and the PTZ panel "Test" opens.  Each picture is
// checked for what its form gives: the frame's fixed sizes, the page keys' icons and the mark on
// the shown page's key, the page's captions and its keys' sizes and places.
#include "AbilityLists.h"
#include "CcdCapability.h"
#include "PictureFixture.h"

#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/DialogDriver.h"
#include "support/OneLook.h"
#include "support/PageShot.h"
#include "support/ScreenshotCheck.h"
#include "support/TestDatabase.h"
#include "ui/cameraconfig/AdvancedRecordCfg.h"
#include "ui/cameraconfig/AdvancedResolutionCfg.h"
#include "ui/cameraconfig/AdvancedSnapshotCfg.h"
#include "ui/cameraconfig/CCDParam.h"
#include "ui/cameraconfig/CCDParamForm.h"
#include "ui/cameraconfig/StreamCfgCopy.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/RecordSet.h"
#include "ui/models/ModelManager.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/GroupComboBox.h"
#include "ui/widgets/views/combo/ScheduleComBoBox.h"
#include "ui/widgets/views/view/TableView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "support/QtTestMain.h"

using namespace DizidTest;

namespace
{

// A main stream of 4CIF at 2048 kbit/s, a CIF sub-stream.
DEZ_COMPRESSIONCFG_V30 ShownCompression()
{
    DEZ_COMPRESSIONCFG_V30 compression;
    std::memset(&compression, 0, sizeof(compression));
    compression.size = sizeof(compression);
    compression.main.resolution = 3;
    compression.main.videoBitrate = 23;
    compression.main.frameRate = 0;
    compression.main.iFrameInterval = 50;
    compression.sub.resolution = 1;
    compression.sub.videoBitrate = 15;
    compression.sub.iFrameInterval = 25;
    compression.event = compression.main;
    return compression;
}

// The texts a user reads on a page: its shown labels, check boxes and keys.
QStringList ShownTexts(const QWidget& page)
{
    QStringList texts;
    for (const QLabel* label : page.findChildren<QLabel*>())
    {
        if (label->isVisible())
            texts << label->text();
    }
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>())
    {
        if (button->isVisible())
            texts << button->text();
    }
    return texts;
}

void CheckCaptions(const QWidget& page, const QStringList& captions)
{
    const QStringList shown = ShownTexts(page);
    for (const QString& caption : captions)
        QVERIFY2(shown.contains(caption), qPrintable(page.objectName() + " lacks " + caption));
}

// The frame around every page: the left panel's width and background, the preview area, the
// shown page keys with their 50 x 50 pictures, and the mark on the current page's key alone.
void CheckFrame(DizidUiForMac::Ui_CStreamConfigClass& ui, const QToolButton* current)
{
    QCOMPARE(ui.frameLeft->width(), 355);
    QVERIFY(ui.frameLeft->styleSheet().contains(QStringLiteral("btnArea_Background.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/images/StreamConfig/Setting/btnArea_Background.png")));
    QCOMPARE(ui.m_pFrameView->size(), QSize(352, 288));
    const QToolButton* keys[] = {ui.btnPicture, ui.btnQuality,   ui.btnShedule, ui.btnOSD,       ui.btnMotion,
                                 ui.btnCover,   ui.btnVideoLoss, ui.btnPTZ,     ui.btnConnection};
    for (const QToolButton* key : keys)
    {
        QVERIFY2(key->isVisible(), qPrintable(key->objectName()));
        QCOMPARE(key->iconSize(), QSize(50, 50));
        QVERIFY2(!key->icon().pixmap(QSize(50, 50)).isNull(),
                 qPrintable(key->objectName() + " has no picture"));
        QVERIFY(key->width() >= 66 && key->height() >= 90);
        const bool marked = key->styleSheet().contains(QStringLiteral("btn_selected_background.png"));
        QVERIFY2(marked == (key == current), qPrintable(key->objectName()));
    }
    QVERIFY(QFile::exists(QStringLiteral(":/images/StreamConfig/Setting/btn_selected_background.png")));
}

// The chosen level of a rank key is the one drawn lit: its face differs from the other two.
void CheckRankShown(const CRankButton* rank)
{
    const QList<QPushButton*> levels = rank->findChildren<QPushButton*>();
    QCOMPARE(levels.size(), 3);
    std::vector<QRgb> faces;
    for (QPushButton* level : levels)
    {
        const QImage face = level->grab().toImage();
        faces.push_back(face.pixel(4, face.height() / 2));
    }
    const int chosen = int(rank->GetRank()) - 1;
    for (int other = 0; other < 3; ++other)
    {
        if (other != chosen)
            QVERIFY2(faces[size_t(other)] != faces[size_t(chosen)], qPrintable(rank->objectName()));
    }
}

// A key's fixed size, and the room between two neighbours of one row (the form's 6 pixels).
void CheckKey(const QWidget* key, const QSize& size)
{
    QVERIFY2(key->isVisible(), qPrintable(key->objectName()));
    QCOMPARE(key->size(), size);
}

void CheckGap(const QWidget* left, const QWidget* right)
{
    QVERIFY(left->isVisible() && right->isVisible());
    QCOMPARE(right->geometry().left() - left->geometry().right() - 1, 6);
}

// A schedule box: its drop-down holds the whole 18-pixel badge, and the template's name fits the
// field left of it.
void CheckScheduleBox(const CScheduleComBoBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.currentText = box->currentText();
    const QRect badge =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    QVERIFY2(badge.width() >= 18, qPrintable(box->objectName()));
    QVERIFY2(box->fontMetrics().horizontalAdvance(box->currentText()) <= field.width(),
             qPrintable(box->objectName() + ": " + box->currentText()));
    QVERIFY(field.right() < badge.left());
}

// A device that offers the whole Quality page: audio and talk, and an event stream.
const char* const s_szFullCapability =
    "<AudioVideoCompressInfo><AudioCompressInfo>"
    "<Audio><ChannelList><ChannelEntry><ChannelNumber>2</ChannelNumber>"
    "<AudioEncodeType><Range>1,2</Range></AudioEncodeType><AudioInType><Range>0,1</Range></AudioInType>"
    "</ChannelEntry></ChannelList></Audio>"
    "<VoiceTalk><ChannelList><ChannelEntry><ChannelNumber>2</ChannelNumber>"
    "<VoiceTalkEncodeType><Range>1,2</Range></VoiceTalkEncodeType>"
    "</ChannelEntry></ChannelList></VoiceTalk></AudioCompressInfo>"
    "<VideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber>2</ChannelNumber>"
    "<MainChannel><VideoResolutionList><VideoResolutionEntry><Index>27</Index><Name>1080P</Name>"
    "</VideoResolutionEntry><VideoResolutionEntry><Index>3</Index><Name>4CIF</Name></VideoResolutionEntry>"
    "</VideoResolutionList></MainChannel>"
    "<SubChannelList><SubChannelEntry><VideoResolutionList><VideoResolutionEntry><Index>1</Index>"
    "<Name>CIF</Name></VideoResolutionEntry></VideoResolutionList></SubChannelEntry></SubChannelList>"
    "<EventChannel><VideoResolutionList><VideoResolutionEntry><Index>3</Index><Name>4CIF</Name>"
    "</VideoResolutionEntry></VideoResolutionList></EventChannel>"
    "</ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";

// A camera's picture record that shows its name.
DEZ_PICCFG_V30 NamedPicture(const char* name)
{
    DEZ_PICCFG_V30 picture;
    std::memset(&picture, 0, sizeof(picture));
    picture.size = sizeof(picture);
    std::strncpy(picture.channelName, name, sizeof(picture.channelName));
    picture.showName = 1;
    return picture;
}

} // namespace

class CCameraConfigScreensTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void Pages();
    void FullDevicePages();
    void ImageParameterDialog();
    void CopyDialog();
    void MediaServerDialogAndPtzPanel();
    void EncodingAndRecordingDialogs();
    void cleanupTestCase();

private:
    void Save(QWidget& widget, const QString& name, bool configuration = true);
};

void CCameraConfigScreensTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
}

// The page reaches the model registry; its models go before the managers they observe, as at the
// application's shut-down.
void CCameraConfigScreensTest::cleanupTestCase()
{
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
}

// The page and its dialogs draw each thing as the other configuration dialogs do; the PTZ panel
// the page opens is the live view's own.
void CCameraConfigScreensTest::Save(QWidget& widget, const QString& name, bool configuration)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    DizidTest::SavePageShot(widget, name);
    const QStringList faults = configuration ? DizidTest::LookFaults(&widget) : QStringList();
    QVERIFY2(faults.isEmpty(), qPrintable(name + ": " + faults.join(" ; ")));
}

void CCameraConfigScreensTest::Pages()
{
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    tagPictureFixture f(194);
    f.clientRight = [](int) { return true; }; // an operator who may edit recording schedules
    DEZ_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    device.devType = 194;
    device.devCounts[DEZ_DEVCOUNT_ALARM_OUT] = 4;
    device.devCounts[DEZ_DEVCOUNT_ANALOG] = 4;
    f.fake.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    MakeNewEffectCamera(f.device);
    // The six elements a recorder's cameras report.
    Dizid::VideoInputEffect& effect = f.device.ability.VideoInputEffect;
    for (Dizid::MinMaxElement* element : {&effect.bright, &effect.contrast, &effect.saturation, &effect.hue})
    {
        element->supported = true;
        element->min = 0;
        element->max = 100;
    }
    DEZ_PICCFG_V30 picture = NamedPicture("Yard");
    picture.showTime = 1;
    picture.osdAttribute = 1;
    picture.privacyMaskEnabled = 1;
    const uint16_t zones[] = {40, 40, 160, 120, 400, 300, 200, 160};
    std::memcpy(picture.privacyMasks, zones, sizeof(zones));
    DEZ_MOTION_V30 motion;
    std::memset(&motion, 0, sizeof(motion));
    motion.enabled = 1;
    motion.sensitivity = 3;
    motion.linkageFlags = DEZ_LINK_AUDIO | DEZ_LINK_ALARMOUT;
    motion.alarmOutFlags[1] = 1;
    motion.recordChannelFlags[0] = 1;
    for (int row = 4; row < 12; ++row)
    {
        for (int column = 6; column < 16; ++column)
            motion.cellFlags[row * DEZ_MOTION_COLUMNS + column] = 1;
    }
    for (auto& day : motion.armSchedule)
        day[0].stopHour = 24;
    std::memcpy(picture.motion, &motion, sizeof(motion));
    DEZ_HIDEALARM_V30 cover;
    std::memset(&cover, 0, sizeof(cover));
    cover.sensitivity = 2;
    cover.areaX = 200;
    cover.areaY = 160;
    cover.areaWidth = 240;
    cover.areaHeight = 200;
    cover.linkageFlags = DEZ_LINK_CENTER;
    std::memcpy(picture.tampering, &cover, sizeof(cover));
    DEZ_VILOST_V30 loss;
    std::memset(&loss, 0, sizeof(loss));
    loss.enabled = 1;
    loss.linkageFlags = DEZ_LINK_MONITOR | DEZ_LINK_EMAIL;
    std::memcpy(picture.videoLoss, &loss, sizeof(loss));
    f.fake.Seed(DEZ_GET_PICCFG_V30, s_nPictureChannel, picture);
    DEZ_SHOWSTRING_V30 overlays;
    std::memset(&overlays, 0, sizeof(overlays));
    overlays.lines[0] = {1, 9, 40, 60, {'G', 'a', 't', 'e', ' ', 'e', 'a', 's', 't'}};
    f.fake.Seed(DEZ_GET_SHOWSTRING_V30, s_nPictureChannel, overlays);
    DEZ_DECODERCFG_V30 decoder;
    std::memset(&decoder, 0, sizeof(decoder));
    decoder.baudRate = 9;
    decoder.dataBits = 3;
    decoder.decoderAddress = 1;
    f.fake.Seed(DEZ_GET_DECODERCFG_V30, s_nPictureChannel, decoder);
    f.fake.Seed(DEZ_GET_COMPRESSCFG_V30, s_nPictureChannel, ShownCompression());
    DEZ_RECORD_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    record.recordEnabled = 1;
    for (DEZ_RECORD_DAY& day : record.days)
        day.allDay = 1;
    f.fake.Seed(DEZ_GET_RECORDCFG_V30, s_nPictureChannel, record);
    f.Open();
    // The selector names the camera whose values the page shows.
    QCOMPARE(f.Ui().m_pGroupStreamCmb->currentText(), QStringLiteral("Yard"));
    f.page->resize(1000, 640);
    f.page->OnPreviewStarted();
    Save(*f.page, QStringLiteral("picture"));
    // The host key stands inside the left panel, clear of its bottom border.
    {
        DizidUiForMac::Ui_CStreamConfigClass& form = f.Ui();
        const int keyBottom =
            form.m_pBtnDvrCfg->mapTo(form.frameLeft, QPoint(0, form.m_pBtnDvrCfg->height())).y();
        QVERIFY2(form.frameLeft->height() - keyBottom >= 6,
                 qPrintable(QString("%1 px below the host key").arg(form.frameLeft->height() - keyBottom)));
    }
    DizidUiForMac::Ui_CStreamConfigClass& ui = f.Ui();
    CheckFrame(ui, ui.btnPicture);
    CheckCaptions(*ui.pagePicture, {"Brightness:", "Contrast:", "Saturation:", "Hue:", "Sharpness:",
                                    "Noise Reduction:", "Advanced"});
    // The camera plays: every shown row offers its slider between its minus and plus keys.
    for (int row = 0; row < 6; ++row)
    {
        QVERIFY2(ui.m_pPictureLabels[row]->isVisible(), qPrintable(ui.m_pPictureLabels[row]->objectName()));
        const QWidget* minus = ui.m_pPictureDecrease[row];
        const QWidget* plus = ui.m_pPictureEnlarge[row];
        QVERIFY2(minus->isVisible() && plus->isVisible(), qPrintable(ui.m_pPictureLabels[row]->text()));
        QVERIFY(minus->geometry().right() < plus->geometry().left());
        // Its level shows beside the plus key and follows the slider.
        const QLabel* level = ui.pagePicture->findChild<QLabel*>(
            QStringList{"m_pBrightnessLevel", "m_pContrastLevel", "m_pSaturationLevel", "m_pHueLevel",
                        "m_pSharpnessLevel", "m_pNoiseLevel"}[row]);
        QVERIFY2(level != nullptr && level->isVisible(), qPrintable(ui.m_pPictureLabels[row]->text()));
        QVERIFY(level->geometry().left() > plus->geometry().right());
        const CSlider* slider = f.page->findChild<CSlider*>(
            QStringList{"m_pSlider_Brightness", "m_pSlider_Contrast", "m_pSlider_Saturation", "m_pSlider_Hue",
                        "m_pSlider_Sharpness", "m_pSlider_Noisa"}[row]);
        QCOMPARE(level->text(), QString::number(slider->value()));
    }
    ui.m_pSlider_Hue->setValue(ui.m_pSlider_Hue->value() == 3 ? 4 : 3);
    QCOMPARE(ui.pagePicture->findChild<QLabel*>("m_pHueLevel")->text(),
             QString::number(ui.m_pSlider_Hue->value()));
    for (const CSlider* slider : ui.pagePicture->findChildren<CSlider*>())
    {
        QVERIFY2(slider->isVisible() && slider->isEnabled(), qPrintable(slider->objectName()));
        QCOMPARE(slider->size(), QSize(160, 30));
    }
    CheckKey(ui.m_pBtnCCDParam, QSize(140, 24));

    f.Ui().btnOSD->click();
    // The privacy zones as the preview draws them over a picture.
    CStreamPreviewWnd* preview = f.page->PreviewWindow();
    preview->SetRegisterDrawFun(CStreamPreviewWnd::DrawPrivacy);
    QImage drawn(preview->DrawWidth(), preview->DrawHeight(), QImage::Format_RGB32);
    drawn.fill(QColor(40, 70, 90));
    {
        QPainter painter(&drawn);
        preview->DrawRectWithOpenGL(&painter);
    }
    QCOMPARE(DizidTest::PixelsOfColour(drawn, QColor(130, 130, 130), 0) > 1000, true);
    QVERIFY(drawn.save(QDir(DIZID_SCREENSHOT_DIR).filePath(QStringLiteral("display-privacy-zones.png"))));
    Save(*f.page, QStringLiteral("display"));
    CheckFrame(ui, ui.btnOSD);
    CheckCaptions(*ui.pageDisplay, {"Display Camera Name", "Camera Name:", "Display Date", "Date Format:",
                                    "Time Format:", "Display Week", "Enable Privacy Zones", "Copy to ..."});
    // Each OSD attribute shows whole in its box, not cut at the field's usual width.
    const int attributeShown = ui.m_pcomboBox_OSDAttrib->currentIndex();
    for (int choice = 0; choice < ui.m_pcomboBox_OSDAttrib->count(); ++choice)
    {
        ui.m_pcomboBox_OSDAttrib->setCurrentIndex(choice);
        const QStringList cuts = qDizid::CutTexts(ui.pageDisplay);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(" ; ")));
    }
    ui.m_pcomboBox_OSDAttrib->setCurrentIndex(attributeShown);
    CheckKey(ui.m_pbtnDisplaySave, QSize(90, 24));

    f.Ui().btnPTZ->click();
    Save(*f.page, QStringLiteral("ptz"));
    CheckFrame(ui, ui.btnPTZ);
    CheckCaptions(*ui.pagePTZ, {"Bits per Second:", "Data Bits:", "Stop Bits:", "Parity:", "Flow Control:",
                                "Protocol:", "PTZ address:", "Test"});
    CheckGap(ui.m_plineEdit_PTZ_Address, ui.m_pbtnPTZTest);
    CheckKey(ui.m_pbtnPTZSave, QSize(90, 24));
    f.Ui().btnConnection->click();
    Save(*f.page, QStringLiteral("connection"));
    CheckFrame(ui, ui.btnConnection);
    CheckCaptions(*ui.pageConnection,
                  {"Protocol:", "Camera Type:", "Use Stream Media Server", "Stream Media Server:"});
    CheckGap(ui.m_pSMSCBox, ui.m_pBtnSMSMgt);
    CheckKey(ui.m_pbtnConnectionCopy, QSize(120, 24));
    CheckKey(ui.m_pbtnConnectionSave, QSize(90, 24));

    f.Ui().btnMotion->click();
    preview->SetRegisterDrawFun(CStreamPreviewWnd::DrawMotion);
    drawn.fill(QColor(40, 70, 90));
    {
        QPainter painter(&drawn);
        preview->DrawRectWithOpenGL(&painter);
    }
    QVERIFY(drawn.save(QDir(DIZID_SCREENSHOT_DIR).filePath(QStringLiteral("motion-grid.png"))));
    Save(*f.page, QStringLiteral("motion"));
    CheckFrame(ui, ui.btnMotion);
    CheckCaptions(*ui.pageMotion, {"Enable Motion Detection", "Arm Schedule:", "Actions", "Trigger Recording",
                                   "Upload Picture To FTP"});
    f.Ui().btnCover->click();
    Save(*f.page, QStringLiteral("tampering"));
    CheckFrame(ui, ui.btnCover);
    CheckKey(ui.m_pbtnCoverSave, QSize(90, 24));
    f.Ui().btnVideoLoss->click();
    Save(*f.page, QStringLiteral("videoloss"));
    CheckFrame(ui, ui.btnVideoLoss);
    CheckCaptions(*ui.pageVideoLoss, {"Enable Video Loss Detection", "Arm Schedule:", "Actions"});
    // The three alarm pages close with Save in one place, under the end of their rule.
    for (const QWidget* save : {ui.m_pbtnMotionSave, ui.m_pbtnCoverSave, ui.m_pbtnVideoLossSave})
        QCOMPARE(save->x(), ui.m_pbtnVideoLossSave->x());
    QVERIFY(ui.m_pbtnVideoLossSave->geometry().right() <= ui.frame_16->geometry().right());
    // The schedule's name ends before the badge its box shows in place of an arrow.
    for (const CScheduleComBoBox* schedule :
         {ui.m_pcomboBox_MotionSchedule, ui.m_pcomboBox_CoverSchedule, ui.m_pcomboBox_VideoLossSchedule})
        CheckScheduleBox(schedule);
    f.Ui().btnQuality->click();
    Save(*f.page, QStringLiteral("quality"));
    CheckFrame(ui, ui.btnQuality);
    CheckCaptions(*ui.pageQuality, {"Video elements:", "Main Image Quality:", "Main Stream(Normal):",
                                    "Sub Image Quality:", "Sub Stream:", "Copy to ..."});
    CheckKey(ui.m_pRankBtnMain, QSize(160, 26));
    // A long resolution shows whole: its box takes the room beside it, measured in the font the
    // box is drawn in (another server's fonts or sizes must not cut its last letters).
    const struct
    {
        const char* family;
        int points;
        bool bold;
    } fonts[] = {{nullptr, 0, false},        {"Liberation Sans", 11, false}, {"Liberation Sans", 15, true},
                 {"DejaVu Sans", 12, false}, {"DejaVu Serif", 13, false},    {"Liberation Serif", 14, true}};
    const QFont pageFont = ui.pageQuality->font();
    for (const auto& drawn : fonts)
    {
        QFont font = pageFont;
        if (drawn.family != nullptr)
        {
            font = QFont(QString::fromLatin1(drawn.family), drawn.points);
            font.setBold(drawn.bold);
        }
        ui.pageQuality->setFont(font);
        for (QComboBox* stream : {static_cast<QComboBox*>(ui.m_pcomboBox_Mainstream),
                                  static_cast<QComboBox*>(ui.m_pcomboBox_Substream)})
        {
            // Only the box is looked at: the page does not hear of the choice.
            const QSignalBlocker quiet(stream);
            const int shown = stream->currentIndex();
            stream->addItem(QStringLiteral("HD1080p(1920*1080)"));
            stream->setCurrentIndex(stream->count() - 1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // Another face than the program's is reported as such: only the cuts count here.
            QStringList cuts = qDizid::CutTexts(ui.pageQuality);
            cuts.removeIf([](const QString& cut)
                          { return cut.contains(QLatin1String("not in the program's font")); });
            QVERIFY2(cuts.isEmpty(), qPrintable(QString::fromLatin1(drawn.family ? drawn.family : "program") +
                                                QStringLiteral(": ") + cuts.join(" ; ")));
            // The label keeps a pixel each side of the style's text field; the program's style sheet
            // draws it through the style it wraps, beside that style's arrow.
            QStyleOptionComboBox option;
            option.initFrom(stream);
            option.frame = stream->hasFrame();
            option.subControls = QStyle::SC_All;
            const auto field = [&](const QStyle* style) {
                return style
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, stream)
                    .width();
            };
            int room = field(stream->style());
            if (const auto* wrapped =
                    stream->style()->findChild<const QStyle*>(QString(), Qt::FindDirectChildrenOnly))
                room = std::min(room, field(wrapped));
            room -= 2;
            const int needed = QFontMetrics(stream->font()).horizontalAdvance(stream->currentText());
            QVERIFY2(needed <= room,
                     qPrintable(QStringLiteral("%1: needs %2, has %3")
                                    .arg(QString::fromLatin1(drawn.family ? drawn.family : "program"))
                                    .arg(needed)
                                    .arg(room)));
            stream->removeItem(stream->count() - 1);
            stream->setCurrentIndex(shown);
        }
    }
    ui.pageQuality->setFont(pageFont);
    f.Ui().btnShedule->click();
    Save(*f.page, QStringLiteral("schedule"));
    CheckFrame(ui, ui.btnShedule);
    CheckCaptions(*ui.pageSchedule, {"Record", "Use DVR", "Record schedule:", "Use NVR", "NVR Management"});
    // Recording on the device is offered to the operator who may edit schedules, with its keys.
    QVERIFY(ui.m_pcheckBox_DVR->isChecked() && ui.m_pcheckBox_DVR->isEnabled());
    // The boxes stand in the column beside the widest of the labels' column: the schedule labels,
    // widened past the Advanced key so that their whole text shows in the program font.
    CheckGap(ui.label_98, ui.m_pcomboBox_RecordSchedule);
    CheckGap(ui.m_pSnapshotScheLabel, ui.m_pSnapshotScheCmb);
    QVERIFY(ui.m_pBtnAdvanced->width() < ui.label_98->width());
    QVERIFY(ui.m_pBtnAdvanced->isEnabled());
    bool photographed = false;
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<CBaseDialog>(
            [this, &photographed](CBaseDialog* dialog)
            {
                Save(*dialog, QStringLiteral("nvr-management"));
                photographed = true;
                dialog->reject();
            });
        f.Ui().m_pBtnNVRMgt->click();
        QVERIFY(answer.Answered());
    }
    QVERIFY(photographed);
}

// A device that offers every row of the Quality and Display pages: the camera information and
// its interface, the event stream, the audio rows and the OSD font size; the rank keys mark the
// stored levels.
void CCameraConfigScreensTest::FullDevicePages()
{
    const DizidTest::CTestDatabase templates;
    tagPictureFixture f(205);
    f.clientRight = [](int) { return true; };
    f.compressCapability = [](int, int, Dizid::AudioVideoCompressInfo& capability)
    {
        capability = Dizid::AudioVideoCompressInfo(s_szFullCapability);
        return true;
    };
    DEZ_COMPRESSIONCFG_V30 compression = ShownCompression();
    compression.main.picQuality = 0;  // High
    compression.sub.picQuality = 2;   // Middle
    compression.sub.bitrateType = 1;  // a constant rate: the level is shown but not offered
    compression.event.picQuality = 5; // Low
    compression.main.audioEncType = 1;
    compression.event.streamType = DEZ_EVENT_PARAMS_ENABLED;
    f.fake.Seed(DEZ_GET_COMPRESSCFG_V30, s_nPictureChannel, compression);
    tagDEZ_ACCESS_CAMERA_INFO access;
    std::memset(&access, 0, sizeof(access));
    access.size = sizeof(access);
    std::strncpy(access.cameraInfo, "CVBS 960H", sizeof(access.cameraInfo) - 1);
    access.interfaceType = 1;
    f.fake.Seed(DEZ_GET_ACCESS_CAMERA_INFO, s_nPictureChannel, access);
    tagDEZ_COMPRESSION_AUDIO talk{};
    talk.audioEncoding = 2; // G711_A
    f.fake.Seed(DEZ_GET_COMPRESSCFG_AUD, s_nPictureChannel, talk);
    DEZ_PICCFG_V30 picture = NamedPicture("Lobby");
    picture.osdAttribute = 1;
    picture.osdFontSize = 1;
    f.fake.Seed(DEZ_GET_PICCFG_V30, s_nPictureChannel, picture);
    f.Open();
    f.page->resize(1000, 760);
    DizidUiForMac::Ui_CStreamConfigClass& ui = f.Ui();

    ui.btnQuality->click();
    Save(*f.page, QStringLiteral("quality-full"));
    CheckFrame(ui, ui.btnQuality);
    CheckCaptions(*ui.pageQuality, {"Video elements:", "Camera Information:", "CVBS 960H", "Interface Type:",
                                    "Main Image Quality:", "Event Image Quality:", "Main Stream(Event):",
                                    "Audio elements:", "Audio Encode Type:", "Audio Input Type:"});
    // A device of the family whose event parameters are always in force offers no box for them.
    QVERIFY(ui.m_pEventCheckBox->isHidden() && ui.m_pRankBtnEvent->isEnabled());
    QCOMPARE(ui.m_pcomboBox_AudioEncType->currentText(), QStringLiteral("G711_A"));
    QCOMPARE(ui.m_pRankBtnMain->GetRank(), 3u);
    QCOMPARE(ui.m_pRankBtnSub->GetRank(), 2u);
    QCOMPARE(ui.m_pRankBtnEvent->GetRank(), 1u);
    QVERIFY(!ui.m_pRankBtnSub->isEnabled());
    for (const CRankButton* rank : {ui.m_pRankBtnMain, ui.m_pRankBtnSub, ui.m_pRankBtnEvent})
    {
        CheckKey(rank, QSize(160, 26));
        CheckRankShown(rank);
    }
    CheckKey(ui.m_pbtnQalitySave, QSize(90, 24));

    ui.btnOSD->click();
    Save(*f.page, QStringLiteral("display-full"));
    CheckFrame(ui, ui.btnOSD);
    CheckCaptions(*ui.pageDisplay, {"OSD Attribute", "OSD Font Size:"});
    // On a window taller than the page the rows keep the form's spacing; the room goes below.
    QCOMPARE(ui.m_ptableWidgetString->y() - ui.label_34->geometry().bottom() - 1, 8);
    QCOMPARE(ui.label_34->y() - ui.m_pcheckBox_Tampering->geometry().bottom() - 1, 8);
    QCOMPARE(ui.m_pComboOSDFontSize->currentData().toInt(), 1);

    // A camera outside that family: the box switches the event stream's rows on and off.
    tagPictureFixture camera(31);
    camera.compressCapability = f.compressCapability;
    camera.fake.Seed(DEZ_GET_COMPRESSCFG_V30, s_nPictureChannel, compression);
    // Its talk encoding is one of those its capability offers, as on a device.
    camera.fake.Seed(DEZ_GET_COMPRESSCFG_AUD, s_nPictureChannel, talk);
    camera.Open();
    camera.page->resize(1000, 700);
    camera.Ui().btnQuality->click();
    Save(*camera.page, QStringLiteral("quality-event"));
    CheckCaptions(*camera.Ui().pageQuality, {"Enable event param", "Event Image Quality:"});
    QVERIFY(camera.Ui().m_pEventCheckBox->isChecked() && camera.Ui().m_pRankBtnEvent->isEnabled());
    QCOMPARE(camera.Ui().m_pcomboBox_AudioEncType->currentText(), QStringLiteral("G711_A"));
}

// The advanced encoding, record and snapshot dialogs over stored values.
void CCameraConfigScreensTest::EncodingAndRecordingDialogs()
{
    auto ability = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    std::memset(ability.get(), 0, sizeof(*ability));
    AddAbilityList(*ability, DEZ_ABILITY_LIST_FRAME_RATES, {{"Full Frame", 0}, {"16", 12}, {"8", 9}});
    const Dizid::AudioVideoCompressInfo capability;
    AdvancedResolutionCfg encoding(nullptr, true);
    encoding.m_userId = 4;
    encoding.m_channel = 1;
    CRecordSet qualityRecords;
    CRecordRef<DEZ_COMPRESSIONCFG_V30> compression =
        qualityRecords.Add<DEZ_COMPRESSIONCFG_V30>({1, 2, 0, "Quality"});
    compression.Working() = ShownCompression();
    encoding.Bind(compression);
    encoding.m_pCompressionAbility = ability.get();
    encoding.m_deviceType = 194;
    encoding.m_pAVCompressInfo = &capability;
    encoding.m_abilityQuery = [](int, const void*, unsigned, void*, unsigned) { return false; };
    encoding.SetTitle(QStringLiteral("Advanced Settings"));
    encoding.ShowCompressionInfo();
    Save(encoding, QStringLiteral("advanced-encoding"));

    CRecordSet scheduleRecords;
    CRecordRef<DEZ_RECORD_V30> schedule = scheduleRecords.Add<DEZ_RECORD_V30>({1, 2, 0, "Record Schedule"});
    CRecordRef<tagDEZ_STREAM_CABAC> cabac = scheduleRecords.Add<tagDEZ_STREAM_CABAC>({3, 4, 0, "CABAC"});
    schedule.Working().preRecordCode = 2;
    schedule.Working().postRecordCode = 3;
    schedule.Working().expiryDays = 30;
    schedule.Working().redundantRecord = 1;
    AdvancedRecordCfg recording(nullptr);
    recording.SetTitle(QStringLiteral("Advanced Settings"));
    recording.m_deviceType = 194;
    recording.Bind(schedule, cabac);
    recording.ShowAdvancedInfo(true);
    Save(recording, QStringLiteral("advanced-record"));

    Dizid::JpegCaptureAbility snapshots;
    snapshots.supported = true;
    Dizid::SchedCapture& sched = snapshots.SchedCapture;
    sched.supported = true;
    sched.TimingCap.supported = true;
    for (const auto& size : {std::make_pair("CIF", 0), std::make_pair("4CIF", 2), std::make_pair("1080P", 9)})
    {
        Dizid::ResolutionEntry entry;
        entry.supported = true;
        entry.resolutionName = size.first;
        entry.index = size.second;
        sched.TimingCap.ResolutionEntry.push_back(entry);
        sched.EventCap.ResolutionEntry.push_back(entry);
    }
    sched.TimingCap.interval.range.SetValue({0, 1, 2, 3, 4, 5});
    sched.EventCap.interval.minMax.SetValue(1000, 60000);
    sched.EventCap.intervalUnit = "ms";
    sched.EventCap.capTimes.SetValue(1, 5);
    CRecordSet snapshotRecords;
    CRecordRef<tagDEZ_JPEG_CAPTURE_CFG> stored =
        snapshotRecords.Add<tagDEZ_JPEG_CAPTURE_CFG>({1, 2, 0, "Snapshot Settings"});
    tagDEZ_JPEG_CAPTURE_CFG& jpeg = stored.Working();
    jpeg.timingPictureSize = 2;
    jpeg.timingInterval = 2;
    jpeg.eventPictureSize = 9;
    jpeg.eventInterval = 2000;
    jpeg.eventCaptureCount = 3;
    AdvancedSnapshotCfg snapshot(nullptr);
    snapshot.SetTitle(QStringLiteral("Advanced Settings"));
    snapshot.SetSnapshotParam(4, 1, stored, &snapshots, true, true);
    Save(snapshot, QStringLiteral("advanced-snapshot"));
}

void CCameraConfigScreensTest::ImageParameterDialog()
{
    // As the user sees it: opened by the Picture page's "Advanced" key, in its titled frame.
    tagDEZ_CAMERAPARAM_FIELDS record = StoredRecord();
    record.exposureTime = 33333; // a custom time: the edit shows beside the list
    tagPictureFixture f(194);
    f.device.cameraAbility = CcdCapability(EveryGroup());
    f.device.cameraParams = CameraParamRecord(record);
    f.Open();
    f.page->resize(1000, 640);
    f.page->show();
    const std::pair<int, const char*> groups[] = {{CCDParam::RowVideo, "ccd-video"},
                                                  {CCDParam::RowExposure, "ccd-exposure"},
                                                  {CCDParam::RowOther, "ccd-other"}};
    int photographed = 0;
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<CBaseDialog>(
            [this, &groups, &photographed](CBaseDialog* frame)
            {
                auto* dialog = frame->findChild<CCDParam*>();
                if (dialog != nullptr)
                    for (const auto& group : groups)
                    {
                        dialog->Form().m_pListWidget->setCurrentRow(group.first);
                        Save(*frame, QString::fromLatin1(group.second));
                        photographed += !QTest::currentTestFailed();
                    }
                frame->reject();
            });
        f.Ui().m_pBtnCCDParam->click();
        QVERIFY(answer.Answered());
    }
    QCOMPARE(photographed, int(std::size(groups)));
}

void CCameraConfigScreensTest::CopyDialog()
{
    CStreamCfgCopy copy(
        nullptr,
        {{1, QStringLiteral("Yard")}, {2, QStringLiteral("Gate east")}, {3, QStringLiteral("Lobby")}}, {2});
    QCOMPARE(copy.Chosen(), std::vector<int>{2});
    Save(copy, QStringLiteral("copy"));
    // The picker's form: the caption over the table, the "All" header, the frame's keys.
    QCOMPARE(copy.size(), QSize(402, 412));
    CheckCaptions(copy, {"Copy to:"});
    QVERIFY(copy.Caption()->geometry().bottom() < copy.Table()->geometry().top());
    QVERIFY(copy.Table()->width() >= 366 && copy.Table()->height() >= 280);
    QCOMPARE(copy.Table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("All"));
    for (const char* key : {"m_pConfirmBtn", "m_pCancelBtn"})
    {
        const auto* button = copy.findChild<QPushButton*>(QString::fromLatin1(key));
        QVERIFY2(button != nullptr && button->isVisible(), key);
    }
}

void CCameraConfigScreensTest::MediaServerDialogAndPtzPanel()
{
    // The server management right: the super user logged in.
    DizidTest::CTestDatabase database;
    Dizid::CUserMgr* users = Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    users->InitUserMgr();
    QVERIFY(users->RegisterSuperAdmin("root", "rootpw") != nullptr);
    QVERIFY(users->Login("root", "rootpw"));
    tagPictureFixture f(194);
    f.Open();
    f.page->resize(1000, 640);
    f.page->show();
    f.Ui().btnConnection->click();
    // The dialog runs modally: photographed once it shows, then closed.
    bool photographed = false;
    QTimer poll;
    QElapsedTimer age;
    age.start();
    connect(&poll, &QTimer::timeout,
            [&]
            {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal == nullptr || !modal->isVisible())
                {
                    if (age.elapsed() > 10000)
                        poll.stop();
                    return;
                }
                poll.stop();
                Save(*modal, QStringLiteral("media-servers"));
                photographed = true;
                modal->close();
            });
    poll.start(20);
    f.Ui().m_pBtnSMSMgt->click();
    QVERIFY(photographed);

    f.Ui().btnPTZ->click();
    f.Ui().m_pbtnPTZTest->click();
    CPTZControlWnd* panel = f.page->PtzPanel();
    QVERIFY(panel->isVisible());
    Save(*panel, QStringLiteral("ptz-panel"), false);
    panel->ClosePtzWnd();
    users->UninitUserMgr();
}

DIZID_QTEST_MAIN(CCameraConfigScreensTest)
#include "CameraConfigScreensTest.moc"
