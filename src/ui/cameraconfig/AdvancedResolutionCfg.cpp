#include "ui/cameraconfig/AdvancedResolutionCfg.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/Public/Singleton.h"
#include "ui/cameraconfig/AdvancedResolutionCfgForm.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/Fields.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/input/IntValidator.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>

namespace
{

const unsigned s_nStreamCompressionAbility = 1025; // input: the query below; answer as ability 1024
const int s_nBitrateCodes = 27;
const int s_nFrameRateCodes = 17;
const long long s_nSelfDefine = -1;
const uint32_t s_nCustomRateMask = 0x1FFFFF;
const int s_nCustomShift = 10;
const int s_nCustomMin = 32;
const int s_nCustomMax = 16384;
// What may be typed in the custom bitrate: a value outside the range is refused with the range at
// OK, never cut short while typing.
const int s_nCustomTyped = 999999;
const int s_nEventIFrameShown = 100; // an event stream without its own interval
const uint8_t s_nNoEncoding = 255;
const size_t s_nAdvancedAbilityLists = 12;
const size_t s_nAdvancedAbilityItems = 256;

const int s_aBitrates[s_nBitrateCodes + 1] = {0,    16,   32,   48,   64,   80,   96,   128,  160, 192,
                                              224,  256,  320,  384,  448,  512,  640,  768,  896, 1024,
                                              1280, 1536, 1792, 2048, 3072, 4096, 8192, 16384};

// The per-stream ability query (140 bytes).
#pragma pack(push, 1)
struct tagCompressionAbilityQuery
{
    uint32_t size;
    uint32_t channel;
    uint8_t stream; // 1 main, 2 sub, 3 event
    uint8_t reserved[15];
    DEZ_COMPRESSIONCFG_V30 compression;
};
#pragma pack(pop)
static_assert(sizeof(tagCompressionAbilityQuery) == 140, "the device's query layout");

// The device answers on a worker while the busy dialog shows over the dialog.
bool QueryStreamAbility(QWidget* dialog, const AdvancedResolutionCfg::AbilityQuery& ask, int user,
                        const tagCompressionAbilityQuery& query, tagDEZ_COMPRESSIONCFG_ABILITY& answer)
{
    if (!ask)
        return false;
    return CBusyCall::Call<bool>(dialog, AdvancedResolutionCfg::tr("Please wait..."),
                                 [&] { return ask(user, &query, sizeof(query), &answer, sizeof(answer)); })
        .value_or(false);
}

bool GivenAsList(const Dizid::MinMaxOrRangeElement& element)
{
    return !element.minMax.supported && element.range.supported;
}

bool InAbilityList(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The selected item's value; false when nothing is selected.
bool Selected(const QComboBox* combo, long long& value)
{
    if (combo->currentIndex() < 0)
        return false;
    value = combo->currentData().toLongLong();
    return true;
}

void Select(QComboBox* combo, long long value)
{
    combo->setCurrentIndex(combo->findData(value));
}

} // namespace

AdvancedResolutionCfg::AdvancedResolutionCfg(QWidget* parent, bool)
    : CAdvancedDialog(parent), m_pUi(std::make_unique<DizidUiForMac::Ui_AdvancedResolutionCfgClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    FitWidth(355, 500);
    QObject::disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &AdvancedResolutionCfg::SlotSettings);
    m_pUi->m_pcomboBox_StreamType->addItem(tr("Video"), 0);
    m_pUi->m_pcomboBox_StreamType->addItem(tr("Video & Audio"), 1);
    m_pUi->m_pcomboBox_BitrateType->addItem(tr("Variable"), 0);
    m_pUi->m_pcomboBox_BitrateType->addItem(tr("Constant"), 1);
    m_pUi->m_pBitrateLabel_2->hide();
    m_pUi->m_plineEdit_IFrame->setValidator(new CIntValidator(1, 400, this));
    m_pUi->m_plineEdit_IFrame->setToolTip(tr("I frame interval ranges from 1 to 400."));
    m_pUi->m_plineEdit_customise->setValidator(new CIntValidator(0, s_nCustomTyped, this));
    m_pUi->m_plineEdit_customise->setToolTip(tr("Max bitrate ranges from 32 to 16384."));
    connect(m_pUi->m_pcomboBox_VideoEncType, &QComboBox::currentIndexChanged, this,
            &AdvancedResolutionCfg::OnVideoEncTypeChange);
    connect(m_pUi->m_pcomboBox_MaxBitrate, &QComboBox::currentIndexChanged, this,
            &AdvancedResolutionCfg::MaxBitrateChange);
    connect(m_pUi->m_pcomboBox_BitrateType, &QComboBox::currentIndexChanged, this,
            &AdvancedResolutionCfg::OnBitrateTypeChange);
    m_pUi->m_pTransDrawnFrameChk->hide();
    AddChecks();
}

void AdvancedResolutionCfg::AddChecks()
{
    DizidUiForMac::Ui_AdvancedResolutionCfgClass& ui = *m_pUi;
    m_checks
        .Add(qDizid::ConfigKit::Rule(ui.m_plineEdit_IFrame, ui.label_6->text(),
                                     [this] { return IFrameRefusal(); }))
        .Add(qDizid::ConfigKit::Rule(ui.m_plineEdit_customise, ui.m_pBitrateLabel->text(),
                                     [this] { return BitrateRefusal(); }));
}

AdvancedResolutionCfg::~AdvancedResolutionCfg() = default;

void AdvancedResolutionCfg::FitWidth(int width, int height)
{
    // At least the form's width, more where its captions and fields need it (the frame's border
    // takes 4 px a side).
    const int frame = 8;
    setFixedSize(std::max(width, GetSetUpUiWidget()->minimumSizeHint().width() + frame), height);
}

AdvancedResolutionCfg::AbilityQuery AdvancedResolutionCfg::DeviceAbilityQuery()
{
    return [](int user, const void* query, unsigned querySize, void* answer, unsigned answerSize)
    {
        return DEZ_GetDeviceAbility(user, s_nStreamCompressionAbility, static_cast<const char*>(query),
                                    querySize, static_cast<char*>(answer), answerSize) != 0;
    };
}

void AdvancedResolutionCfg::SetSupportDrawnFrame(bool support)
{
    m_supportDrawnFrame = support;
    m_pUi->m_pTransDrawnFrameChk->setVisible(support);
    FitWidth(382, support ? 362 : 342);
}

void AdvancedResolutionCfg::SetEnableDrawnFrame(bool enable)
{
    m_pUi->m_pTransDrawnFrameChk->setChecked(enable);
}

bool AdvancedResolutionCfg::GetEnableDrawnFrame() const
{
    return m_pUi->m_pTransDrawnFrameChk->isChecked();
}

// ---- tables -----------------------------------------------------------------------------

int AdvancedResolutionCfg::GetVideoBiterateByIndex(int code)
{
    return code >= 0 && code <= s_nBitrateCodes ? s_aBitrates[code] : 0;
}

int AdvancedResolutionCfg::GetIndexByVideoBiterate(int kbps)
{
    for (int code = 1; code <= s_nBitrateCodes; ++code)
    {
        if (s_aBitrates[code] == kbps)
            return code;
    }
    return 0;
}

QString AdvancedResolutionCfg::GetMaxBitrateDesByValue(int code)
{
    return code >= 1 && code <= s_nBitrateCodes ? QStringLiteral("%1Kbps").arg(s_aBitrates[code]) : QString();
}

bool AdvancedResolutionCfg::IsSelfDefineBitrate(const QString& text)
{
    return text.contains(QLatin1String("self"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("def"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("Custom"), Qt::CaseInsensitive);
}

bool AdvancedResolutionCfg::IsFullFrameRate(const QString& text)
{
    return text.contains(QLatin1String("full"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("real"), Qt::CaseInsensitive);
}

QString AdvancedResolutionCfg::FrameRateText(int code)
{
    const char* texts[s_nFrameRateCodes] = {"",  "1/16", "1/8", "1/4", "1/2", "1",  "2",  "4", "6",
                                            "8", "10",   "12",  "16",  "20",  "15", "18", "22"};
    if (code == 0)
        return tr("Full Frame");
    return code > 0 && code < s_nFrameRateCodes ? QString::fromLatin1(texts[code]) : QString();
}

std::vector<int> AdvancedResolutionCfg::DefaultFrameRateCodes()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 12, 15, 13, 16};
}

CompressionStreamBlock& AdvancedResolutionCfg::Block()
{
    switch (m_streamIndex)
    {
    case 1:
        return Compression().sub;
    case 2:
        return Compression().event;
    default:
        return Compression().main;
    }
}

const Dizid::MainChannel* AdvancedResolutionCfg::StreamPart() const
{
    if (m_pAVCompressInfo == nullptr || !m_pAVCompressInfo->supported ||
        m_pAVCompressInfo->VideoCompressInfo.ChannelList.empty())
        return nullptr;
    const Dizid::ChannelEntryOfVCI& channel = m_pAVCompressInfo->VideoCompressInfo.ChannelList.front();
    switch (m_streamIndex)
    {
    case 0:
        return &channel.MainChannel;
    case 1:
        return channel.SubChannelList.empty() ? nullptr : &channel.SubChannelList.front();
    case 2:
        return &channel.EventChannel;
    default:
        return nullptr;
    }
}

const Dizid::VideoResolutionEntryOfAVCI* AdvancedResolutionCfg::ResolutionEntry(bool needFrameRates) const
{
    const Dizid::MainChannel* part = StreamPart();
    if (part == nullptr)
        return nullptr;
    const int resolution = const_cast<AdvancedResolutionCfg*>(this)->Block().resolution;
    for (const Dizid::VideoResolutionEntryOfAVCI& entry : part->VideoResolutionList)
    {
        if (entry.Index == resolution && (!needFrameRates || !entry.VideoFrameRate.empty()))
            return &entry;
    }
    return nullptr;
}

bool AdvancedResolutionCfg::SupportCompressAbility20() const
{
    return ResolutionEntry(true) != nullptr;
}

bool AdvancedResolutionCfg::VideoRange20Capable() const
{
    const Dizid::VideoResolutionEntryOfAVCI* entry = ResolutionEntry(false);
    return entry != nullptr && GivenAsList(entry->VideoBitrate);
}

bool AdvancedResolutionCfg::VideoRange10Capable() const
{
    const Dizid::MainChannel* part = StreamPart();
    return part != nullptr && GivenAsList(part->VideoBitrate);
}

std::vector<int> AdvancedResolutionCfg::GetVideoFrameRateMain20() const
{
    const Dizid::VideoResolutionEntryOfAVCI* entry = ResolutionEntry(true);
    return entry != nullptr ? entry->VideoFrameRate : std::vector<int>();
}

// ---- the bitrate list -------------------------------------------------------------------

void AdvancedResolutionCfg::AddSelfDefine()
{
    m_pUi->m_pcomboBox_MaxBitrate->addItem(tr("self-define"), s_nSelfDefine);
}

void AdvancedResolutionCfg::AddBitrateCodes(const std::vector<int>& codes)
{
    for (int code : codes)
        m_pUi->m_pcomboBox_MaxBitrate->addItem(GetMaxBitrateDesByValue(code), code);
}

void AdvancedResolutionCfg::DefaultVideoBiterate()
{
    for (int code = 1; code <= s_nBitrateCodes; ++code)
        m_pUi->m_pcomboBox_MaxBitrate->addItem(GetMaxBitrateDesByValue(code), code);
    AddSelfDefine();
}

// The custom field's validator and tool tip; keep stores the bounds for the check at OK.
void AdvancedResolutionCfg::SetCustomBounds(int min, int max, bool keep)
{
    max = std::min(max, int(s_nCustomRateMask)); // what the record holds
    m_pUi->m_plineEdit_customise->setValidator(new CIntValidator(0, std::max(max, s_nCustomTyped), this));
    m_pUi->m_plineEdit_customise->setToolTip(
        QString::asprintf(tr("Max bitrate ranges from %d to %d.").toUtf8().constData(), min, max));
    if (keep)
    {
        m_minBitrate = min;
        m_maxBitrate = max;
    }
}

void AdvancedResolutionCfg::RebuildBitrates(const Dizid::MainChannel* part)
{
    if (part == nullptr)
        return;
    m_pUi->m_pcomboBox_MaxBitrate->clear();
    std::vector<int> withinBounds;
    auto within = [&withinBounds](int min, int max)
    {
        withinBounds.clear();
        for (int code = 1; code <= s_nBitrateCodes; ++code)
        {
            if (s_aBitrates[code] >= min && s_aBitrates[code] <= max)
                withinBounds.push_back(code);
        }
        return withinBounds;
    };
    if (SupportCompressAbility20())
    {
        const Dizid::VideoResolutionEntryOfAVCI* entry = ResolutionEntry(false);
        const int min = entry != nullptr ? int(entry->VideoBitrate.minMax.min) : 0;
        const int max = entry != nullptr ? int(entry->VideoBitrate.minMax.max) : 0;
        if (VideoRange20Capable())
        {
            AddBitrateCodes(entry->VideoBitrate.range.range);
            if (min < max)
            {
                AddSelfDefine();
                SetCustomBounds(min, max, true);
            }
            return;
        }
        AddBitrateCodes(within(min, max));
        AddSelfDefine();
        return SetCustomBounds(min, max, true);
    }
    const int min = int(part->VideoBitrate.minMax.min);
    const int max = int(part->VideoBitrate.minMax.max);
    if (VideoRange10Capable())
    {
        std::vector<int> codes = part->VideoBitrate.range.range;
        std::sort(codes.begin(), codes.end());
        AddBitrateCodes(codes);
        if (min < max)
        {
            SetCustomBounds(min, max, false);
            AddSelfDefine();
        }
        return;
    }
    SetCustomBounds(min, max, false);
    AddBitrateCodes(within(min, max));
    AddSelfDefine();
}

void AdvancedResolutionCfg::SetMainStreamVideoBitrate()
{
    RebuildBitrates(StreamPart());
}

void AdvancedResolutionCfg::SetSubtreamVideoBitrate()
{
    RebuildBitrates(StreamPart());
}

void AdvancedResolutionCfg::SetEventStreamVideoBitrate()
{
    RebuildBitrates(StreamPart());
}

void AdvancedResolutionCfg::FillBitrateList()
{
    QComboBox* list = m_pUi->m_pcomboBox_MaxBitrate;
    list->clear();
    DefaultVideoBiterate();
    if (m_pCompressionAbility != nullptr)
    {
        const size_t count = std::min<size_t>(m_pCompressionAbility->listCount, s_nAdvancedAbilityLists);
        for (size_t i = 0; i < count; ++i)
        {
            const DEZ_ABILITY_LIST& source = m_pCompressionAbility->lists[i];
            if (source.type != DEZ_ABILITY_LIST_BITRATES)
                continue;
            list->clear();
            for (size_t item = 0; item < std::min<size_t>(source.itemCount, s_nAdvancedAbilityItems); ++item)
            {
                const DEZ_ABILITY_ITEM& entry = source.items[item];
                const QString name = qDizid::ConvertToUnicode(
                    std::string(entry.description, strnlen(entry.description, sizeof(entry.description)))
                        .c_str(),
                    true);
                list->addItem(IsSelfDefineBitrate(name) ? tr("self-define")
                                                        : GetMaxBitrateDesByValue(entry.value),
                              qlonglong(entry.value));
            }
        }
    }
    if (m_pAVCompressInfo == nullptr || !m_pAVCompressInfo->supported ||
        !m_pAVCompressInfo->VideoCompressInfo.supported)
        return;
    switch (m_streamIndex)
    {
    case 0:
        return SetMainStreamVideoBitrate();
    case 1:
        return SetSubtreamVideoBitrate();
    case 2:
        return SetEventStreamVideoBitrate();
    default:
        return;
    }
}

// ---- the frame-rate list ----------------------------------------------------------------

void AdvancedResolutionCfg::FillFrameRateList(const tagDEZ_COMPRESSIONCFG_ABILITY& answer)
{
    QComboBox* list = m_pUi->m_pcomboBox_FrameRate;
    list->clear();
    auto addCodes = [list](const std::vector<int>& codes)
    {
        for (int code : codes)
        {
            if (code >= 0 && code < s_nFrameRateCodes)
                list->addItem(FrameRateText(code), code);
        }
    };
    const bool channelEntry = m_pAVCompressInfo != nullptr && m_pAVCompressInfo->supported &&
                              !m_pAVCompressInfo->VideoCompressInfo.ChannelList.empty();
    if (channelEntry && SupportCompressAbility20())
    {
        const std::vector<int> codes = GetVideoFrameRateMain20();
        return addCodes(codes.empty() ? DefaultFrameRateCodes() : codes);
    }
    if (channelEntry)
    {
        const Dizid::MainChannel& main = m_pAVCompressInfo->VideoCompressInfo.ChannelList.front().MainChannel;
        if (main.VideoFrameRate.supported)
            return addCodes(main.VideoFrameRate.range);
    }
    const size_t count = std::min<size_t>(answer.listCount, s_nAdvancedAbilityLists);
    for (size_t i = 0; i < count; ++i)
    {
        const DEZ_ABILITY_LIST& source = answer.lists[i];
        if (source.type != DEZ_ABILITY_LIST_FRAME_RATES)
            continue;
        list->clear();
        for (size_t item = 0; item < std::min<size_t>(source.itemCount, s_nAdvancedAbilityItems); ++item)
        {
            const DEZ_ABILITY_ITEM& entry = source.items[item];
            list->addItem(entry.value == 0 ? tr("Full Frame")
                                           : QString::fromLatin1(
                                                 entry.description,
                                                 int(strnlen(entry.description, sizeof(entry.description)))),
                          qlonglong(entry.value));
        }
    }
}

// ---- showing ----------------------------------------------------------------------------

void AdvancedResolutionCfg::ShowCompressionInfo()
{
    DizidUiForMac::Ui_AdvancedResolutionCfgClass& ui = *m_pUi;
    const CompressionStreamBlock block = Block();
    const Dizid::MainChannel* part = StreamPart();
    const bool complexity = m_streamIndex != 2 && part != nullptr && part->VideoEncodeEfficiency.supported &&
                            block.videoEncType != s_nNoEncoding;
    ui.m_plabel_VideoEncComplexity->setVisible(complexity);
    ui.m_pcomboBox_VideoEncComplexity->setVisible(complexity);
    if (complexity)
    {
        const std::pair<const char*, int> levels[] = {{"Low", 0}, {"Middle", 1}, {"High", 2}};
        for (const auto& level : levels)
        {
            if (InAbilityList(part->VideoEncodeEfficiency.range, level.second))
                ui.m_pcomboBox_VideoEncComplexity->addItem(tr(level.first), level.second);
        }
    }
    FillBitrateList();

    tagCompressionAbilityQuery query{};
    query.size = sizeof(query);
    query.channel = uint32_t(m_channel);
    query.stream = uint8_t(m_streamIndex + 1);
    query.compression = Compression();
    auto answer = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    if (!QueryStreamAbility(this, m_abilityQuery, m_userId, query, *answer))
        *answer = m_pCompressionAbility != nullptr ? *m_pCompressionAbility : tagDEZ_COMPRESSIONCFG_ABILITY{};
    FillFrameRateList(*answer);

    if (m_streamIndex == 2)
        ShowEventRows();
    else
        ShowStreamRows();
}

void AdvancedResolutionCfg::SelectBitrate(const CompressionStreamBlock& block, bool firstWhenMissing)
{
    QComboBox* list = m_pUi->m_pcomboBox_MaxBitrate;
    m_bitrateStandIn = false;
    if ((block.videoBitrate & DEZ_BITRATE_CUSTOM) != 0)
    {
        m_pUi->m_plineEdit_customise->setText(
            QString::number((block.videoBitrate >> s_nCustomShift) & s_nCustomRateMask));
        Select(list, s_nSelfDefine);
    }
    else
        Select(list, qlonglong(block.videoBitrate));
    if (firstWhenMissing && list->currentIndex() < 0 && list->count() > 0)
    {
        list->setCurrentIndex(0);
        // Only shown: the stored code stays until the user picks a rate.
        m_bitrateStandIn = true;
    }
}

void AdvancedResolutionCfg::ShowStreamRows()
{
    DizidUiForMac::Ui_AdvancedResolutionCfgClass& ui = *m_pUi;
    const CompressionStreamBlock block = Block();
    const Dizid::MainChannel* part = StreamPart();
    const bool usable = m_pAVCompressInfo != nullptr && m_pAVCompressInfo->supported;
    Select(ui.m_pcomboBox_StreamType, block.streamType);
    Select(ui.m_pcomboBox_BitrateType, block.bitrateType);
    SelectBitrate(block, false);
    Select(ui.m_pcomboBox_FrameRate, block.frameRate);

    ui.m_pcomboBox_FrameType->clear();
    if (usable)
    {
        const bool offered = part != nullptr && part->IntervalBPFrame.supported;
        ui.label_5->setVisible(offered);
        ui.m_pcomboBox_FrameType->setVisible(offered);
        const char* names[] = {"BBP", "BP", "P"};
        for (int value : offered ? part->IntervalBPFrame.range : std::vector<int>())
        {
            if (value >= 0 && value < 3)
                ui.m_pcomboBox_FrameType->addItem(tr(names[value]), value);
        }
    }
    else
    {
        ui.m_pcomboBox_FrameType->addItem(QStringLiteral("BBP"), 0);
        ui.m_pcomboBox_FrameType->addItem(QStringLiteral("P"), 2);
    }
    Select(ui.m_pcomboBox_FrameType, block.frameType);
    ui.m_plineEdit_IFrame->setText(QString::number(block.iFrameInterval));

    ui.m_pcomboBox_VideoEncType->clear();
    if (part != nullptr && m_pAVCompressInfo->VideoCompressInfo.supported && part->VideoEncodeType.supported)
    {
        const std::pair<const char*, int> types[] = {
            {"VUR_H264", 0}, {"STD_H264", 1}, {"STD_MPEG4", 2}, {"M_JPEG", 7}};
        for (const auto& type : types)
        {
            if (InAbilityList(part->VideoEncodeType.range, type.second))
                ui.m_pcomboBox_VideoEncType->addItem(tr(type.first), type.second);
        }
    }
    Select(ui.m_pcomboBox_VideoEncComplexity, block.encComplexity);
    m_encTypeShown = ui.m_pcomboBox_VideoEncType->count() > 0;
    if (m_encTypeShown)
        Select(ui.m_pcomboBox_VideoEncType, block.videoEncType);
    ui.label_7->setVisible(m_encTypeShown);
    ui.m_pcomboBox_VideoEncType->setVisible(m_encTypeShown);
}

void AdvancedResolutionCfg::ShowEventRows()
{
    DizidUiForMac::Ui_AdvancedResolutionCfgClass& ui = *m_pUi;
    const CompressionStreamBlock& block = Compression().event;
    ui.m_plabel_VideoEncComplexity->hide();
    ui.m_pcomboBox_VideoEncComplexity->hide();
    if (Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsDeviceTypeRV7700(m_deviceType))
        Select(ui.m_pcomboBox_StreamType, block.streamType & 1);
    else
    {
        Select(ui.m_pcomboBox_StreamType, Compression().main.streamType);
        ui.m_pcomboBox_StreamType->setEnabled(false);
    }
    Select(ui.m_pcomboBox_BitrateType, block.bitrateType);
    SelectBitrate(block, true);
    Select(ui.m_pcomboBox_FrameRate, block.frameRate);
    ui.m_pcomboBox_FrameType->clear();
    ui.m_pcomboBox_FrameType->addItem(QStringLiteral("BBP"), 0);
    ui.m_pcomboBox_FrameType->addItem(QStringLiteral("P"), 2);
    Select(ui.m_pcomboBox_FrameType, block.frameType);
    ui.m_pcomboBox_FrameType->setEnabled(false);
    ui.m_plineEdit_IFrame->setText(
        QString::number(block.iFrameInterval != 0 ? block.iFrameInterval : s_nEventIFrameShown));
    ui.m_plineEdit_IFrame->setEnabled(false);
    m_encTypeShown = false;
    ui.label_7->hide();
    ui.m_pcomboBox_VideoEncType->hide();
}

// ---- slots ------------------------------------------------------------------------------

void AdvancedResolutionCfg::MaxBitrateChange(int)
{
    m_bitrateStandIn = false;
    long long value = 0;
    Selected(m_pUi->m_pcomboBox_MaxBitrate, value);
    m_pUi->m_plineEdit_customise->setVisible(value < 0);
    m_pUi->label_kbps->setVisible(value < 0);
}

void AdvancedResolutionCfg::OnBitrateTypeChange(int)
{
    long long value = 0;
    Selected(m_pUi->m_pcomboBox_BitrateType, value);
    m_pUi->m_pBitrateLabel->setText(value != 0 ? tr("Bitrate:") : tr("Max Bitrate:"));
}

void AdvancedResolutionCfg::OnVideoEncTypeChange(int)
{
    long long value = 0;
    Selected(m_pUi->m_pcomboBox_VideoEncType, value);
    m_pUi->m_plabel_VideoEncComplexity->setEnabled(value == 1);
    m_pUi->m_pcomboBox_VideoEncComplexity->setEnabled(value == 1);
    // A picture-by-picture encoding has no bitrate to set.
    for (QWidget* bitrate :
         {static_cast<QWidget*>(m_pUi->m_pcomboBox_MaxBitrate),
          static_cast<QWidget*>(m_pUi->m_plineEdit_customise), static_cast<QWidget*>(m_pUi->m_pBitrateLabel),
          static_cast<QWidget*>(m_pUi->m_pBitrateLabel_2)})
        bitrate->setEnabled(value != 7);
}

QString AdvancedResolutionCfg::IFrameRefusal() const
{
    const QString interval = m_pUi->m_plineEdit_IFrame->text().trimmed();
    if (interval.isEmpty())
        return tr("I frame interval cannot be empty.");
    bool number = false;
    if (interval.toInt(&number) == 0 || !number)
        return tr("I frame interval ranges from 1 to 400.");
    return QString();
}

// Only a typed (self-defined) rate is checked; a listed one is the device's own.
QString AdvancedResolutionCfg::BitrateRefusal() const
{
    DizidUiForMac::Ui_AdvancedResolutionCfgClass& ui = *m_pUi;
    long long bitrate = 0;
    if (m_bitrateStandIn || !Selected(ui.m_pcomboBox_MaxBitrate, bitrate) || bitrate >= 0)
        return QString();
    const QString custom = ui.m_plineEdit_customise->text().trimmed();
    if (custom.isEmpty())
        return tr("Max bit rate cannot be empty.");
    bool number = false;
    const int rate = custom.toInt(&number);
    if (!number)
        return tr("Max bit rate ranges from 32 to 16384.");
    if (m_minBitrate != m_maxBitrate)
    {
        if (rate < m_minBitrate || rate > m_maxBitrate)
            return QString::asprintf(tr("Max bitrate ranges from %d to %d.").toUtf8().constData(),
                                     m_minBitrate, m_maxBitrate);
        return QString();
    }
    if (rate < s_nCustomMin || rate > s_nCustomMax)
        return tr("Max bit rate ranges from 32 to 16384.");
    return QString();
}

// A list without a selected item keeps the block's value.
void AdvancedResolutionCfg::StoreBlock()
{
    DizidUiForMac::Ui_AdvancedResolutionCfgClass& ui = *m_pUi;
    CompressionStreamBlock& block = Block();
    long long value = 0;
    // The event block's top bit (its parameters in force) belongs to the Quality page.
    if (Selected(ui.m_pcomboBox_StreamType, value) && m_streamIndex == 2)
        block.streamType = uint8_t((block.streamType & DEZ_EVENT_PARAMS_ENABLED) |
                                   (uint8_t(value) & ~DEZ_EVENT_PARAMS_ENABLED));
    else if (Selected(ui.m_pcomboBox_StreamType, value))
        block.streamType = uint8_t(value);
    if (Selected(ui.m_pcomboBox_BitrateType, value))
        block.bitrateType = uint8_t(value);
    if (!m_bitrateStandIn && Selected(ui.m_pcomboBox_MaxBitrate, value))
    {
        if (value < 0)
        {
            // The rate as typed: the checks refused it unless it is within the bounds in force.
            const uint32_t rate = ui.m_plineEdit_customise->text().trimmed().toUInt() & s_nCustomRateMask;
            block.videoBitrate = DEZ_BITRATE_CUSTOM | (rate << s_nCustomShift);
        }
        else
            block.videoBitrate = uint32_t(value);
    }
    if (Selected(ui.m_pcomboBox_FrameRate, value))
        block.frameRate = uint32_t(value);
    if (m_streamIndex == 2)
        return;
    if (!ui.m_pcomboBox_FrameType->isHidden() && Selected(ui.m_pcomboBox_FrameType, value))
        block.frameType = uint8_t(value);
    block.iFrameInterval = uint16_t(ui.m_plineEdit_IFrame->text().trimmed().toInt());
    if (block.videoEncType != s_nNoEncoding && m_encTypeShown && Selected(ui.m_pcomboBox_VideoEncType, value))
        block.videoEncType = uint8_t(value);
    if (Selected(ui.m_pcomboBox_VideoEncComplexity, value))
        block.encComplexity = uint8_t(value);
}

void AdvancedResolutionCfg::SlotSettings()
{
    if (const std::optional<tagInvalidField> refused = m_checks.FirstInvalid())
        return qDizid::ConfigKit::ShowRefusal(*refused);
    StoreBlock();
    accept();
}
