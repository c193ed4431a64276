// The dialog that edits which camera each of the zero channel's 32 windows shows, page by page
// of the split mode.  It edits a record copy of the zero-channel preview record the opener lends
// it, the 32 window boxes loaded and stored as one row of a field table, taken back by the opener
// when exec() returns 1.  It never refuses Confirm.  UI thread.
//
// Opener's order: the inputs, SetPreviewCfg, ShowZeroOrderInfo, exec; on 1 take PreviewCfg back.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/channels/ZeroOrderLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>
#include <vector>

namespace DizidUiForMac
{
class Ui_DlgZeroOrder;
}
class QComboBox;
class QGridLayout;

class CZeroOrder : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CZeroOrder(QWidget* parent);
    ~CZeroOrder() override;

    // The record lent; its split mode lays the windows out.
    void SetPreviewCfg(const DEZ_PREVIEWCFG_V30& preview) { m_copy.SetLoaded(&preview, sizeof preview); }
    const DEZ_PREVIEWCFG_V30& PreviewCfg() const { return m_copy.Working<DEZ_PREVIEWCFG_V30>(); }
    // The record as stored by the last Confirm differs from the one lent.
    bool IsChanged() const { return m_copy.IsDirty(); }
    void ShowZeroOrderInfo();

    // Inputs, set by the opener before ShowZeroOrderInfo.
    tagDEZ_IPPARACFG_V40 m_struIPParamV40{};
    uint8_t m_byAnaChanNum = 0;
    bool m_bIPParamValid = false;

protected slots:
    void SlotSettings();
    void ClickedBtnDefault();
    void ClickedBtnNext();
    void ClickedBtnPrevious();
    void SetComboBox(int window, int iChannelIndex);

private:
    void InitControls();
    void CreateLayout(int mode);
    void ShowLayout();
    void ShowGridLayout(int mode, int page);
    void SaveLayout(int mode);
    void ShowOrder(const std::vector<int>& order);
    std::vector<int> CurrentOrder() const;

    std::unique_ptr<DizidUiForMac::Ui_DlgZeroOrder> m_pUi;
    int m_iLayoutMode = -1;
    int m_iCurPage = 0;
    QGridLayout* m_pGridLayout = nullptr;
    QComboBox* m_pComboBoxArray[Dizid::CZeroOrderLogic::s_nWindows] = {};
    std::vector<Dizid::tagZeroItem> m_items;
    CRecordCopy m_copy{{0, 0, 0, tr("ZeroCamera")}, sizeof(DEZ_PREVIEWCFG_V30)};
    CFieldTable m_fields;
};
