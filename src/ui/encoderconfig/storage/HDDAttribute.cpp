#include "ui/encoderconfig/storage/HDDAttribute.h"

#include "ui_HDDAttribute.h"

#include <QPushButton>

namespace
{
constexpr int kGroups = 16;
} // namespace

CHDDAttribute::CHDDAttribute(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_HDDAttribute>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(440, 230);
    SetShowCloseBtn(true);
    m_properties = {m_pUi->radioButton_Default, m_pUi->radioButton_Redundant, m_pUi->radioButton_ReadOnly};
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CHDDAttribute::SaveHDDAttribute);
}

CHDDAttribute::~CHDDAttribute() = default;

void CHDDAttribute::SetDisk(int diskNumber, int property, int group, int mode)
{
    m_nDiskNumber = diskNumber;
    m_nProperty = property;
    m_nGroup = group;
    m_nMode = mode;
}

void CHDDAttribute::ShowHDDAttribute()
{
    if (m_nDiskNumber < 0)
        return;
    m_pUi->m_pcomboBoxHDD->clear();
    m_pUi->m_pcomboBoxHDD->addItem(QString::number(m_nDiskNumber + 1));
    m_pUi->m_pcomboBoxHDD->setEnabled(false);
    m_pUi->m_pcomboBoxGroup->clear();
    for (int group = 1; group <= kGroups; ++group)
        m_pUi->m_pcomboBoxGroup->addItem(QString::number(group), group);
    m_pUi->m_pcomboBoxGroup->setCurrentIndex(m_pUi->m_pcomboBoxGroup->findData(m_nGroup));
    const bool editable = m_nMode == 0;
    m_pUi->label_1->setVisible(editable);
    for (int property = 0; property < static_cast<int>(m_properties.size()); ++property)
    {
        m_properties[property]->setVisible(editable);
        if (editable && property == m_nProperty)
            m_properties[property]->setChecked(true);
    }
}

void CHDDAttribute::SaveHDDAttribute()
{
    const QVariant group = m_pUi->m_pcomboBoxGroup->currentData();
    m_nGroup = group.isValid() ? group.toInt() : 0;
    for (int property = 0; m_nMode == 0 && property < static_cast<int>(m_properties.size()); ++property)
    {
        if (m_properties[property]->isChecked())
        {
            m_nProperty = property;
            break;
        }
    }
    accept();
}
