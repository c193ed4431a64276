// What the ATM dialogs decide without widgets: the HEX rule, the checks of the packet
// identification block and of the transaction fields, and which trigger flags show on.  Pure
// functions; any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

namespace Dizid
{

// A field that refused the form, by its role, and why.
struct tagAtmRefusal
{
    enum Field
    {
        StartId,
        StopId,
        FilterText,
        FilterPosition,
        FixedOffset,
        Token,
        Multiplier,
        ExtraLength,
        FixedLength,
        MinLength,
        MaxLength,
        Termination,
        LengthValue,
        AutoPosition,
        OverlayX,
        OverlayY,
        ActionCode,
        TimeDelay,
    };
    Field field;
    QString text;
};

// The packet identification block as the form shows it.
struct tagPacketForm
{
    QString startId;
    bool startHex = false;
    QString stopId;
    bool stopHex = false;
    bool filterOn = false;
    QString filterText;
    bool filterHex = false;
    QString position;
};

// One transaction field or trade action as the form shows it.  Kinds are the button ids:
// location 0 token offset, 1 fixed offset; length 0 variable, 1 fixed, 2 auto; overlay 0 none,
// 1 custom.
struct tagTransactionForm
{
    int location = 0;
    int length = 0;
    int overlay = 0;
    QString fixedOffset;
    QString token;
    bool tokenHex = false;
    QString multiplier;
    QString extraLength;
    QString fixedLength;
    QString minLength;
    QString maxLength;
    QString termination;
    bool terminationHex = false;
    QString lengthValue;
    QString position;
    QString x;
    QString y;
    QString displayPrefix;
    QString actionCode;
    bool actionHex = false;
};

class CAtmLogic
{
    Q_DECLARE_TR_FUNCTIONS(CAtmLogic)
public:
    // 1: an odd number of characters (tested first); 2: a character that is no hexadecimal
    // digit; 0: otherwise (the empty text too).  The text is tested as given.
    static int CheckHex(const QString& text);

    static std::optional<tagAtmRefusal> CheckPacket(const tagPacketForm& form);
    static std::optional<tagAtmRefusal> CheckTransaction(const tagTransactionForm& form, bool actionPage);

    // The trigger flags as shown (only 1 counts) for the first `channels` indexes.
    static std::vector<bool> TriggerChecks(const DEZ_ATM_TRIGGER& block, int channels);
};

} // namespace Dizid
