// The checks of the typed-in fields before the encoder configuration dialog saves: a pure function
// of the loaded pages' texts, so a table of cases tests it without a form.  Only the pages that
// were shown (loaded) are checked; the first refused field ends the check.
#pragma once

#include <QMap>
#include <QString>

#include <cstdint>
#include <vector>

namespace qDizid
{

struct tagDeviceConfigFields
{
    bool generalLoaded = false, atmLoaded = false, otherLoaded = false;
    QMap<QString, QString> texts; /* text as typed, by object name */
    int atmInputMode = 0;
    bool dstEnabled = false;
    int dstStartMonth = 0, dstEndMonth = 0;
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
