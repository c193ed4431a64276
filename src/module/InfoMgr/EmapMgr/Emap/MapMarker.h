// What hot spots and hot zones share: a record with a name, a position, a colour and a marker
// picture, each written to the row when it changes.
#pragma once

#include "module/InfoMgr/RecordChange.h"
#include "module/Public/Observable.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace Dizid
{

// Record is tagHotSpotData or tagHotZoneData; WriteRow stores one (its table's Update).
// Observable only so that handles can follow the marker: it notifies nothing itself.
//
// Threads: any thread; the record has a lock of its own.
template <typename Record, bool (*WriteRow)(const Record&)>
class CMapMarker : public CObservable
{
public:
    CMapMarker(const CMapMarker&) = delete;
    CMapMarker& operator=(const CMapMarker&) = delete;

    Record GetData() const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_data;
    }
    uint32_t GetLSH() const { return GetData().LSH; }

    // False for an empty name (64 characters kept).
    bool SetName(const std::string& name)
    {
        if (name.empty())
            return false;
        Change([&](Record& data) { return ReplaceText(data.Name, name); });
        return true;
    }
    void SetPosition(int x, int y)
    {
        Change([&](Record& data) { return ReplaceValue(data.XPos, x) | ReplaceValue(data.YPos, y); });
    }
    void SetColor(unsigned int color)
    {
        Change([&](Record& data) { return ReplaceValue(data.Color, static_cast<uint32_t>(color)); });
    }
    void SetPicIndex(int picIndex)
    {
        Change([&](Record& data) { return ReplaceValue(data.PicIndex, picIndex); });
    }

protected:
    explicit CMapMarker(const Record& data) : m_data(data) {}
    ~CMapMarker() override = default;

private:
    template <typename ChangeFn>
    void Change(ChangeFn change)
    {
        ChangeRecord(m_mutex, m_data, change, [](const Record& data) { WriteRow(data); });
    }

    Record m_data;
    mutable std::mutex m_mutex;
};

} // namespace Dizid
