// The rules of the network disk dialog, without widgets: the ordered check of a Confirm over the
// eight rows it shows (entries 0-7 of the record; 8-15 are never touched; the dialog's field
// table reads and writes them).  Pure; UI thread only (device codec).
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <array>
#include <optional>

struct tagNetDiskRow
{
    QString address;
    QString path;
    int type = 0; // 0 NAS, 1 IP SAN
};

class CNetDiskRows
{
public:
    static constexpr int s_nRows = 8;
    using Rows = std::array<tagNetDiskRow, s_nRows>;

    enum class Field
    {
        Address,
        Path,
        Type,
    };

    struct tagFailure
    {
        int row = 0; // 0-7
        Field field = Field::Address;
        QString message;
    };

    // The first failing test over the rows (trimmed), in the dialog's order; nothing when all pass.
    static std::optional<tagFailure> Check(const Rows& rows);
};
