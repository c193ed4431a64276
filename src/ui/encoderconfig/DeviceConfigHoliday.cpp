// The Holiday page of the encoder configuration dialog: the device's holiday table in the
// holiday model, read in the background the first time the page is shown.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui_DeviceWndConfig.h"

#include "ui/encoderconfig/channels/HolidayTempModel.h"

#include <QTreeView>

bool CDeviceConfig::ChangePagetoHoliday()
{
    if (m_pHolidayModel != nullptr)
        return true;
    m_pHolidayModel = new CHolidayTempModel(m_lUserID, this, m_calls.records);
    m_pHolidayModel->setObjectName(QStringLiteral("m_pHolidayModel"));
    ui->m_pHolidayTreeView->setModel(m_pHolidayModel);
    ui->m_pHolidayTreeView->setRootIsDecorated(false);
    // The model reads the table off the UI thread; its columns appear with the rows.
    m_pHolidayModel->Load(*m_pRunner,
                          [this](bool)
                          {
                              const int widths[] = {40, 190, 60, 150, 150, 20};
                              for (int column = 0; column < static_cast<int>(std::size(widths)); ++column)
                                  ui->m_pHolidayTreeView->setColumnWidth(column, widths[column]);
                          });
    m_bNeedLoadHoliday = false;
    return true;
}
