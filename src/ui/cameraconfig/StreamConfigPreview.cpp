// The camera configuration page's preview: started for the loaded camera (with the preview
// right), stopped when the camera changes; the page shown picks what is drawn over it, and the
// Display page's labels and privacy zones are edited on it.
#include "ui/cameraconfig/StreamConfig.h"

#include "ui/cameraconfig/PreviewMapping.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/Fields.h"
#include "ui/widgets/views/combo/ComboBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <cstring>
#include <memory>

using namespace qDizid::CameraConfig;

namespace
{

const int s_nDrawPrivacyItem = 0; // the draw-mode list's values
const int s_nDrawOsdItem = 1;
const int s_nOverlayLabels = 8;
const int s_nNameLabel = 8;
const int s_nLabelNameBytes = 32;

QByteArray Bounded(const char* bytes, size_t size)
{
    return QByteArray(bytes, int(strnlen(bytes, size)));
}

} // namespace

void CStreamConfig::InitPreview()
{
    m_pPreviewWnd = new CStreamPreviewWnd(
        m_pUi->m_pFrameView, m_env.previewEngine ? m_env.previewEngine() : tagPreviewEngine::Device());
    m_pUi->m_pFrameView->setStyleSheet(QString());
    auto* layout = new QVBoxLayout(m_pUi->m_pFrameView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPreviewWnd);
    connect(m_pPreviewWnd, &CStreamPreviewWnd::SingalPreviewStarted, this, &CStreamConfig::OnPreviewStarted);
    connect(m_pPreviewWnd, &CStreamPreviewWnd::SignalPreviewStopped, this, &CStreamConfig::OnPreviewStopped);
    connect(m_pPreviewWnd, &CStreamPreviewWnd::SingalPreviewFailed, this, &CStreamConfig::OnPreviewFailed);
    connect(m_pUi->m_pcomboBox_DrawMode, &QComboBox::currentIndexChanged, this,
            [this]
            {
                SetDrawFunction(m_nCurrentPage);
                InitDrawFunctionAndControl(m_nCurrentPage);
            });
}

void CStreamConfig::ShowStreamPreview()
{
    // A 240-line video standard (nonzero) previews at 352 x 240; unread, the full 288 lines.
    const bool standardRead = m_videoOut.Copy().GetState() == CRecordCopy::State::Loaded;
    const bool small = standardRead && m_videoOut.Loaded().standard != 0;
    m_pPreviewWnd->SetPreviewSize(small ? 1 : 0);
    m_pUi->m_pFrameView->setFixedHeight(small ? 240 : 288);
    // Without the preview right the check says so: a dark preview alone would not tell why.
    const bool previewed = m_nCamera >= 0 && m_facts.channelType != ChannelLocal &&
                           m_env.permitted(Dizid::Right::Preview, m_nCamera, this, true);
    if (previewed)
        m_pPreviewWnd->StartPreview(m_nCamera);
    else
        m_pPreviewWnd->StopPreview();
}

void CStreamConfig::SetDrawFunction(int page)
{
    const bool display = page == PageDisplay;
    CStreamPreviewWnd::DrawModeType mode = CStreamPreviewWnd::DrawNone;
    if (display)
        mode = m_pUi->m_pcomboBox_DrawMode->currentData().toInt() == s_nDrawPrivacyItem
                   ? CStreamPreviewWnd::DrawPrivacy
                   : CStreamPreviewWnd::DrawOsd;
    else if (page == PageMotion)
        mode = CStreamPreviewWnd::DrawMotion;
    else if (page == PageTampering)
        mode = CStreamPreviewWnd::DrawTamper;
    if (IsPreviewing())
        m_pPreviewWnd->SetRegisterDrawFun(mode);
    else
        m_pPreviewWnd->EndDrawOSD();
}

void CStreamConfig::FollowDisplayEdits()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    CStreamPreviewWnd* preview = m_pPreviewWnd;
    // A text the device cannot keep is refused at Save; the label keeps what it showed before.
    const auto show = [preview](int label, const QString& text, size_t bytes)
    {
        const qDizid::DeviceText::tagEncoded encoded = qDizid::DeviceText::Encode(text, bytes);
        if (encoded.Ok())
            preview->SetLabel(label, encoded.bytes, preview->LabelPosition(label));
    };
    QLineEdit* name = ui.m_lineEdit_CameraName;
    connect(name, &QLineEdit::textChanged, this,
            [show, name] { show(s_nNameLabel, name->text().trimmed(), s_nLabelNameBytes); });
    connect(ui.m_pcheckBox_DisplayName, &QCheckBox::toggled, this,
            [preview](bool shown) { preview->SetRectDisplay(s_nNameLabel, shown); });
    connect(ui.m_ptableWidgetString, &QTableWidget::itemChanged, this,
            [show, preview](QTableWidgetItem* item)
            {
                if (item->row() >= s_nOverlayLabels)
                    return;
                show(item->row(), item->text(), sizeof(DEZ_SHOWSTRINGINFO::text));
                preview->SetRectDisplay(item->row(), item->checkState() == Qt::Checked);
            });
}

// The Display page's labels and zones, as a field of its table: the preview shows them, and
// only what the user moved there goes back changed (doubled into the device's space).
tagField CStreamConfig::DisplayPreviewField()
{
    const CRecordRef<DEZ_PICCFG_V30> picture = m_picture;
    const CRecordRef<DEZ_SHOWSTRING_V30> overlays = m_showString;
    CStreamPreviewWnd* preview = m_pPreviewWnd;
    struct tagShown
    {
        std::array<QPoint, CStreamPreviewWnd::s_nLabels> labels{};
        std::array<QRect, 4> zones{};
    };
    const auto shown = std::make_shared<tagShown>();
    auto load = [=, this]
    {
        const DEZ_SHOWSTRING_V30& lines = overlays.Working();
        for (int i = 0; i < s_nOverlayLabels; ++i)
        {
            const DEZ_SHOWSTRINGINFO& line = lines.lines[i];
            preview->SetLabel(i, Bounded(line.text, sizeof(line.text)), ToPreview(line.x, line.y));
            preview->SetRectDisplay(i, line.show != 0);
        }
        const DEZ_PICCFG_V30& record = picture.Working();
        preview->SetLabel(s_nNameLabel, Bounded(record.channelName, s_nLabelNameBytes),
                          ToPreview(record.namePositionX, record.namePositionY));
        preview->SetRectDisplay(s_nNameLabel, record.showName != 0);
        preview->SetLabel(CStreamPreviewWnd::s_nDateLabel, QByteArray("\x01", 1),
                          ToPreview(record.timePositionX, record.timePositionY));
        preview->SetRectDisplay(CStreamPreviewWnd::s_nDateLabel, record.showTime != 0);
        for (int i = 0; i < CStreamPreviewWnd::s_nLabels; ++i)
            shown->labels[size_t(i)] = preview->LabelPosition(i);
        for (int zone = 0; zone < 4; ++zone)
            shown->zones[size_t(zone)] = ZoneToPreview(&record.privacyMasks[zone * 4]);
        if (m_nCurrentPage == PageDisplay)
            ShowDisplayZones();
    };
    auto moved = [=](int label, uint16_t& x, uint16_t& y)
    {
        const QPoint at = preview->LabelPosition(label);
        if (at == shown->labels[size_t(label)])
            return;
        x = ToDevice(at.x());
        y = ToDevice(at.y());
    };
    auto store = [=, this]
    {
        DEZ_SHOWSTRING_V30& lines = overlays.Working();
        for (int i = 0; i < s_nOverlayLabels; ++i)
            moved(i, lines.lines[i].x, lines.lines[i].y);
        DEZ_PICCFG_V30& record = picture.Working();
        moved(s_nNameLabel, record.namePositionX, record.namePositionY);
        moved(CStreamPreviewWnd::s_nDateLabel, record.timePositionX, record.timePositionY);
        // While another page is shown the preview holds that page's rectangles.
        if (m_nCurrentPage != PageDisplay)
            return;
        for (int zone = 0; zone < 4; ++zone)
        {
            const QRect& slot = preview->Rects().Slot(zone);
            if (slot != shown->zones[size_t(zone)])
                PreviewToZone(slot, &record.privacyMasks[zone * 4]);
        }
    };
    return {preview, tr("Preview"), load, store, {}, {}};
}

// The Display page's zones as its record copy holds them; the preview edits them while the
// page is shown.
void CStreamConfig::ShowDisplayZones()
{
    CPreviewRects& rects = m_pPreviewWnd->Rects();
    rects.ClearSlots();
    rects.SetSelected(-1);
    if (m_picture.Copy().GetState() != CRecordCopy::State::Loaded)
        return;
    const DEZ_PICCFG_V30& record = m_picture.Working();
    for (int zone = 0; zone < 4; ++zone)
        rects.Slot(zone) = ZoneToPreview(&record.privacyMasks[zone * 4]);
}

void CStreamConfig::ShowDisplayToolBar()
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = *m_pUi;
    QComboBox* mode = ui.m_pcomboBox_DrawMode;
    const bool privacy = PrivacyZonesOn();
    if (!privacy && mode->currentData().toInt() != s_nDrawOsdItem)
    {
        // Without privacy zones only the labels are placed; the list's own handler is not run.
        {
            const QSignalBlocker quiet(mode);
            mode->setCurrentIndex(mode->findData(s_nDrawOsdItem));
        }
        SetDrawFunction(PageDisplay);
    }
    const bool zones = privacy && mode->currentData().toInt() == s_nDrawPrivacyItem;
    mode->setVisible(privacy && m_bEnabled);
    ui.m_pbtnDelete->setVisible(zones);
    ui.m_pbtnDeleteAll->setVisible(zones);
    ShowDisplayZones();
    m_pPreviewWnd->SetEditing(true);
}

bool CStreamConfig::PrivacyZonesOn() const
{
    const QCheckBox* privacy = m_pUi->m_pcheckBox_Tampering; // built with the Display page
    return privacy != nullptr && !privacy->isHidden() && privacy->isChecked();
}

void CStreamConfig::OnPrivacyZonesSwitched(bool on)
{
    if (!on && m_picture.Copy().GetState() == CRecordCopy::State::Loaded)
    {
        DEZ_PICCFG_V30& record = m_picture.Working();
        std::memset(record.privacyMasks, 0, sizeof(record.privacyMasks));
    }
    if (m_nCurrentPage == PageDisplay)
        InitDrawFunctionAndControl(PageDisplay);
}
