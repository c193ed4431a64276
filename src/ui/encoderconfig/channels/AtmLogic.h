// What the ATM dialogs decide without widgets: the HEX rule, the texts of the frame format
// record's fields, and the checks and stores of the packet identification block, the
// transaction fields and the trigger block.  Pure functions; any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfig.h"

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

    static tagPacketForm PacketForm(const DEZ_ATM_PACKET_ID& block);
    static std::optional<tagAtmRefusal> CheckPacket(const tagPacketForm& form);
    // The filter's text, type and position are stored only while the filter is on.
    static void StorePacket(DEZ_ATM_PACKET_ID& block, const tagPacketForm& form);

    // A description's or trade action's fields over `form` (a trade action leaves the length
    // fields as they are).
    static tagTransactionForm DescriptionForm(const tagDEZ_ATM_PACKAGE_OTHERS& record,
                                              tagTransactionForm form);
    static tagTransactionForm ActionForm(const tagDEZ_ATM_PACKAGE_ACTION& record, tagTransactionForm form);
    static std::optional<tagAtmRefusal> CheckTransaction(const tagTransactionForm& form, bool actionPage);
    // The chosen kinds' fields are stored; those of the kinds not chosen keep their bytes.
    static void StoreDescription(tagDEZ_ATM_PACKAGE_OTHERS& record, const tagTransactionForm& form);
    static void StoreAction(tagDEZ_ATM_PACKAGE_ACTION& record, const tagTransactionForm& form);

    // The trigger flags as shown (only 1 counts) and stored for the first `channels` indexes.
    static std::vector<bool> TriggerChecks(const DEZ_ATM_TRIGGER& block, int channels);
    static void StoreTrigger(DEZ_ATM_TRIGGER& block, const std::vector<bool>& checks, bool delayOn,
                             const QString& delay);
};

} // namespace Dizid
