// The voice broadcast window: the shared device list with a box per device and an "All" box in
// the header that runs a batch behind the busy dialog.  Non-modal; UI thread only.
#pragma once

#include "ui/devicetools/DeviceBroadCastModel.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

class CTableView;

class CBroadCastWidget : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CBroadCastWidget(QWidget* parent);

    CTableView* Table() const { return m_pTable; }

public slots:
    void OnHeadClicked(int state);
    void OnBeginBroadCastThread(int state);
    void OnBroadcastEnd(const QMap<unsigned int, int>& participants, const QStringList& failures,
                        bool startBatch);

private:
    // Released at shut-down, possibly before this window.
    QPointer<DeviceBroadCastModel> m_pModel;
    CTableView* m_pTable;
    QMap<unsigned int, int> m_batchBefore; // the participants the running batch started from
};
