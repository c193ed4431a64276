// The alarm and event panel (view type AlarmEvent): docked as a 30-pixel bar along the main window's
// bottom edge, raised to 215 pixels with the alarm list or the event list, or maximised into a
// tab.  The alarm list is filtered by four alarm groups; row actions: preview, e-mail, comments
// (kept across an alarm's start and stop rows), marking as seen, clearing, automatic preview.
// UI thread only.
#pragma once

#include "ui/shell/window/pages/AlarmPanelBase.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QString>

#include <memory>

class CAlarmDataBackup;
class CAlarmModel;
class CAlarmPreview;
class CTableView;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTimer;

namespace DizidUiForMac
{
class Ui_CAlarmEventClass;
} // namespace DizidUiForMac

class CAlarmEvent : public CAlarmPanelBase
{
    Q_OBJECT
public:
    static constexpr int kRaisedHeight = 215;
    static constexpr int kAutoHideMs = 1000;

    explicit CAlarmEvent(QWidget* parent = nullptr);
    ~CAlarmEvent() override;

    int GetType() override { return qDizid::struFrameTypeData::AlarmEvent; }
    bool IsRaise() const override { return m_bRaised; }
    // Closes an open alarm preview window.
    void OnUpdate() override;
    void OnCloseTab() override;
    void SetTitle(const QString& text);

    CAlarmModel* GetAlarmModel() const { return m_pAlarmModel; }
    QStandardItemModel* GetEventModel() const { return m_pEventModel; }
    CAlarmDataBackup& Backup() const { return *m_pBackup; }
    CTableView* Table() const;
    bool IsAlarmListShown() const { return m_bAlarmList; }
    bool IsTabMode() const { return m_bTabMode; }
    bool IsAutoHide() const { return m_bAutoHide; }
    // The alarm preview window open as a child of the panel, or null.
    CAlarmPreview* Preview() const;

public slots:
    void OnMaxsizeState() override;
    void on_btnShowHideContent_clicked();
    void on_btnMaxsize_clicked();
    void OnVoiceBtnClicked();
    void OnAutoPreviewBtnClicked();
    void OnAlarmbtnClicked();
    void OnEventBtnClicked();
    void OnLock();
    void OnAutoHide();
    void OnSortTable(int section, Qt::SortOrder order);
    void OnStateChanged(int);

    void OnClear();
    void OnClickAction(const QModelIndex& index);
    void OnEditingFinished(const QModelIndex& index);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnAlarmRowInserted(const QModelIndex& parent, int first, int last);
    void OnEventRowInserted(const QModelIndex& parent, int first, int last);
    void RightMouseResponse(const QPoint& pos);
    void OnAutoPreview();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupTable();
    void ConnectControls();
    void SetListStyle(bool alarms);
    void ShowAlarmEventList();
    void HideAlarmEventList();
    void EnterTabMode();
    void SetUnseen(int count);
    void SetShowHideLook(bool raised);
    void SetLockLook(bool autoHide);
    int InsertedRow(int first, int last) const;
    // The alarm model's row of the newest alarm row the proxy took in (first to last).
    int NewAlarmRow(int first, int last) const;
    void FitContentColumn(int firstRow, int lastRow);
    void ClearAlarmList();
    void ClearEventList();
    void SendAlarmEmail();
    void OpenPreview(unsigned int alarmId);
    void ShowPreviewOverPanel(CAlarmPreview* preview);
    void KeepComment(int sourceRow, const QString& comment);
    void WriteAlarmLogComment(int sourceRow, const QString& comment);

    std::unique_ptr<DizidUiForMac::Ui_CAlarmEventClass> m_pUi;
    bool m_bRaised = false;
    bool m_bAlarmList = true;
    bool m_bTabMode = false;
    bool m_bAutoHide = false;
    int m_nUnseen = 0; // alarm rows that came while the panel's tab was not shown
    CAlarmModel* m_pAlarmModel = nullptr;
    QStandardItemModel* m_pEventModel = nullptr;
    QSortFilterProxyModel* m_pAlarmProxy = nullptr;
    QSortFilterProxyModel* m_pEventProxy = nullptr;
    QString m_strLastAlarm;
    QString m_strLastEvent;
    QString m_strTitle; // the label's whole text
    QTimer* m_pAutoHideTimer = nullptr;
    std::unique_ptr<CAlarmDataBackup> m_pBackup;
};
