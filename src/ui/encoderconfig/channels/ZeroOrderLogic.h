// The zero channel's window order without widgets: the cameras every window box lists, the
// order as loaded (one camera in one window at most: the later window keeps it), the default
// order, the pages of a split mode and what Confirm stores.  Pure functions; any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace Dizid
{

struct tagZeroItem
{
    QString text;
    int channel = 0; // 0: no camera ("X")
};

// How a split mode pages its windows.
struct tagZeroSplit
{
    int perPage = 0; // 0: not a split mode
    int columns = 0;
    int lastPage = 0;
};

class CZeroOrderLogic
{
    Q_DECLARE_TR_FUNCTIONS(CZeroOrder)
public:
    static constexpr int s_nWindows = 32;

    // "X", the listed analog cameras, then the bound IP cameras (ipChannels null: the IP
    // configuration could not be read, every analog camera is listed).
    static std::vector<tagZeroItem> Items(int analogCount, const tagDEZ_IPPARACFG_V40* ipChannels);
    // The item index of each window (0 for a channel not listed or named again later).
    static std::vector<int> Order(const DEZ_PREVIEWCFG_V30& record, const std::vector<tagZeroItem>& items);
    // The order after window `window` chose item `index`: another window showing it drops it.
    static std::vector<int> Choose(std::vector<int> order, int window, int index);
    // Window k shows the k-th listed camera, the rest no camera.
    static std::vector<int> Defaults(const std::vector<tagZeroItem>& items);
    static tagZeroSplit Split(int mode);
    // All 32 windows; no camera is stored as 255.
    static void Store(DEZ_PREVIEWCFG_V30& record, const std::vector<int>& order,
                      const std::vector<tagZeroItem>& items);
};

} // namespace Dizid
