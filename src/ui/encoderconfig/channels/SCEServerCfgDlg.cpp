#include "ui/encoderconfig/channels/SCEServerCfgDlg.h"

#include "module/InfoMgr/ConfigService/IPCEncodeInfo.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/widgets/views/combo/ChoiceWidth.h"
#include "ui_SCEServerCfgDlg.h"

#include <QIntValidator>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

using Dizid::CCompressionLogic;

namespace
{
constexpr int s_nChannel = 1;
// The form's width of the three boxes, at least.
constexpr int s_nBoxWidth = 180;

void FillCombo(QComboBox* combo, const std::vector<Dizid::tagCompressionItem>& items)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const Dizid::tagCompressionItem& item : items)
        combo->addItem(item.text, item.code);
    combo->setCurrentIndex(-1);
}

std::optional<int> Current(const QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return std::nullopt;
    return combo->currentData().toInt();
}
} // namespace

struct CSCEServerCfgDlg::tagRead
{
    bool abilityRead = false;
    std::shared_ptr<Dizid::_tagIPCEncodeParameters> ability;
    bool recordRead = false;
    DEZ_COMPRESSIONCFG_V30 record{};
};

CSCEServerCfgDlg::CSCEServerCfgDlg(QWidget* parent, tagConfigSdk sdk, AbilityFetch fetch)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_QSCEServerCfgDlg>()), m_sdk(std::move(sdk)),
      m_fetch(fetch ? std::move(fetch) : AbilityFetch(&Dizid::IPCEncode::Fetch)),
      m_pRunner(new CCallRunner(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    // No opener names this dialog, so it names itself.
    SetTitle(tr("Compression Settings"));
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CSCEServerCfgDlg::Save);
    connect(m_pUi->m_pComboMaxBitrate, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CSCEServerCfgDlg::MaxBitRateComboChanged);
    m_pUi->m_plineEditCustomiseMaxBitRate->setValidator(new QIntValidator(32, 16384, this));
    m_pUi->m_plineEditCustomiseMaxBitRate->setToolTip(tr("Max bitrate ranges from 32 to 16384."));
    MaxBitRateComboChanged(-1);
}

CSCEServerCfgDlg::~CSCEServerCfgDlg() = default;

void CSCEServerCfgDlg::Init(int loginId)
{
    m_loginId = loginId;
    // A second run starts from empty lists.
    for (QComboBox* list : {m_pUi->m_pComboResolution, m_pUi->m_pComboMaxBitrate, m_pUi->m_pComboFrameRate})
        FillCombo(list, {});
}

void CSCEServerCfgDlg::Show(std::function<void(bool)> shown)
{
    const tagConfigSdk sdk = m_sdk;
    const AbilityFetch fetch = m_fetch;
    const int user = m_loginId;
    m_pRunner->Start<std::shared_ptr<tagRead>>(
        [sdk, fetch, user](const tagBatchControl&)
        {
            auto read = std::make_shared<tagRead>();
            read->ability =
                std::make_shared<Dizid::_tagIPCEncodeParameters>(Dizid::IPCEncode::InitialParameters());
            read->abilityRead = fetch(user, s_nChannel, read->ability.get()) == 0;
            unsigned int returned = 0;
            read->recordRead = sdk.get(user, DEZ_GET_COMPRESSCFG_V30, s_nChannel, &read->record,
                                       sizeof read->record, &returned);
            return read;
        },
        [this, shown](std::shared_ptr<tagRead> read)
        {
            Fill(*read);
            if (shown)
                shown(read->recordRead);
        });
}

// The three boxes one width, the widest the longest of their choices needs (the device's lists
// differ), so every choice shows whole and the boxes stay lined up.
void CSCEServerCfgDlg::KeepChoicesWhole()
{
    const std::array<QComboBox*, 3> boxes{m_pUi->m_pComboResolution, m_pUi->m_pComboMaxBitrate,
                                          m_pUi->m_pComboFrameRate};
    int width = s_nBoxWidth;
    for (const QComboBox* box : boxes)
        width = std::max(width, qDizid::WholeChoiceWidth(*box));
    for (QComboBox* box : boxes)
        box->setFixedWidth(width);
}

void CSCEServerCfgDlg::Fill(const tagRead& read)
{
    if (read.abilityRead)
    {
        FillCombo(m_pUi->m_pComboResolution, CCompressionLogic::Resolutions(*read.ability));
        FillCombo(m_pUi->m_pComboFrameRate, CCompressionLogic::FrameRates(*read.ability));
        FillCombo(m_pUi->m_pComboMaxBitrate, CCompressionLogic::Bitrates(*read.ability));
        KeepChoicesWhole();
    }
    if (!read.recordRead)
        return;
    m_bRead = true;
    m_struCompressionCfg = read.record;
    const CompressionStreamBlock& main = m_struCompressionCfg.main;
    m_pUi->m_pComboResolution->setCurrentIndex(m_pUi->m_pComboResolution->findData(int(main.resolution)));
    const uint32_t frameRate = main.frameRate; // packed fields: read by value
    const uint32_t bitrate = main.videoBitrate;
    m_pUi->m_pComboFrameRate->setCurrentIndex(m_pUi->m_pComboFrameRate->findData(int(frameRate)));
    if (const auto kbps = CCompressionLogic::CustomKbps(bitrate))
    {
        m_pUi->m_plineEditCustomiseMaxBitRate->setText(QString::number(*kbps));
        m_pUi->m_pComboMaxBitrate->setCurrentIndex(
            m_pUi->m_pComboMaxBitrate->findData(CCompressionLogic::s_nCustomBitrate));
    }
    else
        m_pUi->m_pComboMaxBitrate->setCurrentIndex(m_pUi->m_pComboMaxBitrate->findData(int(bitrate)));
}

void CSCEServerCfgDlg::MaxBitRateComboChanged(int iIndex)
{
    const bool custom = iIndex >= 0 && m_pUi->m_pComboMaxBitrate->itemData(iIndex).toInt() < 0;
    m_pUi->m_plineEditCustomiseMaxBitRate->setVisible(custom);
    m_pUi->label_4->setVisible(custom);
}

Dizid::tagCompressionChoice CSCEServerCfgDlg::Choice() const
{
    Dizid::tagCompressionChoice choice;
    choice.resolution = Current(m_pUi->m_pComboResolution);
    choice.bitrate = Current(m_pUi->m_pComboMaxBitrate);
    choice.frameRate = Current(m_pUi->m_pComboFrameRate);
    choice.customKbps = m_pUi->m_plineEditCustomiseMaxBitRate->text();
    return choice;
}

void CSCEServerCfgDlg::Save()
{
    // A record never read is never written: it would overwrite the channel with zeros.
    if (!m_bRead)
        return qDizid::NoticeToast(tr("Save failed."), this);
    auto record = std::make_shared<DEZ_COMPRESSIONCFG_V30>(m_struCompressionCfg);
    if (const auto refusal = CCompressionLogic::Store(*record, Choice()))
    {
        QLineEdit* custom = m_pUi->m_plineEditCustomiseMaxBitRate;
        custom->setFocus();
        return QToolTip::showText(mapToGlobal(custom->pos()), *refusal, custom);
    }
    m_struCompressionCfg = *record;
    const tagConfigSdk sdk = m_sdk;
    const int user = m_loginId;
    ConfirmButton()->setEnabled(false);
    m_pRunner->Start<bool>(
        [sdk, user, record](const tagBatchControl&)
        { return sdk.set(user, DEZ_SET_COMPRESSCFG_V30, s_nChannel, record.get(), sizeof *record); },
        [this](bool saved)
        {
            ConfirmButton()->setEnabled(true);
            qDizid::NoticeToast(saved ? tr("Save successful.") : tr("Save failed."), this);
            if (saved)
                accept();
        });
}
