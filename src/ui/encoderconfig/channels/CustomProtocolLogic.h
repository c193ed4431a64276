// The custom stream protocols' rules without widgets: a protocol's checks (a name unique among
// the sixteen, ports 1-65535) in their order, each naming the field it refuses (the dialog's
// field table loads and stores the fields).  Pure functions; any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace Dizid
{

// The sixteen protocols as the device keeps them, record k being protocol k + 1.
struct tagCustomProtocols
{
    DEZ_CUSTOM_PROTOCAL protocols[16];
};
static_assert(sizeof(tagCustomProtocols) == 12992, "sixteen records of 812 bytes, nothing between");

// The fields a check refuses, in the order of the dialog's check chain.
enum class EProtocolField
{
    Name,
    MainPort,
    SubPort,
    MainPath,
    SubPath,
};

struct tagProtocolProblem
{
    EProtocolField field;
    QString message;
};

struct tagProtocolForm
{
    QString name;
    QString mainPort;
    QString mainPath;
    bool subOn = false;
    QString subPort;
    QString subPath;
};

class CCustomProtocolLogic
{
    Q_DECLARE_TR_FUNCTIONS(CCustomProtocolLogic)
public:
    static constexpr int s_nProtocols = 16;

    // The first failing check of protocol `index` and the field it refuses.
    static std::optional<tagProtocolProblem> CheckAt(const DEZ_CUSTOM_PROTOCAL (&records)[s_nProtocols],
                                                     int index, const tagProtocolForm& form);
    // CheckAt's message alone, as the refusal names it.
    static std::optional<QString> Check(const DEZ_CUSTOM_PROTOCAL (&records)[s_nProtocols], int index,
                                        const tagProtocolForm& form);
};

} // namespace Dizid
