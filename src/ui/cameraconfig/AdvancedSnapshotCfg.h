// The advanced snapshot dialog of the Schedule page: picture size, quality and interval of
// continuous (timed) and of event capture, and the pictures taken per event.  Its fields are
// rows on the Schedule page's own snapshot settings record: OK stores them there once every
// field is accepted, Cancel (or a refused OK) leaves the record as it was.  What it offers comes from
// the camera's snapshot capability; without picture sizes there, the opener asks the device off
// the UI thread before the dialog opens (AskDeviceSizes) and hands the answer in.  Enter and
// Escape do not close it.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/cameraconfig/AdvancedDialog.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CComboBox;
class CRankButton;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace Dizid
{
class JpegCaptureAbility;
class MinMaxOrRangeElement;
} // namespace Dizid
namespace DizidUiForMac
{
class Ui_AdvancedSnapshotCfgClass;
}

class AdvancedSnapshotCfg : public CAdvancedDialog
{
    Q_OBJECT
public:
    // The device's picture-size answer for a channel into answer; false when refused.
    using SizeQuery = std::function<bool(int user, int channel, void* answer, unsigned answerSize)>;
    using SizeList = std::vector<std::pair<int, QString>>; // code, name

    explicit AdvancedSnapshotCfg(QWidget* parent);
    ~AdvancedSnapshotCfg() override;

    // The device's picture sizes, asked by the opener when the capability names none (set before
    // SetSnapshotParam); unset: a fixed list.
    std::optional<SizeList> m_deviceSizes;

    // The record the fields show and, on OK, store into; the gates of what is offered.
    void SetSnapshotParam(int login, int channel, CRecordRef<tagDEZ_JPEG_CAPTURE_CFG> record,
                          const Dizid::JpegCaptureAbility* capability, bool continuousOffered,
                          bool pictureSizeOffered);
    DizidUiForMac::Ui_AdvancedSnapshotCfgClass& Form() { return *m_pUi; }

    static int SdkQualityToRankValue(int quality);
    static int RankValueToSdkQuality(int rank);
    // The sizes of every JPEG-size list of the device's picture-size answer, in answer order;
    // counts beyond what the answer can hold are cut to it.
    static SizeList SizesFromAnswer(const tagDEZ_COMPRESSIONCFG_ABILITY& answer);
    // DEZ_GetDeviceAbility with the picture-size ability.
    static SizeQuery DeviceSizeQuery();
    // Whether the capability names no picture sizes, so the device must be asked.
    static bool NeedsDeviceSizes(const Dizid::JpegCaptureAbility* capability);
    // The device's picture sizes of a channel, or the fixed list when it refuses.  Blocks on the
    // device: a worker's call.
    static SizeList AskDeviceSizes(const SizeQuery& query, int login, int channel);

public slots:
    void SlotSettings();
    void OnContinuousStateChanged(int state);
    void OnEventStateChanged(int state);

private:
    // The controls and rules of one capture kind.
    struct tagCaptureKind
    {
        QCheckBox* switchBox = nullptr;
        QLabel* title = nullptr;
        QLabel* sizeLabel = nullptr;
        CComboBox* sizeList = nullptr;
        CRankButton* rank = nullptr;
        QLabel* listLabel = nullptr;
        CComboBox* intervalList = nullptr;
        QLabel* numberLabel = nullptr;
        QLineEdit* intervalField = nullptr;
        QLabel* unit = nullptr;
        uint16_t tagDEZ_JPEG_CAPTURE_CFG::*pictureSize = nullptr;
        uint16_t tagDEZ_JPEG_CAPTURE_CFG::*quality = nullptr;
        uint32_t tagDEZ_JPEG_CAPTURE_CFG::*interval = nullptr;
        bool hasSwitch = false;
        bool numberMode = false;
        int minimum = 0;
        int maximum = 0;
    };

    void InitUiParam();
    void ReadModes(tagCaptureKind& kind, const Dizid::MinMaxOrRangeElement& interval,
                   const std::string& unit);
    void FillSizes();
    void BindFields();
    void BindKind(tagCaptureKind& kind);
    void LoadInterval(tagCaptureKind& kind);
    // The interval into the record; false (the member kept) for a number out of the kind's range.
    bool StoreInterval(tagCaptureKind& kind);
    void EnableKind(tagCaptureKind& kind, bool enable);

    std::unique_ptr<DizidUiForMac::Ui_AdvancedSnapshotCfgClass> m_pUi;
    std::optional<CRecordRef<tagDEZ_JPEG_CAPTURE_CFG>> m_record;
    CFieldTable m_fields;
    const Dizid::JpegCaptureAbility* m_pCapability = nullptr;
    int m_login = -1;
    int m_channel = -1;
    bool m_continuousOffered = false;
    bool m_pictureSizeOffered = false;
    tagCaptureKind m_continuous;
    tagCaptureKind m_event;
    int m_countMinimum = 0;
    int m_countMaximum = 0;
};
