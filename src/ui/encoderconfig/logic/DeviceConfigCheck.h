// The checks of the typed-in fields before the encoder configuration dialog saves: a pure function
// of the loaded pages' texts, so a table of cases tests it without a form.  Only the pages that
// were shown (loaded) are checked; the first refused field ends the check.
#pragma once

#include <QMap>
#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

namespace qDizid
{

struct tagDeviceConfigFields
{
    bool networkLoaded = false;
    uint16_t deviceType = 0;
    bool ipv6Login = false, rtspSupport = false;
    int rtspLoadResult = 0;
    QMap<QString, QString> texts; /* text as typed, by object name */
    QSet<QString> hidden;         /* object names */
};

struct tagDeviceConfigRefusal
{
    int row = 0;     /* the check that refused, in check order; 0 passed */
    QString field;   /* empty for the months */
    QString message; /* translated in the dialog's context */
    int page = -1;
};

tagDeviceConfigRefusal CheckDeviceConfigFields(const tagDeviceConfigFields&);
// The checks of one page only, in their order.
tagDeviceConfigRefusal CheckDeviceConfigFields(const tagDeviceConfigFields&, int page);
// The pages in the order their fields are checked before a save; the pages not named here follow
// in list order.
const std::vector<int>& DeviceConfigCheckOrder();

} // namespace qDizid
