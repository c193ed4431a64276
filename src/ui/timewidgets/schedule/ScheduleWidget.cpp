#include "ui/timewidgets/schedule/ScheduleWidget.h"

#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordScheduleMgr.h"
#include "module/Public/Error.h"
#include "ui/timewidgets/schedule/GraphicsView.h"
#include "ui/timewidgets/schedule/ScheduleDaySelect.h"
#include "ui/timewidgets/schedule/ScheduleFrame.h"
#include "ui/timewidgets/schedule/ScheduleTemplateMatcher.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui_ScheduleWidget.h"

#include <QLayout>

#include <algorithm>

namespace
{
const int kCustomId = ScheduleFrame::s_nCustomId;
const int kStoredRows = ScheduleFrame::s_nTemplatesPerKind;
const int kNameBytes = 32;
const char kPressed[] = "border-image: url(:/images/button/button_hover.png);";
const char kNormal[] = "border-image: url(:/images/button/button.png);";

Dizid::CRecordScheduleMgr* Store()
{
    return Dizid::CSingleton<Dizid::CRecordScheduleMgr>::Instance();
}

} // namespace

ScheduleWidget::ScheduleWidget(Options options, QWidget* parent)
    : ScheduleWidget(options, false, parent, false)
{
    Frame()->setMinimumSize(0, 0);
    Frame()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FixSize(555);
}

ScheduleWidget::ScheduleWidget(Options options, bool bHoliday, QWidget* parent, bool bOther)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_ScheduleWidgetClass>()), m_options(options),
      m_bHoliday(bHoliday), m_bOther(bOther)
{
    m_maxItems = CScheduleTemplateMatcher::s_nAllPeriods;
    InitSchedule();
    OnTempChanged(0);
    if (m_bHoliday)
    {
        FixSize(570);
    }
    else
    {
        Frame()->setFixedSize(721, 400);
        FixSize(555);
    }
    m_pUi->m_pBtnMotion->hide();
    m_pUi->m_pBtnAlarm->hide();
}

ScheduleWidget::~ScheduleWidget() = default;

void ScheduleWidget::FixSize(int height)
{
    // Its layout widens it past this for a long name, also one renamed while it is open.
    const int usualWidth = 885;
    // The week keeps the room its day keys and timelines are drawn in; the names' column takes
    // what it lacks.
    const int weekWidth = 711;
    Frame()->setMinimumWidth(
        std::max({Frame()->minimumWidth(), weekWidth, Frame()->minimumSizeHint().width()}));
    GetSetUpUiWidget()->setMinimumWidth(0); // its layout's minimum counts, not the frame's default
    setFixedHeight(height);
    resize(usualWidth, height);
    if (layout() != nullptr)
        layout()->setSizeConstraint(QLayout::SetMinimumSize);
}

ScheduleFrame* ScheduleWidget::Frame() const
{
    return m_pUi->m_pScheduleFrame;
}

bool ScheduleWidget::IsRecordLikeKind() const
{
    return CScheduleTemplateMatcher(m_base).IsRecordLike();
}

int ScheduleWidget::FirstEditableId() const
{
    return IsRecordLikeKind() ? 3 : 2;
}

int ScheduleWidget::RowId(int row) const
{
    return row == m_rows.size() - 1 ? kCustomId : row;
}

// ---- set-up ----

void ScheduleWidget::InitSchedule()
{
    SetShowCloseBtn(true);
    SetTitle(tr("Templates Select"));
    SetConfirmBtnText(tr("OK"));
    SetOKBtnBehavior(false);
    SetCancleBtnBehavior(false);
    SetCloseBtnBehavior(false);
    m_bCachedChanges = false;
    m_currentId = m_openingId = -1;
    m_base = 0;
    m_pDaySelect = nullptr;

    m_pUi->setupUi(GetSetUpUiWidget());
    m_rows = {m_pUi->pDayFrame,    m_pUi->pWorkDayFrame, m_pUi->pAlarmFrame,  m_pUi->pTemp01Frame,
              m_pUi->pTemp02Frame, m_pUi->pTemp03Frame,  m_pUi->pTemp04Frame, m_pUi->pTemp05Frame,
              m_pUi->pTemp06Frame, m_pUi->pTemp07Frame,  m_pUi->pTemp08Frame, m_pUi->pCustomFrame};
    m_pUi->m_pBtnEventCommand->hide();
    if (m_bHoliday)
        Frame()->LoadHoliday();
    m_pUi->m_pBtnOther->setVisible(m_bOther);

    connect(this, &ScheduleWidget::SignalTypeChange, Frame(), &ScheduleFrame::SignalTypeChange);
    InitKind();
    InitRows();
    Frame()->GetAllTemplateData(m_base);
    m_pUi->m_pBtnRemove->setToolTip(tr("Remove"));
    m_pUi->m_pBtnEmpty->setToolTip(tr("Delete All"));
    m_pUi->m_pBtnCopy->setToolTip(tr("Copy to"));
    Connect();
    ConfirmButton()->setFocus();
}

void ScheduleWidget::InitKind()
{
    struct tagKind
    {
        Option bit;
        int base;
        int type;
    };
    using M = CScheduleTemplateMatcher;
    static const tagKind kinds[] = {{RecordKind, M::RecordTemplates, 0},
                                    {MotionKind, M::MotionTemplates, ScheduleTimeItem::Motion},
                                    {TamperKind, M::TamperTemplates, ScheduleTimeItem::Tamper},
                                    {VideoLossKind, M::VideoLossTemplates, ScheduleTimeItem::VideoLoss},
                                    {AlarmKind, M::AlarmTemplates, ScheduleTimeItem::Alarm},
                                    {CaptureKind, M::CaptureTemplates, ScheduleTimeItem::Continuous}};
    for (const tagKind& kind : kinds)
    {
        if (!m_options.testFlag(kind.bit))
            continue;
        m_base = kind.base;
        if (kind.type != 0)
            emit SignalTypeChange(ScheduleTimeItem::ScheduleItemType(kind.type));
        break;
    }
    if (m_base == CScheduleTemplateMatcher::CaptureTemplates)
    {
        m_pUi->m_pBtnContinuous->setText(tr("Schedule Capture"));
        m_pUi->m_pBtnEvent->setText(tr("Event Capture"));
        m_pUi->m_pBtnCommand->hide();
    }
    if (!IsRecordLikeKind())
    {
        m_pUi->m_pBtnContinuous->hide();
        m_pUi->m_pBtnEvent->hide();
        m_pUi->m_pBtnCommand->hide();
        m_pUi->m_pBtnEventCommand->hide();
        m_pUi->m_pBtnOther->hide();
    }
}

void ScheduleWidget::InitRows()
{
    auto* validator = new CRegExpValidator(kNameBytes, this);
    const CScheduleTemplateMatcher templates(m_base);
    for (int row = 0; row < m_rows.size(); ++row)
    {
        CRadioEditComb* comb = m_rows.at(row);
        comb->SetShowOption(CRadioEditComb::ShowChoice);
        comb->SetValidator(validator);
        comb->SetId(RowId(row));
        comb->SetText(templates.RowText(row));
        connect(comb, &CRadioEditComb::SignalSelected, this, &ScheduleWidget::OnTempChanged);
    }
}

void ScheduleWidget::Connect()
{
    connect(m_pUi->m_pBtnContinuous, &QPushButton::clicked, this, &ScheduleWidget::OnBtnContinue);
    connect(m_pUi->m_pBtnEvent, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEvent);
    connect(m_pUi->m_pBtnCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCommand);
    connect(m_pUi->m_pBtnEventCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEventCommand);
    connect(m_pUi->m_pBtnOther, &QPushButton::clicked, this, &ScheduleWidget::OnBtnOther);
    connect(m_pUi->m_pBtnRemove, &QPushButton::clicked, this, &ScheduleWidget::OnBtnDelete);
    connect(m_pUi->m_pBtnEmpty, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEmpty);
    connect(m_pUi->m_pBtnCopy, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCopy);
    connect(m_pUi->m_pBtnEditTemp, &QPushButton::clicked, this, &ScheduleWidget::OnEditTemplate);
    connect(m_pUi->m_pBtnMotion, &QPushButton::clicked, this, &ScheduleWidget::OnBtnMotion);
    connect(m_pUi->m_pBtnAlarm, &QPushButton::clicked, this, &ScheduleWidget::OnBtnAlarm);
    connect(this, &ScheduleWidget::SaveScheduleTemp, Frame(), &ScheduleFrame::OnSave);
    connect(this, &ScheduleWidget::SignalDeleteSelectItem, Frame(), &ScheduleFrame::SignalDeleteSelectItem);
    connect(this, &ScheduleWidget::LoadTempByType, Frame(), &ScheduleFrame::OnLoadTemp);
    connect(Frame(), &ScheduleFrame::SignalScenceSelected, this, &ScheduleWidget::OnScenceSelected);
    connect(Frame(), &ScheduleFrame::SignalSaveFailed, this, &ScheduleWidget::OnSaveFailed);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &ScheduleWidget::OnConfirm);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &ScheduleWidget::OnCancleClicked);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &ScheduleWidget::OnCloseClicked);
}

// ---- the week ----

void ScheduleWidget::SetRecordParameters(const ScheduleWeek& week)
{
    const int match = CompareRecordParameters(week);
    if (match == -1)
    {
        Frame()->SetRecordParameters(week);
        m_openingId = m_base + kCustomId;
        OnTempChanged(kCustomId);
        return;
    }
    m_openingId = match;
    OnTempChanged(match - m_base);
}

int ScheduleWidget::CompareRecordParameters(const ScheduleWeek& week) const
{
    return CScheduleTemplateMatcher(m_base, m_maxItems).Match(week);
}

int ScheduleWidget::MatchRecordTemplate(const ScheduleWeek& week, int maxItems)
{
    return CScheduleTemplateMatcher(0, maxItems).Match(week);
}

QString ScheduleWidget::RecordTemplateText(int id)
{
    return CScheduleTemplateMatcher(0).Text(id);
}

ScheduleWeek ScheduleWidget::GetRecordParameters() const
{
    return Frame()->GetRecordParameters();
}

QString ScheduleWidget::GetTempText() const
{
    for (const CRadioEditComb* row : m_rows)
        if (row->IsSelected())
            return row->GetText();
    return QString();
}

QString ScheduleWidget::GetTempTextByIndex(int id) const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (RowId(row) == id)
            return m_rows.at(row)->GetText();
    return m_rows.last()->GetText();
}

void ScheduleWidget::SetMaxItemNum(int n)
{
    m_maxItems = n;
    Frame()->SetMaxItemNum(n);
}

void ScheduleWidget::SetPCNVRMode()
{
    m_pUi->m_pBtnEvent->show();
    m_pUi->m_pBtnCommand->hide();
    m_pUi->m_pBtnEventCommand->hide();
    m_pUi->m_pBtnOther->hide();
    m_pUi->m_pBtnMotion->hide();
    m_pUi->m_pBtnAlarm->hide();
}

// ---- choosing a schedule ----

void ScheduleWidget::OnTempChanged(int iType)
{
    if (auto* sender = qobject_cast<CRadioEditComb*>(this->sender()))
        for (CRadioEditComb* row : m_rows)
            row->SetSelected(row == sender, m_bEditMode);
    if (Frame()->CheckForSave())
        m_bCachedChanges = true;
    const int id = iType + m_base;
    if (id != m_currentId)
    {
        m_currentId = id;
        InitTempByType(iType);
    }
    emit LoadTempByType(m_currentId);
}

QList<QPushButton*> ScheduleWidget::TypeButtons() const
{
    return {m_pUi->m_pBtnContinuous, m_pUi->m_pBtnEvent,  m_pUi->m_pBtnCommand, m_pUi->m_pBtnEventCommand,
            m_pUi->m_pBtnOther,      m_pUi->m_pBtnMotion, m_pUi->m_pBtnAlarm};
}

void ScheduleWidget::EnableEditButtons(bool enable)
{
    for (QPushButton* button : TypeButtons())
        button->setEnabled(enable);
    m_pUi->m_pBtnEmpty->setEnabled(enable);
    for (CGraphicsView* view : Frame()->Views())
        view->m_bReadOnly = !enable;
}

void ScheduleWidget::InitTempByType(int iType)
{
    EnableEditButtons(false);
    SetOkBtnEnable(m_options.testFlag(Apply));
    m_pUi->m_pBtnRemove->setEnabled(false);
    m_pUi->m_pBtnCopy->setEnabled(false);
    for (QPushButton* button :
         {m_pUi->m_pBtnContinuous, m_pUi->m_pBtnCommand, m_pUi->m_pBtnEvent, m_pUi->m_pBtnEventCommand})
        button->setStyleSheet(kNormal);
    m_bEditable = false;
    for (int row = 0; row < m_rows.size(); ++row)
        m_rows.at(row)->SetSelected(RowId(row) == iType, false);

    m_pUi->m_pBtnEditTemp->show();
    const bool fixed = iType < FirstEditableId();
    if (m_bEditMode)
    {
        m_pUi->m_pBtnEditTemp->hide();
        m_bEditable = !fixed && iType <= kCustomId;
    }
    else if (iType == kCustomId)
    {
        m_bEditable = true;
        m_pUi->m_pBtnEditTemp->hide();
    }
    else if (fixed)
    {
        m_pUi->m_pBtnEditTemp->hide();
    }
    if (m_bEditable)
    {
        EnableEditButtons(true);
        PressTypeButton(m_drawType);
    }
    Frame()->SetEnableEdit(m_bEditable);
}

void ScheduleWidget::PressOneOf(const QList<QPushButton*>& group, QPushButton* pressed)
{
    for (QPushButton* button : group)
        button->setStyleSheet(button == pressed ? kPressed : kNormal);
}

void ScheduleWidget::PressTypeButton(int type)
{
    const QList<QPushButton*> recordGroup = {m_pUi->m_pBtnContinuous, m_pUi->m_pBtnEvent,
                                             m_pUi->m_pBtnCommand, m_pUi->m_pBtnEventCommand};
    switch (type)
    {
    case ScheduleTimeItem::Continuous:
        PressOneOf(recordGroup, m_pUi->m_pBtnContinuous);
        break;
    case ScheduleTimeItem::Event:
        PressOneOf(recordGroup, m_pUi->m_pBtnEvent);
        break;
    case ScheduleTimeItem::Command:
        PressOneOf(recordGroup, m_pUi->m_pBtnCommand);
        break;
    case ScheduleTimeItem::EventCommand:
        PressOneOf(recordGroup, m_pUi->m_pBtnEventCommand);
        break;
    case ScheduleTimeItem::Motion:
        PressOneOf({m_pUi->m_pBtnMotion, m_pUi->m_pBtnAlarm, m_pUi->m_pBtnContinuous}, m_pUi->m_pBtnMotion);
        break;
    case ScheduleTimeItem::Alarm:
        PressOneOf({m_pUi->m_pBtnMotion, m_pUi->m_pBtnAlarm, m_pUi->m_pBtnContinuous}, m_pUi->m_pBtnAlarm);
        break;
    default:
        break;
    }
}

// ---- record types and span buttons ----

void ScheduleWidget::ChooseDrawType(ScheduleTimeItem::ScheduleItemType type)
{
    m_drawType = type;
    emit SignalTypeChange(type);
    PressTypeButton(type);
}

void ScheduleWidget::OnBtnContinue()
{
    ChooseDrawType(ScheduleTimeItem::Continuous);
}

void ScheduleWidget::OnBtnEvent()
{
    ChooseDrawType(ScheduleTimeItem::Event);
}

void ScheduleWidget::OnBtnCommand()
{
    ChooseDrawType(ScheduleTimeItem::Command);
}

void ScheduleWidget::OnBtnEventCommand()
{
    ChooseDrawType(ScheduleTimeItem::EventCommand);
}

void ScheduleWidget::OnBtnMotion()
{
    ChooseDrawType(ScheduleTimeItem::Motion);
}

void ScheduleWidget::OnBtnAlarm()
{
    ChooseDrawType(ScheduleTimeItem::Alarm);
}

void ScheduleWidget::OnBtnOther()
{
    emit SignalTypeChange(ScheduleTimeItem::Other);
}

void ScheduleWidget::OnScenceSelected(bool bSel)
{
    m_pUi->m_pBtnRemove->setEnabled(bSel && m_bEditable);
    m_pUi->m_pBtnCopy->setEnabled(bSel && m_bEditable && (ShowsCustom() || m_bEditMode));
}

void ScheduleWidget::OnBtnDelete()
{
    emit SignalDeleteSelectItem();
    update();
}

void ScheduleWidget::OnBtnEmpty()
{
    Frame()->Clear();
    update();
}

void ScheduleWidget::OnBtnCopy()
{
    if (!m_pDaySelect)
    {
        m_pDaySelect = new ScheduleDaySelect(this, m_bHoliday);
        connect(m_pDaySelect, &ScheduleDaySelect::CheckedDay, Frame(), &ScheduleFrame::OnCheckdDay);
    }
    QPushButton* copy = m_pUi->m_pBtnCopy;
    m_pDaySelect->move(copy->mapToGlobal(QPoint(0, copy->height())));
    m_pDaySelect->show();
}

// ---- edit mode ----

int ScheduleWidget::SelectedRowId() const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row)->IsSelected())
            return RowId(row);
    return m_currentId - m_base;
}

void ScheduleWidget::OnEditTemplate()
{
    m_bEditMode = true;
    m_pUi->m_pBtnEditTemp->hide();
    m_names.clear();
    for (int row = 0; row < m_rows.size(); ++row)
    {
        CRadioEditComb* comb = m_rows.at(row);
        m_names.append(comb->GetText());
        const int id = RowId(row);
        const bool fixedOrCustom = id < FirstEditableId() || id == kCustomId;
        comb->SetShowOption(fixedOrCustom ? CRadioEditComb::ShowLabel : CRadioEditComb::ShowEdit);
    }
    const int id = SelectedRowId();
    for (int row = 0; row < m_rows.size(); ++row)
        if (RowId(row) == id)
            m_rows.at(row)->SetSelected(true, true);
    InitTempByType(id);
    OnTempChanged(id);
    SetTitle(tr("Templates Edit"));
    SetConfirmBtnText(tr("Save"));
}

bool ScheduleWidget::TemplateNameModified() const
{
    for (int row = 0; row < m_rows.size() && row < m_names.size(); ++row)
        if (m_rows.at(row)->GetText() != m_names.at(row))
            return true;
    return false;
}

bool ScheduleWidget::SaveTemplateName()
{
    QList<QString> working = m_names;
    bool changed = false;
    for (int row = 0; row < m_rows.size() && row < working.size(); ++row)
    {
        CRadioEditComb* comb = m_rows.at(row);
        const QString text = comb->GetText();
        if (text == m_names.at(row))
            continue;
        if (text.trimmed().isEmpty())
        {
            comb->ShowTooltip(tr("Template name cannot be empty."));
            return false;
        }
        if (working.contains(text))
        {
            comb->ShowTooltip(tr("Template name already exists."));
            return false;
        }
        working[row] = text;
        changed = true;
    }
    if (!changed)
        return true;
    for (int row = FirstEditableId(); row < kStoredRows; ++row)
    {
        const QString text = m_rows.at(row)->GetText();
        if (text == m_names.at(row))
            continue;
        Dizid::CRecordSchedule* stored = Store()->GetRecordSchedule(static_cast<unsigned long>(m_base + row));
        if (!stored)
            continue;
        bool saved = false;
        try
        {
            saved = stored->SetTemplateName(qDizid::ConvertFromUnicodeQString(text, false));
        }
        catch (const Dizid::CError&)
        {
            saved = false;
        }
        if (!saved)
        {
            m_rows.at(row)->ShowTooltip(tr("Template name could not be saved."));
            return false;
        }
    }
    m_names = working;
    return true;
}

void ScheduleWidget::ReturnToSelectionMode()
{
    SetTitle(tr("Templates Select"));
    SetConfirmBtnText(tr("OK"));
    m_pUi->m_pBtnEditTemp->show();
    m_bEditMode = false;
    for (CRadioEditComb* comb : m_rows)
        comb->SetShowOption(CRadioEditComb::ShowChoice);
    const int id = SelectedRowId();
    for (int row = 0; row < m_rows.size(); ++row)
        if (RowId(row) == id)
            m_rows.at(row)->SetSelected(true, false);
    InitTempByType(id);
    OnTempChanged(id);
    m_bCachedChanges = false;
}

void ScheduleWidget::CancleTemplateEdit()
{
    Frame()->GetAllTemplateData(m_base);
    for (int row = FirstEditableId(); row < kStoredRows && row < m_names.size(); ++row)
        if (m_rows.at(row)->GetText() != m_names.at(row))
            m_rows.at(row)->SetText(m_names.at(row));
}

bool ScheduleWidget::ChangedFromOpening() const
{
    // A template editor opens on no schedule: there is no change to ask about.
    return m_openingId != -1 && m_openingId != m_currentId;
}

void ScheduleWidget::RestoreOpeningTemplate()
{
    // A template editor never had a schedule to open with: there is nothing to restore.
    if (m_openingId == -1)
        return;
    OnTempChanged(m_openingId - m_base);
}

// ---- confirm, cancel, close ----

void ScheduleWidget::OnConfirm()
{
    if (m_bEditMode)
    {
        Frame()->CheckForSave();
        if (SaveTemplateName())
        {
            emit SaveScheduleTemp(true);
            ReturnToSelectionMode();
        }
        return;
    }
    if (ShowsCustom())
        Frame()->CheckForSave();
    emit SaveScheduleTemp(false);
    accept();
}

void ScheduleWidget::OnCancleClicked()
{
    if (m_bEditMode)
    {
        CancleTemplateEdit();
        ReturnToSelectionMode();
        return;
    }
    if (m_openingId != m_currentId)
        RestoreOpeningTemplate();
    reject();
}

void ScheduleWidget::OnCloseClicked()
{
    const QString title = tr("Information");
    if (m_bEditMode)
    {
        const bool namesChanged = TemplateNameModified();
        // Always asked: it also caches the spans redrawn on the shown template.
        const bool spansChanged = Frame()->CheckForSave();
        const bool modified = namesChanged || spansChanged || m_bCachedChanges;
        if (modified)
        {
            if (CWarningDlg::CheckMessageInfo(
                    title, tr("Schedule template was modified, do you want to save now?"), this) == 1)
            {
                if (namesChanged && !SaveTemplateName())
                    return;
                emit SaveScheduleTemp(true);
            }
            else
            {
                CancleTemplateEdit();
                RestoreOpeningTemplate();
            }
            accept();
            return;
        }
        if (ChangedFromOpening() &&
            CWarningDlg::CheckMessageInfo(title, tr("Do you want to change template?"), this) != 1)
            RestoreOpeningTemplate();
        accept();
        return;
    }
    if (ChangedFromOpening())
    {
        if (CWarningDlg::CheckMessageInfo(title, tr("Do you want to change template?"), this) == 1)
        {
            accept();
            return;
        }
        RestoreOpeningTemplate();
    }
    if (ShowsCustom() && (Frame()->CheckForSave() || m_bCachedChanges) &&
        CWarningDlg::CheckMessageInfo(title, tr("Schedule template was modified, do you want to save now?"),
                                      this) != 1)
        Frame()->LoadCustomTemp();
    accept();
}

void ScheduleWidget::OnSaveFailed(QList<int> templates)
{
    QStringList names;
    for (int index : templates)
        names << GetTempTextByIndex(index - m_base);
    CWarningDlg::ShowMessageInfo(tr("Information"),
                                 tr("These schedule templates could not be saved: %1.").arg(names.join(", ")),
                                 this);
}
