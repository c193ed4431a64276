// "Add Channels": the cameras of one of the client's groups that no IP channel of the NVR carries
// yet, each with a check box.  Confirming puts the checked ones onto free channels of a copy of the
// NVR's IP-channel record; the opener takes the copy back with the entries used.  A cancelled
// dialog changes nothing.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QList>
#include <QModelIndex>

#include <memory>

class GroupComboModel;
class QAbstractItemModel;

namespace DizidUiForMac
{
class Ui_NVRChannel;
}

class CNVRChannel : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CNVRChannel(QWidget* parent);
    ~CNVRChannel() override;

    tagDEZ_IPPARACFG_V40 ipChannels{}; // the opener's working copy; changed on confirmation
    int usedChannelCount = 0;          // entries in use, counted by the opener
    int firstEntry = 0;                // the channel selected in the opener: cameras go from it on
    int groupRow = 0;                  // the group shown, as a row of the group model
    QList<int> assignedEntries;        // the entries written, in camera order

    void ShowChannel();
    // Lists the cameras of the group not yet on the NVR; nothing for a null model or index.
    void AddCamerasToTable(QAbstractItemModel* model, const QModelIndex& group);
    // The group-model rows of the checked cameras, in table order.
    QList<unsigned int> GetSelectedCameraRows() const;
    DizidUiForMac::Ui_NVRChannel* Form() const { return m_pUi.get(); }

public slots:
    void GroupComboSelected(int index);
    void OnBtnSelectAllClick();
    void SlotSettings();

signals:
    void SignalNotice(const QString& text);

private:
    std::unique_ptr<DizidUiForMac::Ui_NVRChannel> m_pUi;
    GroupComboModel* m_pGroups;
};
