// The schedule editor dialog: the templates of one schedule kind as radio rows plus "Custom"
// (the caller's own week) on the left, record-type and edit buttons above the week grid on the
// right.  Picks a schedule for a device, or (in edit mode) renames and redraws the editable
// templates and writes them to the template store.  Modal, UI thread only.
#pragma once

#include "ui/timewidgets/schedule/ScheduleData.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QFlags>
#include <QList>

#include <memory>

class QPushButton;
class CRadioEditComb;
class ScheduleDaySelect;
class ScheduleFrame;

namespace DizidUiForMac
{
class Ui_ScheduleWidgetClass;
} // namespace DizidUiForMac

class ScheduleWidget : public CBaseDialog
{
    Q_OBJECT
public:
    enum Option
    {
        Apply = 0x02,
        EditTemplates = 0x04,
        RecordKind = 0x10,
        MotionKind = 0x20,
        TamperKind = 0x40,
        VideoLossKind = 0x80,
        AlarmKind = 0x100,
        CaptureKind = 0x200
    };
    Q_DECLARE_FLAGS(Options, Option)

    ScheduleWidget(Options options, QWidget* parent);
    ScheduleWidget(Options options, bool bHoliday, QWidget* parent, bool bOther = false);
    ~ScheduleWidget() override;

    void SetRecordParameters(const ScheduleWeek& week);
    // The store index of the first template of the kind equal to the week, or -1.
    int CompareRecordParameters(const ScheduleWeek& week) const;
    ScheduleWeek GetRecordParameters() const;
    QString GetTempText() const;
    QString GetTempTextByIndex(int id) const;
    // The same for the record templates without building an editor (its first build loads its
    // pictures): the store index of the first equal to the week or -1, with the item limit of
    // SetMaxItemNum; the text of template id's row, "Custom"'s for an id of no template.
    static int MatchRecordTemplate(const ScheduleWeek& week, int maxItems);
    static QString RecordTemplateText(int id);
    void SetMaxItemNum(int n);
    void SetPCNVRMode();

    // State for the owner's checks and tests.
    DizidUiForMac::Ui_ScheduleWidgetClass* Form() const { return m_pUi.get(); }
    ScheduleFrame* Frame() const;
    const QList<CRadioEditComb*>& TemplateRows() const { return m_rows; }
    ScheduleDaySelect* DaySelect() const { return m_pDaySelect; }
    bool IsEditMode() const { return m_bEditMode; }
    bool IsEditable() const { return m_bEditable; }
    int CurrentId() const { return m_currentId; }
    int OpeningId() const { return m_openingId; }
    int TemplateBase() const { return m_base; }

signals:
    void SignalTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void LoadTempByType(int iType);
    void SaveScheduleTemp(bool bEditMode);

protected slots:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnTempChanged(int iType);
    void OnBtnCommand();
    void OnBtnEventCommand();
    void OnBtnOther();
    void OnBtnMotion();
    void OnBtnAlarm();
    void OnScenceSelected(bool bSel);
    void OnEditTemplate();
    void OnConfirm();
    void OnCancleClicked();
    void OnCloseClicked();
    void OnSaveFailed(QList<int> templates);

private:
    void InitSchedule();
    void InitKind();
    void InitRows();
    // The dialog at its usual size, wider where the template names need more room.
    void FixSize(int height);
    void Connect();
    void InitTempByType(int iType);
    void EnableEditButtons(bool enable);
    void PressTypeButton(int type);
    void ChooseDrawType(ScheduleTimeItem::ScheduleItemType type);
    void PressOneOf(const QList<QPushButton*>& group, QPushButton* pressed);
    bool IsRecordLikeKind() const;
    int FirstEditableId() const;
    int RowId(int row) const;
    bool SaveTemplateName();
    bool TemplateNameModified() const;
    void ReturnToSelectionMode();
    void CancleTemplateEdit();
    void RestoreOpeningTemplate();
    bool ChangedFromOpening() const;
    int SelectedRowId() const;
    bool ShowsCustom() const { return m_currentId - m_base >= 1000; }
    QList<QPushButton*> TypeButtons() const;

    std::unique_ptr<DizidUiForMac::Ui_ScheduleWidgetClass> m_pUi;
    QList<CRadioEditComb*> m_rows;
    int m_currentId = -1;
    int m_openingId = -1;
    ScheduleDaySelect* m_pDaySelect = nullptr;
    Options m_options;
    int m_base = 0;
    bool m_bHoliday = false;
    bool m_bOther = false;
    bool m_bEditable = false;
    int m_drawType = ScheduleTimeItem::Continuous;
    bool m_bEditMode = false;
    QList<QString> m_names;
    int m_maxItems = 8;
    bool m_bCachedChanges = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ScheduleWidget::Options)
