// The dialog that sets the resolution, maximum bit rate and frame rate of channel 1 of a device,
// offering only what the camera's encoding capability allows.  It reads the capability and the
// compression record in the background and writes the record itself on Confirm.  UI thread.
#pragma once

#include "module/InfoMgr/ConfigService/StreamCfgRecords.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/DeviceRecords.h"
#include "ui/encoderconfig/channels/CompressionLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>
#include <memory>

namespace DizidUiForMac
{
class Ui_QSCEServerCfgDlg;
}
class CCallRunner;

class CSCEServerCfgDlg : public CBaseDialog
{
    Q_OBJECT
public:
    // The capability query of a channel: 0 when read.
    using AbilityFetch = std::function<int(int user, int channel, Dizid::_tagIPCEncodeParameters* out)>;

    explicit CSCEServerCfgDlg(QWidget* parent, tagConfigSdk sdk = tagConfigSdk::Device(),
                              AbilityFetch fetch = {});
    ~CSCEServerCfgDlg() override;

    // The device's login id; Show reads its capability and record in the background.
    void Init(int loginId);
    void Show(std::function<void(bool)> shown = {});

public slots:
    void Save();
    void MaxBitRateComboChanged(int iIndex);

private:
    struct tagRead;
    void Fill(const tagRead& read);
    void KeepChoicesWhole();
    Dizid::tagCompressionChoice Choice() const;

    std::unique_ptr<DizidUiForMac::Ui_QSCEServerCfgDlg> m_pUi;
    tagConfigSdk m_sdk;
    AbilityFetch m_fetch;
    CCallRunner* m_pRunner;
    int m_loginId = -1;
    bool m_bRead = false;
    DEZ_COMPRESSIONCFG_V30 m_struCompressionCfg{};
};
