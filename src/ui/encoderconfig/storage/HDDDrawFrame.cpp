#include "ui/encoderconfig/storage/HDDDrawFrame.h"

#include "ui/encoderconfig/storage/ConfirmKeys.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "ui_HDDDrawFrame.h"

#include <QKeyEvent>
#include <QPushButton>

#include <cstring>

namespace
{
constexpr int kWhole = 100;

// A share's slider, then its spin box; each notifies (and so couples) only when it changes.
void SetShare(QSlider* slider, QSpinBox* spinBox, int value)
{
    slider->setValue(value);
    spinBox->setValue(value);
}
} // namespace

CHDDDrawFrame::CHDDDrawFrame(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CHDDDrawFrameClass>())
{
    std::memset(&m_record, 0, sizeof m_record);
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(384, 265);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CHDDDrawFrame::OnSlotSettings);
    SetRanges();
    Connect();
}

CHDDDrawFrame::~CHDDDrawFrame() = default;

void CHDDDrawFrame::SetRanges()
{
    const struct
    {
        CSlider* slider;
        CIntSpinBox* spinBox;
        int low;
        int high;
    } shares[] = {{m_pUi->m_pOrdinarySlider, m_pUi->m_pOrdinaryspinBox, 20, 40},
                  {m_pUi->m_pDrawFrameSlider, m_pUi->m_pDrawFramespinBox, 30, 80},
                  {m_pUi->m_pPictureSlider, m_pUi->m_pPicturespinBox, 0, 30}};
    for (const auto& share : shares)
    {
        share.slider->setRange(share.low, share.high);
        share.slider->SetShowToolTip(true);
        share.spinBox->setRange(share.low, share.high);
        share.spinBox->SetInputReadOnly(true);
    }
}

void CHDDDrawFrame::Connect()
{
    const auto changed = qOverload<int>(&QSpinBox::valueChanged);
    connect(m_pUi->m_pOrdinarySlider, &QSlider::valueChanged, this, &CHDDDrawFrame::OnShowOrdinarySlider);
    connect(m_pUi->m_pOrdinaryspinBox, changed, this, &CHDDDrawFrame::OnShowOrdinarySlider);
    connect(m_pUi->m_pDrawFrameSlider, &QSlider::valueChanged, this, &CHDDDrawFrame::OnShowDrawFrameSlider);
    connect(m_pUi->m_pDrawFramespinBox, changed, this, &CHDDDrawFrame::OnShowDrawFrameSlider);
    connect(m_pUi->m_pPictureSlider, &QSlider::valueChanged, this, &CHDDDrawFrame::OnShowPictureSlider);
    connect(m_pUi->m_pPicturespinBox, changed, this, &CHDDDrawFrame::OnShowPictureSlider);
}

void CHDDDrawFrame::ShowDrawFrameInfo()
{
    m_pUi->m_pOrdinarySlider->setValue(m_record.ordinaryRecordPercent);
    m_pUi->m_pDrawFrameSlider->setValue(m_record.drawFrameRecordPercent);
    m_pUi->m_pPictureSlider->setValue(m_record.picturePercent);
    m_pUi->m_pOrdinaryspinBox->setValue(m_record.ordinaryRecordPercent);
    m_pUi->m_pDrawFramespinBox->setValue(m_record.drawFrameRecordPercent);
    m_pUi->m_pPicturespinBox->setValue(m_record.picturePercent);
}

void CHDDDrawFrame::OnShowOrdinarySlider(int iValue)
{
    const int picture = m_pUi->m_pPictureSlider->value();
    SetShare(m_pUi->m_pOrdinarySlider, m_pUi->m_pOrdinaryspinBox, iValue);
    SetShare(m_pUi->m_pDrawFrameSlider, m_pUi->m_pDrawFramespinBox, kWhole - picture - iValue);
}

void CHDDDrawFrame::OnShowDrawFrameSlider(int iValue)
{
    const int ordinary = m_pUi->m_pOrdinarySlider->value();
    const int picture = m_pUi->m_pPictureSlider->value();
    if (iValue + ordinary + picture == kWhole)
        return;
    SetShare(m_pUi->m_pPictureSlider, m_pUi->m_pPicturespinBox, kWhole - iValue - ordinary);
    if (iValue + ordinary + m_pUi->m_pPictureSlider->value() == kWhole)
        return;
    SetShare(m_pUi->m_pOrdinarySlider, m_pUi->m_pOrdinaryspinBox, kWhole - iValue - picture);
}

void CHDDDrawFrame::OnShowPictureSlider(int iValue)
{
    const int ordinary = m_pUi->m_pOrdinarySlider->value();
    SetShare(m_pUi->m_pPictureSlider, m_pUi->m_pPicturespinBox, iValue);
    SetShare(m_pUi->m_pDrawFrameSlider, m_pUi->m_pDrawFramespinBox, kWhole - iValue - ordinary);
}

void CHDDDrawFrame::OnSlotSettings()
{
    const int ordinary = m_pUi->m_pOrdinarySlider->value();
    const int drawFrame = m_pUi->m_pDrawFrameSlider->value();
    const int picture = m_pUi->m_pPictureSlider->value();
    // The device splits its disks by these shares: ones that do not fill the disks would leave
    // space unused, or claim more than there is.
    if (ordinary + drawFrame + picture != kWhole)
    {
        QWidget* field = m_pUi->m_pDrawFrameSlider;
        return CToolTip::showText(field->mapToGlobal(QPoint()), tr("The three shares must add up to 100%."),
                                  field);
    }
    m_record.ordinaryRecordPercent = static_cast<uint8_t>(ordinary);
    m_record.drawFrameRecordPercent = static_cast<uint8_t>(drawFrame);
    m_record.picturePercent = static_cast<uint8_t>(picture);
    accept();
}

void CHDDDrawFrame::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event->key()))
        return OnSlotSettings();
    CBaseDialog::keyPressEvent(event);
}
