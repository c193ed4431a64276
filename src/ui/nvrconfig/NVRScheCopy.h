// "Copy to": the other cameras of the NVR dialog's Schedule page, each with a check box, and an
// "All" header that checks or clears every row.  The caller fills the rows (text, channel index
// under the user role) and reads the checked ones after acceptance.  UI thread.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>
#include <vector>

namespace DizidUiForMac
{
class Ui_NVRScheCopy;
}

class NVRScheCopy : public CBaseDialog
{
    Q_OBJECT
public:
    explicit NVRScheCopy(QWidget* parent);
    ~NVRScheCopy() override;

    void AddRow(const QString& text, int channelIndex);
    // The channel indexes of the checked rows, in row order.
    std::vector<int> CheckedChannels() const;
    DizidUiForMac::Ui_NVRScheCopy* Form() const { return m_pUi.get(); }

public slots:
    void SlotSettings();

private:
    void OnHeaderClicked(int section);

    std::unique_ptr<DizidUiForMac::Ui_NVRScheCopy> m_pUi;
    bool m_bAllChecked = false;
};
