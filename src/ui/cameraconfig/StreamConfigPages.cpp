// The Picture, Display, PTZ and Connection pages of the camera configuration page: their value
// lists, their fields, their loading and their "Save".
#include "ui/cameraconfig/StreamConfig.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"

#include "ui/cameraconfig/PanelPlacement.h"
#include "ui/cameraconfig/PictureState.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/Fields.h"
#include "ui/configkit/PageLook.h"
#include "ui/devices/SMSManage.h"
#include "ui/devices/SMSModel.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"
#include "ui/widgets/views/combo/ChoiceWidth.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/FilterViewContainer.h"
#include "ui/widgets/views/combo/GroupComboBox.h"
#include "ui/widgets/views/input/IntValidator.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

using namespace qDizid::CameraConfig;
namespace Kit = qDizid::ConfigKit;

namespace
{

const int s_nServerKeyRole = 33; // the stream media server model's key of a row
const int s_nOverlayBytes = 44;
// The PTZ panel opens beside the 352-pixel preview.
const int s_nPtzPanelWidth = 205;
const int s_nPtzPanelHeight = 390;
const int s_nPtzPanelOffset = 354;

enum OpLogCode
{
    OpLogOsd = 602,
    OpLogTextDisplay = 603,
    OpLogPrivacy = 604,
    OpLogPtz = 608,
    OpLogConnection = 609,
};

void Fill(QComboBox* combo, const std::vector<std::pair<QString, int>>& items)
{
    combo->clear();
    for (const auto& item : items)
        combo->addItem(item.first, item.second);
}

// Device text of a fixed field, read within the field (no terminator needed).
QString DeviceText(const char* bytes, size_t size)
{
    return qDizid::DeviceText::Read(bytes, size);
}

// An overlay text into its field, whole within maxBytes, the rest zero; its length in bytes.  One
// that does not fit (the table's check refuses it) leaves the field as it was.
size_t StoreDeviceText(const QString& text, char* field, size_t size, size_t maxBytes)
{
    qDizid::DeviceText::WriteTo(text, field, size, maxBytes, qDizid::DeviceText::Codec());
    return strnlen(field, size);
}

} // namespace

void CStreamConfig::InitialControls()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    for (QToolButton* button :
         {ui.btnPicture, ui.btnQuality, ui.btnShedule, ui.btnOSD, ui.btnMotion, ui.btnCover, ui.btnVideoLoss,
          ui.btnPTZ, ui.btnConnection, ui.btnPrivacy, ui.btnHostDevice})
        button->setToolTip(button->text());
    for (QWidget* tool :
         {static_cast<QWidget*>(ui.m_plabel_Sensitivity), static_cast<QWidget*>(ui.m_pSlider_Sensitivity),
          static_cast<QWidget*>(ui.m_pbtnWhole), static_cast<QWidget*>(ui.m_pbtnDelete),
          static_cast<QWidget*>(ui.m_pbtnDeleteAll), static_cast<QWidget*>(ui.m_pcomboBox_DrawMode)})
        tool->hide();
    Fill(ui.m_pcomboBox_DrawMode, {{tr("Draw Privacy Zone"), 0}, {tr("Draw OSD/Name/Text"), 1}});
}

void CStreamConfig::InitDisplayPage()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    for (QWidget* date :
         {static_cast<QWidget*>(ui.label_18), static_cast<QWidget*>(ui.label_32),
          static_cast<QWidget*>(ui.m_pcheckBox_DisplayWeek), static_cast<QWidget*>(ui.m_pcomboBox_DateFormat),
          static_cast<QWidget*>(ui.m_pcomboBox_TimeFormat)})
        date->setEnabled(false);
    FillDateFormats(DateFormatCodes(m_nLanguage));
    Fill(ui.m_pcomboBox_TimeFormat, {{tr("24 hour"), 0}, {tr("12 hour"), 1}});
    Fill(ui.m_pComboOSDFontSize, {{tr("small"), 0}, {tr("middle"), 1}, {tr("large"), 2}});
    Fill(ui.m_pcomboBox_OSDAttrib, {{tr("Transparent,Flash"), 1},
                                    {tr("Transparent,not Flash"), 2},
                                    {tr("Flash,not Transparent"), 3},
                                    {tr("not Transparent, not Flash"), 4}});
    for (int i = 0; i < ui.m_pcomboBox_OSDAttrib->count(); ++i)
        ui.m_pcomboBox_OSDAttrib->setItemData(i, ui.m_pcomboBox_OSDAttrib->itemText(i), Qt::ToolTipRole);
    // Its choices are longer than a field: the box takes the free room beside it to show each whole.
    QComboBox* attribute = ui.m_pcomboBox_OSDAttrib;
    attribute->setFixedWidth(std::max(attribute->width(), qDizid::WholeChoiceWidth(*attribute)));
    ui.m_plabelOSDFontSize->hide();
    ui.m_pComboOSDFontSize->hide();
    qDizid::ConfigKit::ShowDescription(ui.m_pDisplayInfoLabel,
                                       tr("Configure display parameters, including OSD, privacy mask, etc."),
                                       QString());
    BindDisplayFields();
    connect(ui.m_pbtnDisplaySave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveDisplay);
    connect(ui.m_pcheckBox_DisplayDate, &QCheckBox::stateChanged, this, &CStreamConfig::SetDateState);
    connect(ui.m_pcheckBox_Tampering, &QCheckBox::toggled, this, &CStreamConfig::OnPrivacyZonesSwitched);
    connect(ui.m_pbtnDisplayCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
}

void CStreamConfig::InitPtzPage()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const char* rates[] = {"50",   "75",   "110",   "150",   "300",   "600",   "1200",  "2400",
                           "4800", "9600", "19200", "38400", "57600", "76800", "115.2K"};
    ui.m_pcomboBox_PTZ_bps->clear();
    for (int i = 0; i < int(std::size(rates)); ++i)
        ui.m_pcomboBox_PTZ_bps->addItem(QString::fromLatin1(rates[i]), i);
    Fill(ui.m_pcomboBox_PTZ_Databits, {{QStringLiteral("5"), 0},
                                       {QStringLiteral("6"), 1},
                                       {QStringLiteral("7"), 2},
                                       {QStringLiteral("8"), 3}});
    Fill(ui.m_pcomboBox_PTZ_Stopbits, {{QStringLiteral("1"), 0}, {QStringLiteral("2"), 1}});
    Fill(ui.m_pcomboBox_PTZ_Parity, {{tr("None"), 0}, {tr("Odd"), 1}, {tr("Even"), 2}});
    Fill(ui.m_pcomboBox_PTZ_Flowcontrol, {{tr("None"), 0}, {tr("Software"), 1}, {tr("Hardware"), 2}});
    // Three digits may be typed: an address above 255 is refused with the range at Save, not cut.
    ui.m_plineEdit_PTZ_Address->setValidator(new CIntValidator(0, 999, ui.m_plineEdit_PTZ_Address));
    ui.m_plineEdit_PTZ_Address->setToolTip(tr("PTZ address ranges from 0 to 255."));
    qDizid::ConfigKit::ShowDescription(
        ui.m_pPtzInfoLabel, tr("Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.)."),
        QString());
    BindPtzFields();
    connect(ui.m_pbtnPTZSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSavePTZ);
    connect(ui.m_pbtnPTZTest, &QPushButton::clicked, this, &CStreamConfig::OnBtnPTZTestClick);
    connect(ui.m_pbtnPTZCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
}

void CStreamConfig::InitConnectionPage()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    FillProtocolList(DeviceType());
    Fill(ui.m_pcomboBox_Connection_Stream, {{tr("Main Stream"), 0}, {tr("Sub Stream"), 1}});
    qDizid::ConfigKit::ShowDescription(
        ui.m_pConnectInfoLabel, tr("Configure connection parameters "),
        tr("(e.g., protocol, stream type, enable/disable stream media server, etc.)."));
    // The shared server list is made on first use: this page may be the first to ask.
    if (QAbstractItemModel* servers = CSMSManage::SharedModel())
        ui.m_pSMSCBox->setModel(servers);
    BindConnectionFields();
    connect(ui.m_pbtnConnectionSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveConnection);
    connect(ui.m_pBtnSMSMgt, &QPushButton::clicked, this, &CStreamConfig::OnBtnSMSMgtClick);
    connect(ui.m_pbtnConnectionCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
    ApplyConnectionGate();
}

// What the camera's gate allows on the Connection page; nothing while the page is not built.
void CStreamConfig::ApplyConnectionGate()
{
    if (m_pUi->pageConnection == nullptr)
        return;
    m_pUi->m_pcomboBox_Connection_Stream->setEnabled(m_gate.streamTypeEnabled);
    for (QWidget* server :
         {static_cast<QWidget*>(m_pUi->m_pcheckBox_Connection_UseSMS),
          static_cast<QWidget*>(m_pUi->m_pSMSCBox), static_cast<QWidget*>(m_pUi->m_pBtnSMSMgt)})
        server->setEnabled(m_gate.serverEnabled);
}

void CStreamConfig::FillProtocolList(int deviceType)
{
    const QString names[] = {tr("TCP"), tr("UDP"), tr("MCAST"), tr("RTP")};
    QComboBox* list = m_pUi->m_pcomboBox_Connection_Protocal;
    const QSignalBlocker quiet(list);
    list->clear();
    for (int code : ProtocolCodes(deviceType))
        list->addItem(names[code], code);
}

void CStreamConfig::SetDateState()
{
    const bool shown = m_pUi->m_pcheckBox_DisplayDate->isChecked();
    for (QWidget* date : {static_cast<QWidget*>(m_pUi->label_18), static_cast<QWidget*>(m_pUi->label_32),
                          static_cast<QWidget*>(m_pUi->m_pcheckBox_DisplayWeek),
                          static_cast<QWidget*>(m_pUi->m_pcomboBox_DateFormat),
                          static_cast<QWidget*>(m_pUi->m_pcomboBox_TimeFormat)})
        date->setEnabled(shown);
}

// ---- Display ----------------------------------------------------------------------------

void CStreamConfig::BindDisplayFields()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const CRecordRef<DEZ_PICCFG_V30> picture = m_picture;
    const CRecordRef<DEZ_SHOWSTRING_V30> overlays = m_showString;
    QLineEdit* name = ui.m_lineEdit_CameraName;
    // In the device codec, refused at the field when the codec cannot hold it or it passes the
    // field's bytes.  A name left as shown keeps its bytes, so what the device keeps behind the
    // name's end goes back as it came.
    QCheckBox* shown = ui.m_pcheckBox_DisplayName;
    tagField nameField =
        Kit::TrimmedDeviceTextRow(name, picture, &DEZ_PICCFG_V30::channelName, tr("Camera Name"),
                                  [shown](const QString& stored)
                                  {
                                      return shown->isChecked() && stored.isEmpty()
                                                 ? tr("Camera name cannot be empty while it is "
                                                      "displayed.")
                                                 : QString();
                                  });
    nameField.store = [=, store = nameField.store]
    {
        char kept[sizeof(DEZ_PICCFG_V30::channelName)];
        std::memcpy(kept, picture.Working().channelName, sizeof(kept));
        store();
        if (name->text() == qDizid::DeviceText::Read(kept))
            std::memcpy(picture.Working().channelName, kept, sizeof(kept));
    };
    QTableWidget* table = ui.m_ptableWidgetString;
    auto loadTable = [=]
    {
        for (int row = 0; row < table->rowCount(); ++row)
        {
            const DEZ_SHOWSTRINGINFO& line = overlays.Working().lines[row];
            auto* item = new QTableWidgetItem(DeviceText(line.text, sizeof(line.text)));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable |
                           Qt::ItemIsEnabled);
            item->setCheckState(line.show != 0 ? Qt::Checked : Qt::Unchecked);
            table->setItem(row, 0, item);
        }
    };
    // A row the user left alone keeps its entry byte for byte (its position included); an
    // emptied row moves its overlay to the origin.
    auto storeTable = [=]
    {
        for (int row = 0; row < table->rowCount(); ++row)
        {
            const QTableWidgetItem* item = table->item(row, 0);
            if (item == nullptr)
                continue;
            DEZ_SHOWSTRINGINFO& line = overlays.Working().lines[row];
            // A box left as loaded keeps the device's code (any non-zero shows checked).
            const uint16_t loadedShow = overlays.Loaded().lines[row].show;
            const bool checked = item->checkState() == Qt::Checked;
            const uint16_t show = checked == (loadedShow != 0) ? loadedShow : uint16_t(checked ? 1 : 0);
            if (item->text() != DeviceText(line.text, sizeof(line.text)))
            {
                line.length =
                    uint16_t(StoreDeviceText(item->text(), line.text, sizeof(line.text), s_nOverlayBytes));
                if (line.length == 0 && overlays.Loaded().lines[row].length != 0)
                    line.x = line.y = 0;
            }
            line.show = show;
        }
    };
    // A text the device cannot keep whole is refused at the table, never cut.
    auto checkTable = [=]() -> QString
    {
        for (int row = 0; row < table->rowCount(); ++row)
        {
            const QTableWidgetItem* item = table->item(row, 0);
            if (item == nullptr || item->text() == DeviceText(overlays.Working().lines[row].text,
                                                              sizeof(overlays.Working().lines[row].text)))
                continue;
            const QString refusal = qDizid::DeviceText::Encode(item->text(), s_nOverlayBytes).refusal;
            if (!refusal.isEmpty())
                return tr("Text display %1: ").arg(row + 1) + refusal;
        }
        return QString();
    };
    tagField tableField{table,      tr("Text display"), loadTable,
                        storeTable, checkTable,         Kit::WatchSignal(table, &QTableWidget::itemChanged)};
    ui.pageDisplay->AddRecord(m_picture.Copy());
    ui.pageDisplay->AddRecord(m_showString.Copy());
    ui.pageDisplay->Fields()
        .Add(Kit::Check(ui.m_pcheckBox_DisplayName, picture, &DEZ_PICCFG_V30::showName,
                        tr("Display Camera Name")))
        .Add(nameField)
        .Add(Kit::Check(ui.m_pcheckBox_DisplayDate, picture, &DEZ_PICCFG_V30::showTime, tr("Display Date")))
        .Add(Kit::DataCombo(ui.m_pcomboBox_DateFormat, picture, &DEZ_PICCFG_V30::dateFormat,
                            tr("Date Format")))
        .Add(Kit::Combo(ui.m_pcomboBox_TimeFormat, picture, &DEZ_PICCFG_V30::timeFormat, {0, 1},
                        tr("Time Format")))
        .Add(
            Kit::Check(ui.m_pcheckBox_DisplayWeek, picture, &DEZ_PICCFG_V30::showWeekDay, tr("Display Week")))
        .Add(Kit::Combo(ui.m_pcomboBox_OSDAttrib, picture, &DEZ_PICCFG_V30::osdAttribute, {1, 2, 3, 4},
                        tr("OSD Attribute")))
        .Add(Kit::Combo(ui.m_pComboOSDFontSize, picture, &DEZ_PICCFG_V30::osdFontSize, {0, 1, 2},
                        tr("OSD Font Size")))
        .Add(Kit::Check(ui.m_pcheckBox_Tampering, picture, &DEZ_PICCFG_V30::privacyMaskEnabled,
                        tr("Enable Privacy Zones")))
        .Add(tableField)
        .Add(DisplayPreviewField());
    FollowDisplayEdits();
}

void CStreamConfig::LoadDisplayPage()
{
    // The date formats come with the camera's picture capability, read with the Picture page.
    if (!m_pPicture->abilityRead && m_nUserId >= 0)
    {
        const auto ask = m_pPicture->device.videoPicAbility;
        const int user = CurrentUserId();
        const int channel = m_nChannel;
        Dizid::VideoPicAbility ability;
        m_pRunner->Run(tr("Loading..."),
                       [&](const tagBatchControl&)
                       {
                           unsigned int error = 0;
                           ask(user, channel, ability, error);
                       });
        m_pPicture->ability = ability;
        m_pPicture->abilityRead = true;
    }
    NoteReadFailures(PageDisplay, LoadRecords(m_displaySet));
    ShowDisplayPage();
}

void CStreamConfig::FillDateFormats(const std::vector<int>& codes)
{
    const QString texts[] = {tr("YYYY-MM-DD"), tr("MM-DD-YYYY"), tr("YYYY MM DD"),
                             tr("MM DD YYYY"), tr("DD-MM-YYYY"), tr("DD MM YYYY")};
    QComboBox* list = m_pUi->m_pcomboBox_DateFormat;
    const QSignalBlocker quiet(list);
    list->clear();
    for (int code : codes)
    {
        if (code >= 0 && code < int(std::size(texts)))
            list->addItem(texts[code], code);
    }
}

void CStreamConfig::ShowDisplayPage()
{
    // The formats the camera lists, in its order; without them the language's list.
    const Dizid::OptElement& formats = m_pPicture->ability.OSD.OSDType;
    std::vector<int> codes;
    for (const std::string& code : formats.opt)
        codes.push_back(QString::fromStdString(code).toInt());
    FillDateFormats(m_pPicture->ability.supported && formats.supported ? codes
                                                                       : DateFormatCodes(m_nLanguage));
    const int type = DeviceType();
    const Dizid::CDeviceAbilityMgr& abilities = *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
    const bool fontSize = abilities.IsSupportSetOSDSize(type);
    m_pUi->m_plabelOSDFontSize->setVisible(fontSize);
    m_pUi->m_pComboOSDFontSize->setVisible(fontSize);
    const bool privacy = abilities.IsSupportMASK(type);
    m_pUi->m_pcheckBox_Tampering->setVisible(privacy);
    if (!privacy)
        m_pUi->m_pcomboBox_DrawMode->setCurrentIndex(m_pUi->m_pcomboBox_DrawMode->findData(1));
    m_pUi->m_pcomboBox_DrawMode->setEnabled(privacy);
    m_pUi->pageDisplay->Fields().Load();
    // Overlays that could not be read are neither shown for editing nor written.
    m_pUi->m_ptableWidgetString->setEnabled(m_showString.Copy().CanWrite());
    SetDateState();
}

// The detection pages write their blocks of the same picture record: the record is read again
// and only the Display page's fields go into it, so a Motion save (or another client's) stays.
RecordWrite CStreamConfig::DisplayWriter() const
{
    const RecordRead read = Reader();
    const RecordWrite device = Writer();
    return [read, device](const tagRecordKey& key, const void* bytes, size_t size)
    {
        if (key.setCommand != DEZ_SET_PICCFG_V30 || size != sizeof(DEZ_PICCFG_V30))
            return device(key, bytes, size);
        auto edited = std::make_unique<DEZ_PICCFG_V30>();
        std::memcpy(edited.get(), bytes, size);
        auto fresh = std::make_unique<DEZ_PICCFG_V30>();
        const tagCallResult fetched = read(key, fresh.get(), sizeof(DEZ_PICCFG_V30));
        if (!fetched.ok)
            return fetched;
        PutDisplayFields(*edited, *fresh);
        return device(key, fresh.get(), sizeof(DEZ_PICCFG_V30));
    };
}

void CStreamConfig::OnBtnSaveDisplay()
{
    ClearResult();
    if (!CanSave())
        return;
    if (const std::optional<tagInvalidField> refused = m_pUi->pageDisplay->Fields().FirstInvalid())
        return RefuseAtField(*refused);
    if (NothingToSave(PageDisplay))
        return;
    // A hidden overlay moved, and nothing else, is no change: it is not written.
    if (m_showString.Copy().CanWrite() && !ShowStringDiffers(m_showString.Working(), m_showString.Loaded()))
        m_showString.Copy().Revert();
    const bool osd = m_picture.Copy().CanWrite() && OsdDiffers(m_picture.Working(), m_picture.Loaded());
    const bool privacy =
        m_picture.Copy().CanWrite() && PrivacyDiffers(m_picture.Working(), m_picture.Loaded());
    const tagSaveReport report =
        m_pRunner->Save(m_displaySet, tr("Saving..."), DisplayWriter(), CRecordSet::OnFailure::GoOn);
    for (const tagRecordKey& written : report.written)
    {
        if (written.SameRecord(m_showString.Copy().Key()))
            Log(OpLogTextDisplay, tr("Text Display configuration"));
        if (written.SameRecord(m_picture.Copy().Key()) && osd)
            Log(OpLogOsd, tr("OSD configuration"));
        if (written.SameRecord(m_picture.Copy().Key()) && privacy)
            Log(OpLogPrivacy, tr("Privacy Zone configuration"));
    }
    m_pUi->pageDisplay->Fields().Load();
    ReportSave(FailedName(report) + CopyToTargets(PageDisplay), QString(), tr("Save successful."));
}

// ---- PTZ --------------------------------------------------------------------------------

void CStreamConfig::BindPtzFields()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const CRecordRef<DEZ_DECODERCFG_V30> decoder = m_decoder;
    // An address past 255, or none, is refused at the field, never stored as 0.
    const tagField addressField =
        Kit::Number(ui.m_plineEdit_PTZ_Address, decoder, &DEZ_DECODERCFG_V30::decoderAddress,
                    tr("PTZ address"), 0, 255, tr("PTZ address ranges from 0 to 255."));
    ui.pagePTZ->AddRecord(m_decoder.Copy());
    ui.pagePTZ->Fields()
        .Add(Kit::DataCombo(ui.m_pcomboBox_PTZ_bps, decoder, &DEZ_DECODERCFG_V30::baudRate,
                            tr("Bits per Second")))
        .Add(Kit::DataCombo(ui.m_pcomboBox_PTZ_Databits, decoder, &DEZ_DECODERCFG_V30::dataBits,
                            tr("Data Bits")))
        .Add(Kit::DataCombo(ui.m_pcomboBox_PTZ_Stopbits, decoder, &DEZ_DECODERCFG_V30::stopBits,
                            tr("Stop Bits")))
        .Add(Kit::DataCombo(ui.m_pcomboBox_PTZ_Parity, decoder, &DEZ_DECODERCFG_V30::parity, tr("Parity")))
        .Add(Kit::DataCombo(ui.m_pcomboBox_PTZ_Flowcontrol, decoder, &DEZ_DECODERCFG_V30::flowControl,
                            tr("Flow Control")))
        .Add(Kit::DataCombo(ui.m_pcomboBox_PTZ_Protocol, decoder, &DEZ_DECODERCFG_V30::decoderType,
                            tr("Protocol")))
        .Add(addressField);
}

void CStreamConfig::LoadPtzPage()
{
    const bool perChannel = DeviceType() == DevicePerChannelPtz;
    DEZ_PTZCFG protocols{};
    const int user = CurrentUserId();
    const int channel = m_nChannel;
    const auto read = m_env.ptzProtocols;
    m_pRunner->Run(tr("Loading..."),
                   [&](const tagBatchControl&) { read(user, channel, perChannel, protocols); });
    m_protocols = protocols;
    NoteReadFailures(PagePtz, LoadRecords(m_ptzSet));
    CRecordCopy& record = m_decoder.Copy();
    if (record.CanWrite())
    {
        // Protocols the list cannot hold read as the first; that reading is the loaded state.
        DEZ_DECODERCFG_V30 loaded = m_decoder.Loaded();
        loaded.decoderType = ReadPtzProtocol(loaded.decoderType);
        record.SetLoaded(&loaded, sizeof(loaded));
    }
    QComboBox* list = m_pUi->m_pcomboBox_PTZ_Protocol;
    {
        const QSignalBlocker quiet(list);
        list->clear();
        for (const tagPtzProtocol& protocol : PtzProtocols(m_protocols))
            list->addItem(protocol.name, qlonglong(protocol.type));
    }
    m_pUi->pagePTZ->Fields().Load();
}

void CStreamConfig::OnBtnSavePTZ()
{
    ClearResult();
    if (!CanSave())
        return;
    if (const std::optional<tagInvalidField> refused = m_pUi->pagePTZ->Fields().FirstInvalid())
        return RefuseAtField(*refused);
    if (NothingToSave(PagePtz))
        return;
    const tagSaveReport report = SaveRecords(m_ptzSet);
    if (!report.written.empty())
        Log(OpLogPtz, tr("PTZ configuration"));
    ReportSave(FailedName(report) + CopyToTargets(PagePtz), tr("PTZ configuration") + QStringLiteral(" "),
               tr("Save successful."));
}

void CStreamConfig::OnBtnPTZTestClick()
{
    if (m_nCamera < 0 || !m_env.permitted(Dizid::Right::PtzControl, m_nCamera, this, true))
        return;
    const QScreen* screen = window()->screen();
    PlacePtzPanel(screen != nullptr ? screen->availableGeometry() : QRect());
    m_pPtzPanel->show();
    ConnectPtzControl(true);
}

void CStreamConfig::PlacePtzPanel(const QRect& screen)
{
    m_pPtzPanel->resize(s_nPtzPanelWidth, s_nPtzPanelHeight);
    const QFrame* preview = m_pUi->m_pFrameView;
    // Beside the preview where that leaves the fields free; on a narrow screen it would lie over
    // the form being tested.
    QVector<QRect> fields;
    for (const QWidget* field : m_pUi->pagePTZ->findChildren<QWidget*>())
    {
        const bool input = qobject_cast<const QAbstractButton*>(field) != nullptr ||
                           qobject_cast<const QComboBox*>(field) != nullptr ||
                           qobject_cast<const QLineEdit*>(field) != nullptr;
        if (input && field->isVisible())
            fields << QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    }
    const QRect anchor(preview->mapToGlobal(QPoint(0, 0)), preview->size());
    const QPoint preferred = preview->mapToGlobal(QPoint(s_nPtzPanelOffset, 0));
    m_pPtzPanel->move(screen.isEmpty() ? preferred
                                       : qDizid::CameraConfig::FreePanelPlace(
                                             screen, anchor, fields, m_pPtzPanel->size(), preferred));
}

void CStreamConfig::ConnectPtzControl(bool connect)
{
    Dizid::CPreviewStream* preview = m_pPreviewWnd->PreviewStream();
    if (preview == nullptr)
        return;
    if (connect)
        m_pPtzPanel->SetControlHandle(preview);
    else if (!m_pPtzPanel->GetStream().Empty())
        m_pPtzPanel->SetControlHandle(nullptr);
}

// ---- Connection -------------------------------------------------------------------------

void CStreamConfig::BindConnectionFields()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    const CRecordRef<tagConnection> connection = m_connection;
    QCheckBox* use = ui.m_pcheckBox_Connection_UseSMS;
    QComboBox* servers = ui.m_pSMSCBox;
    auto loadServer = [=]
    {
        use->setChecked(connection.Working().useServer == 1);
        servers->setEnabled(use->isChecked() && use->isEnabled());
        const int row = servers->findData(connection.Working().serverId, s_nServerKeyRole);
        if (row >= 0)
            servers->setCurrentIndex(row);
    };
    auto storeServer = [=]
    {
        tagConnection& record = connection.Working();
        const QVariant key =
            servers->currentIndex() >= 0 ? servers->currentData(s_nServerKeyRole) : QVariant();
        const bool server = use->isChecked() && key.isValid();
        record.serverId = server ? key.toInt() : -1;
        record.useServer = server ? 1 : 0;
    };
    tagField serverField{use,        tr("Use Stream Media Server"),
                         loadServer, storeServer,
                         {},         Kit::WatchSignal(use, &QCheckBox::toggled)};
    tagField serverList{servers, tr("Stream Media Server"),
                        [] {},   [] {},
                        {},      Kit::WatchSignal(servers, &QComboBox::currentIndexChanged)};
    ui.pageConnection->AddRecord(m_connection.Copy());
    ui.pageConnection->Fields()
        .Add(Kit::DataCombo(ui.m_pcomboBox_Connection_Protocal, connection, &tagConnection::protocol,
                            tr("Protocol")))
        .Add(Kit::DataCombo(ui.m_pcomboBox_Connection_Stream, connection, &tagConnection::streamType,
                            tr("Camera Type")))
        .Add(serverField)
        .Add(serverList);
}

void CStreamConfig::LoadConnectionPage()
{
    FillProtocolList(DeviceType());
    LoadRecords(m_connectionSet);
    m_pUi->pageConnection->Fields().Load();
}

void CStreamConfig::OnBtnSaveConnection()
{
    ClearResult();
    if (!CanSave())
        return;
    m_pUi->pageConnection->Fields().Store();
    tagConnection& record = m_connection.Working();
    // What the list could not show is stored as TCP and the main stream: a protocol this device
    // does not offer (multicast on a type-200 recorder) shows no item and would never connect.
    if (record.protocol > 3 || m_pUi->m_pcomboBox_Connection_Protocal->currentIndex() < 0)
        record.protocol = 0;
    if (record.streamType > 1)
        record.streamType = 0;
    if (NothingToSave(PageConnection))
        return;
    const tagSaveReport report = SaveRecords(m_connectionSet);
    if (!report.written.empty())
        Log(OpLogConnection, tr("Network Connection configuration"));
    ReportSave(FailedName(report) + CopyToTargets(PageConnection), QString(),
               tr("Save successful. It will take effect after reconnecting."));
}

void CStreamConfig::OnBtnSMSMgtClick()
{
    CBaseDialog dialog(this, false, false, false, false, true);
    dialog.SetTitle(tr("Stream Media Server Management"));
    dialog.SetShowCloseBtn(true);
    auto* servers = new CSMSManage();
    dialog.SetContentWnd(servers);
    dialog.setFixedSize(868, 600);
    connect(servers, &CSMSManage::ConfigFinished, this, &CStreamConfig::OnSMSConfig);
    dialog.exec();
}

// Edited servers show in the list with the camera's stored choice: the camera is shown afresh.
void CStreamConfig::OnSMSConfig()
{
    OnSelectedStreamChanged(m_pUi->m_pGroupStreamCmb->GetCurrentIndex());
}

// ---- host device ------------------------------------------------------------------------

void CStreamConfig::OnBtnDvrCfgClick()
{
    if (m_nUserId < 0 || !m_facts.found)
        return;
    if (m_env.remotePanel(m_nUserId, m_facts.deviceKey, this))
        m_env.deviceLog(m_facts.deviceKey, Dizid::OpLog::RemoteSetting, tr("Remote setting"));
}
