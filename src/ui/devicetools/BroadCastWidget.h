// The voice broadcast window: the shared device list with a box per device and an "All" box in
// the header that runs a batch behind the busy dialog.  Non-modal; UI thread only.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QMap>
#include <QStringList>

class CTableView;
class DeviceBroadCastModel;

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
    DeviceBroadCastModel* m_pModel;
    CTableView* m_pTable;
};
