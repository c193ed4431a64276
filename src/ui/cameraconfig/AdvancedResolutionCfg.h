// The advanced encoding dialog of the Quality page: stream type, bitrate type and rate, frame
// rate and type, I-frame interval, video encoding and complexity of one stream of the Quality
// page's own compression record: OK stores the stream's block there once its checks pass,
// Cancel leaves the record as it was.  Its lists are built from the ability at each showing, so
// it keeps its own load and store; its checks are rows of a field table.  It offers
// only what the device reports: its compression ability answers (the page's, and one per
// stream it asks for itself) and its compression capability.  Enter and Escape do not close
// it.  UI thread; its one device query runs on a worker behind the busy dialog while the dialog
// is being filled.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/cameraconfig/AdvancedDialog.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Dizid
{
class AudioVideoCompressInfo;
class MainChannel;
class VideoResolutionEntryOfAVCI;
} // namespace Dizid
namespace DizidUiForMac
{
class Ui_AdvancedResolutionCfgClass;
}

class AdvancedResolutionCfg : public CAdvancedDialog
{
    Q_OBJECT
public:
    // The per-stream ability query, made on a worker: false when the device refused it.
    using AbilityQuery = std::function<bool(int user, const void* query, unsigned querySize, void* answer,
                                            unsigned answerSize)>;

    AdvancedResolutionCfg(QWidget* parent, bool unused);
    ~AdvancedResolutionCfg() override;

    // Set by the opener before ShowCompressionInfo.
    int m_userId = -1;
    int m_channel = -1;
    int m_streamIndex = 0; // 0 main, 1 sub, 2 event
    const tagDEZ_COMPRESSIONCFG_ABILITY* m_pCompressionAbility = nullptr;
    uint16_t m_deviceType = 0;
    const Dizid::AudioVideoCompressInfo* m_pAVCompressInfo = nullptr;
    AbilityQuery m_abilityQuery = DeviceAbilityQuery();

    // The record the dialog shows and, on OK, stores into (before ShowCompressionInfo).
    void Bind(CRecordRef<DEZ_COMPRESSIONCFG_V30> compression) { m_compression = compression; }
    void SetSupportDrawnFrame(bool support);
    void SetEnableDrawnFrame(bool enable);
    bool GetEnableDrawnFrame() const;
    void ShowCompressionInfo();
    DizidUiForMac::Ui_AdvancedResolutionCfgClass& Form() { return *m_pUi; }

    // ---- bitrate and frame-rate tables ----
    // kbit/s of a bitrate code 0-27 (0 for any other code).
    static int GetVideoBiterateByIndex(int code);
    // The code of one of the 27 listed rates; 0 for any other rate.
    static int GetIndexByVideoBiterate(int kbps);
    // "2048Kbps" for code 23; empty for a code outside 1-27.
    static QString GetMaxBitrateDesByValue(int code);
    static bool IsSelfDefineBitrate(const QString& text);
    static bool IsFullFrameRate(const QString& text);
    // The text of a frame-rate code 0-16 ("Full Frame" translated); empty otherwise.
    static QString FrameRateText(int code);
    // The 17 frame-rate codes in the order the default list offers them.
    static std::vector<int> DefaultFrameRateCodes();

    bool SupportCompressAbility20() const;
    bool VideoRange20Capable() const;
    bool VideoRange10Capable() const;
    std::vector<int> GetVideoFrameRateMain20() const;
    void DefaultVideoBiterate();
    void SetMainStreamVideoBitrate();
    void SetSubtreamVideoBitrate();
    void SetEventStreamVideoBitrate();
    // The bitrate list from the built-in table, the device lists, then the capability.
    void FillBitrateList();
    // The frame-rate list from the capability or the ability answer (the per-stream one when
    // the device gave it).
    void FillFrameRateList(const tagDEZ_COMPRESSIONCFG_ABILITY& answer);

    int MinBitrate() const { return m_minBitrate; }
    int MaxBitrate() const { return m_maxBitrate; }

    // DEZ_GetDeviceAbility with the per-stream ability.
    static AbilityQuery DeviceAbilityQuery();

public slots:
    void MaxBitrateChange(int iIndex);
    void SlotSettings();
    void OnBitrateTypeChange(int iIndex);
    void OnVideoEncTypeChange(int iIndex);

private:
    DEZ_COMPRESSIONCFG_V30& Compression() const { return m_compression->Working(); }
    CompressionStreamBlock& Block();
    void AddChecks();
    void FitWidth(int width, int height);
    // The capability's part for the stream; null when there is none.
    const Dizid::MainChannel* StreamPart() const;
    const Dizid::VideoResolutionEntryOfAVCI* ResolutionEntry(bool needFrameRates) const;
    // The bitrate list from the stream's capability part (nothing without one).
    void RebuildBitrates(const Dizid::MainChannel* part);
    void AddBitrateCodes(const std::vector<int>& codes);
    void AddSelfDefine();
    void SetCustomBounds(int min, int max, bool keep);
    void ShowStreamRows();
    void ShowEventRows();
    void SelectBitrate(const CompressionStreamBlock& block, bool firstWhenMissing);
    QString IFrameRefusal() const;
    QString BitrateRefusal() const;
    void StoreBlock();

    std::unique_ptr<DizidUiForMac::Ui_AdvancedResolutionCfgClass> m_pUi;
    std::optional<CRecordRef<DEZ_COMPRESSIONCFG_V30>> m_compression;
    CFieldTable m_checks; // in the order of the refusals
    bool m_supportDrawnFrame = false;
    bool m_encTypeShown = false;
    bool m_bitrateStandIn = false; // the bitrate list shows its first item for a code it lacks
    int m_minBitrate = 0;
    int m_maxBitrate = 0;
};
