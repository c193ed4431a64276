// NTP and time zone of a recorder: whether it synchronises its clock, the server, port and
// interval, and its offset from GMT.  Edits a copy: the opener sets m_ntpParam, calls
// ShowNTPInfo, runs the dialog and takes the copy back only when exec() returns 1.  The fields
// are rows of a field table on a record copy of m_ntpParam.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace DizidUiForMac
{
class Ui_DlgNTPSettings;
}

namespace qDizid
{
// One row of the time-zone list: its text and code (-12 to 13 whole hours, 2001-2008 the zones
// with minutes).
struct tagTimeZoneRow
{
    const char* text;
    int code;
};
const std::vector<tagTimeZoneRow>& TimeZoneRows();
// The hours and minutes of a code; 0 and 0 for a code not in the list.
std::pair<int, int> TimeZoneOffset(int code);
// The code the dialog selects for a stored offset; minutes 0 take the hours as the code, a pair
// no zone has the code 0.
int TimeZoneCode(int hours, int minutes);

// The checks of an enabled NTP, on the trimmed texts, in the order they run: each gives the
// reason, empty when the text is accepted.
QString NtpServerRefusal(const QString& server);
QString NtpPortRefusal(const QString& port);
QString NtpIntervalRefusal(const QString& interval);
} // namespace qDizid

class CNTPSettings : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CNTPSettings(QWidget* parent);
    ~CNTPSettings() override;

    DEZ_NTPPARA m_ntpParam;
    void ShowNTPInfo();
    void ShowAllState(bool enabled);
    DizidUiForMac::Ui_DlgNTPSettings* Form() const { return m_pUi.get(); }

public slots:
    void SetAllState();
    void GetZoneTime();
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddFields();

    std::unique_ptr<DizidUiForMac::Ui_DlgNTPSettings> m_pUi;
    CRecordCopy m_copy; // m_ntpParam as given and as edited
    CFieldTable m_fields;
};
