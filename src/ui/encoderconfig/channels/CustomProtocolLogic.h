// The custom stream protocols' rules without widgets: what a protocol shows, its checks (a
// name unique among the sixteen, ports 1-65535) and what is stored.  Pure functions; any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfig.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace Dizid
{

struct tagProtocolForm
{
    QString name;
    int mainTransport = -1; // -1: no item selected
    QString mainPort;
    QString mainPath;
    bool subOn = false;
    int subTransport = -1;
    QString subPort;
    QString subPath;
};

class CCustomProtocolLogic
{
    Q_DECLARE_TR_FUNCTIONS(CCustomProtocolLogic)
public:
    static constexpr int s_nProtocols = 16;

    static tagProtocolForm Form(const DEZ_CUSTOM_PROTOCAL& record);
    // The first failing check of protocol `index`, as the warning names it.
    static std::optional<QString> Check(const DEZ_CUSTOM_PROTOCAL (&records)[s_nProtocols], int index,
                                        const tagProtocolForm& form);
    static void Store(DEZ_CUSTOM_PROTOCAL& record, const tagProtocolForm& form);
};

} // namespace Dizid
