// "Add Channels": the cameras of one of the client's groups that no IP channel of the NVR carries
// yet, each with a check box, on the one "copy to" picker with the group chosen above the list.  Confirming
// puts the checked ones onto free channels of a copy of the NVR's IP-channel record; the opener takes the
// copy back with the entries used.  A cancelled dialog changes nothing.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/cameraconfig/StreamCfgCopy.h"

#include <QList>
#include <QModelIndex>

class GroupComboModel;
class QAbstractItemModel;
class QComboBox;

class CNVRChannel : public CStreamCfgCopy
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
    QComboBox* GroupCombo() const { return m_pGroupCombo; }

public slots:
    void GroupComboSelected(int index);
    void OnBtnSelectAllClick();
    // Puts the checked cameras onto free entries, then accepts; refuses more than the free ones,
    // and names the cameras whose log-in the NVR's record cannot hold whole (nothing is cut).
    void SlotSettings() override;

signals:
    void SignalNotice(const QString& text);

private:
    GroupComboModel* m_pGroups;
    QComboBox* m_pGroupCombo;
};
