// The checks Save runs on the NVR dialog's General and Network pages before anything is taken
// from the widgets or written: only loaded pages are checked, texts are trimmed, the first bad
// field wins.  Pure function over the texts as typed.
#pragma once

#include <QString>

namespace qDizid
{

struct tagNvrConfigFields
{
    bool generalLoaded = false;
    bool networkLoaded = false;
    QString deviceNumber;
    QString ipAddress;
    QString port;
    QString mask;
    QString gateway;
};

struct tagNvrConfigRefusal
{
    int page = -1; // the dialog's page row of the field; -1 when all passed
    QString field; // object name of the refused field
    QString message;
    bool Passed() const { return page < 0; }
};

tagNvrConfigRefusal CheckNvrConfigFields(const tagNvrConfigFields& fields);

} // namespace qDizid
