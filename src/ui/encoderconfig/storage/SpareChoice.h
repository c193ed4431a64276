// What the spare disk dialog offers and sends, without widgets: a global spare and the
// device's arrays (at most 8) as the capability's "SpareType" allows (1 global, 2 array; all
// without a present capability), and the request of a choice.  Pure.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Dizid
{
class RAID;
}

class CSpareChoice
{
public:
    // list and capability may be null; neither is owned, both must outlive this.
    CSpareChoice(const tagDEZ_ARRAY_LIST* list, const Dizid::RAID* capability);

    bool OffersGlobal() const;
    // A global spare is the first choice where the capability names it.
    bool GlobalTickedAtFirst() const;
    // Names of the arrays offered, in list order; empty when array spares are not allowed.
    QStringList Arrays() const;

    // The request for a disk: a global spare, or the spare of the array at arrayIndex of the
    // list; nothing when neither is chosen.
    std::optional<SpareDiskRequest> Request(int diskNumber, bool global, int arrayIndex) const;

private:
    bool HasCapability() const;
    bool Allows(int spareType) const;

    const tagDEZ_ARRAY_LIST* m_pList;
    const Dizid::RAID* m_pCapability;
};
