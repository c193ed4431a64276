// The Log page's type lists: the minor-type list follows the main type chosen.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui_DeviceWndConfig.h"

#include "ui/encoderconfig/logic/DeviceLogTypes.h"

#include <QComboBox>
#include <QIcon>

void CDeviceConfig::MainTypeChange()
{
    const QComboBox* mainTypes = ui->m_pMainTypecomboBox;
    const int mainType = mainTypes->currentIndex() >= 0 ? mainTypes->currentData().toInt() : 0;
    QComboBox* minorTypes = ui->m_pMinorTypecomboBox;
    const std::vector<qDizid::EncoderLog::tagLogType>& rows = qDizid::EncoderLog::MinorLogTypes(mainType);
    // A main type without a table leaves the list as it was.
    if (!rows.empty())
    {
        minorTypes->clear();
        for (const qDizid::EncoderLog::tagLogType& row : rows)
            minorTypes->addItem(QIcon(), tr(row.text), row.code);
    }
    for (int item = 0; item < minorTypes->count(); ++item)
        minorTypes->setItemData(item, minorTypes->itemText(item), Qt::ToolTipRole);
}
