// The stream media server configuration: its RTSP listen port and port pool (read and written on
// the server over its management connection, behind the busy dialog) and which cameras of one
// group it forwards.  Every check runs before anything is written; the server's ports are written
// first and the camera assignments only once the server took them, so a refusal leaves nothing
// changed and the dialog open.  UI thread.
#pragma once

#include "module/InfoMgr/SMSMgr/SMS/SMS.h"
#include "module/Public/Handle.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QMap>

namespace DizidUiForMac
{
class Ui_SMSConfigUi;
}
class GroupComboModel;
class QAbstractItemModel;

class CSMSConfigDlg : public CBaseDialog
{
    Q_OBJECT
public:
    CSMSConfigDlg(const Dizid::CHandle<Dizid::CSMS>& server, QWidget* parent);
    ~CSMSConfigDlg() override;
    DizidUiForMac::Ui_SMSConfigUi& Form() { return *m_pForm; }

    // The first failing port rule's message (empty when all pass); tab 0 fields.
    struct tagPortCheck
    {
        enum Way
        {
            None,
            NoticeWithEvent,
            Notice,
            ListenTip,
        } way = None;
        QString message;
    };
    static tagPortCheck CheckPorts(uint16_t listen, uint16_t lower, uint16_t upper, uint16_t privatePort);

public slots:
    void accept() override;
    void GroupComboSelected(int iCurrentIndex);

private:
    void ShowChannel();
    void AddCamerasToTable(QAbstractItemModel* groups, const QModelIndex& group);
    QMap<int, bool> ReadMarks() const;
    bool ReadRemote(uint16_t& lower, uint16_t& upper, uint16_t& listen);
    uint16_t FieldPort(int which) const;
    void WriteMarks(const QMap<int, bool>& marks) const;

    DizidUiForMac::Ui_SMSConfigUi* m_pForm;
    Dizid::CHandle<Dizid::CSMS> m_hServer;
    GroupComboModel* m_pGroups;
    int m_iGroupRow = -1;
    QMap<int, bool> m_mapShown;     // camera row -> assigned to this server, as shown
    uint16_t m_read[3] = {0, 0, 0}; // listen, upper, lower as read
};
