// The holiday table of an encoding device as an item model (32 rows of 6 columns once read):
// a kit record copy of the table, whose working copy the holiday editor changes one holiday at a
// time and whose loaded copy is the table as last read from or written to the device.  The device is read
// once, in the background, and written on save only when the working copy differs.  A table never read opens
// no editor and is never written.  UI thread, except SetHolidayParmCfg and the reading, which a call
// runner's batch runs on its worker while the dialog waits.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/DeviceRecords.h"
#include "ui/configkit/RecordCopy.h"

#include <QLocale>
#include <QStandardItemModel>

#include <functional>
#include <optional>

class CCallRunner;

class CHolidayTempModel : public QStandardItemModel
{
    Q_OBJECT
public:
    CHolidayTempModel(int loginId, QObject* parent, tagConfigSdk sdk = tagConfigSdk::Device());
    ~CHolidayTempModel() override;

    // Reads the device's table on the runner's pool; done(true) once the rows show it.
    void Load(CCallRunner& runner, std::function<void(bool)> done = {});
    bool IsLoaded() const { return m_table.CanWrite(); }
    // The table's copies, for the page that shows it (its changed mark, the close question).
    const CRecordCopy& Record() const { return m_table; }
    CRecordCopy& Record() { return m_table; }

    void Reload();
    tagDEZ_HOLIDAY_PARAM* GetHolidayParm(int index);
    // Stores the holiday unless it overlaps another or the table was never read.
    bool SetHolidayParm(int index, tagDEZ_HOLIDAY_PARAM& holiday);
    bool PraseCross(int index, tagDEZ_HOLIDAY_PARAM& holiday);
    // Writes the working copy when it differs from the loaded one: true when nothing needed
    // writing or the write succeeded.  A table never read is never written.
    bool SetHolidayParmCfg();
    // Runs SetHolidayParmCfg as a batch of the runner (the window stays responsive).
    bool Save(CCallRunner& runner, const QString& title);

    QString GetMonthDayName(QLocale locale, int month, int day) const;
    QString GetIndexOfWeek(int week) const;
    // The locale of the texts; the client's language unless set.
    void SetLocale(const QLocale& locale) { m_locale = locale; }

private:
    void Apply(const tagDEZ_HOLIDAY_PARAM_CFG& table);
    QString DateText(const tagDEZ_HOLIDAY_PARAM& holiday, bool start) const;

    int m_loginId;
    tagConfigSdk m_sdk;
    tagDEZ_HOLIDAY_PARAM_CFG& Table() { return m_table.Working<tagDEZ_HOLIDAY_PARAM_CFG>(); }

    CRecordCopy m_table{{DEZ_GET_HOLIDAY_PARAM_CFG, DEZ_SET_HOLIDAY_PARAM_CFG, -1, tr("Holiday")},
                        sizeof(tagDEZ_HOLIDAY_PARAM_CFG)};
    std::optional<QLocale> m_locale;
};
