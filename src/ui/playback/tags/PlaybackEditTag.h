// The tag list of one playback window: one row per tag found for it, from which a tag is renamed
// or deleted on the device, or the window's playback moved to 30 s before it.  The window creates
// it and keeps a guarded pointer; the list changes only through its own deletes and renames and
// the window's InsertLabelFile calls.
//
// Threads: UI thread; the device calls run through the busy call (worker + busy box).
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <ctime>
#include <memory>

class CPlayBackWidgetPrivate;
class QStandardItemModel;

namespace DizidUiForMac
{
class Ui_CPlaybackEditTagClass;
} // namespace DizidUiForMac

namespace Dizid
{
class CPlaybackFile;
} // namespace Dizid

class CPlaybackEditTag : public CBaseDialog
{
    Q_OBJECT
public:
    enum Column
    {
        ColumnIndex = 0,
        ColumnName,
        ColumnTime,
        ColumnEdit,
        ColumnDelete,
        ColumnLocation,
        ColumnCount
    };
    static constexpr int kTimeRole = Qt::UserRole + 1;
    static constexpr long kLocationLead = 30;

    CPlaybackEditTag(CPlayBackWidgetPrivate* priv, int wndId, QWidget* parent = nullptr);
    ~CPlaybackEditTag() override;

    void InsertLabelFile(int row, Dizid::CPlaybackFile* tag);
    // Inserts the tag's row at its position in the window's tag files; nothing when not there.
    void InsertLabelFile(Dizid::CPlaybackFile* tag);
    void UpdateTagIndex(int row);
    QStandardItemModel* Model() const { return m_pTagModel; }

public slots:
    void OnClickAction(const QModelIndex& index);
    // Renames the tag being edited (m_tmEditTag) to name.
    void OnAddTag(const QString& name);

signals:
    void SignalDeleteTag(int row);
    void SignalSetPlaybackTime(int wndId, time_t time);

private:
    void DeleteTag(int row);
    void EditTag(int row);
    long TagTime(int row) const;
    // Runs the device call off the UI thread under the busy box; its result (false when cancelled).
    bool RunDeviceCall(const std::function<bool()>& call);

    std::unique_ptr<DizidUiForMac::Ui_CPlaybackEditTagClass> ui;
    CPlayBackWidgetPrivate* m_pWidgetPrivate;
    int m_iWndId;
    QStandardItemModel* m_pTagModel;
    unsigned int m_tmEditTag = 0;
    int m_iEditRow = -1;
};
