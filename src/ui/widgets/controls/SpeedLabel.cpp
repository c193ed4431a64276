#include "ui/widgets/controls/SpeedLabel.h"

#include "ui_SpeedLabelUi.h"

CSpeedLabel::CSpeedLabel(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pUi(std::make_unique<DizidUiForMac::Ui_CSpeedLabelUi>())
{
    m_pUi->setupUi(this);
}

CSpeedLabel::~CSpeedLabel() = default;

void CSpeedLabel::setText(const QString& text)
{
    m_pUi->m_pLabel->setText(text);
}

void CSpeedLabel::setAlignment(Qt::Alignment alignment)
{
    m_pUi->m_pLabel->setAlignment(alignment);
}

QString CSpeedLabel::text() const
{
    return m_pUi->m_pLabel->text();
}
