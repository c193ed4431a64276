#include "FakeSearchSdk.h"

#include <algorithm>
#include <stdexcept>

namespace DizidTest
{

namespace
{
CFakeSearchSdk* g_current = nullptr;
} // namespace

CFakeSearchSdk::CFakeSearchSdk()
{
    if (g_current != nullptr)
        throw std::logic_error("one fake SDK at a time");
    g_current = this;
    m_table.findFile = &OpenOf<DEZ_FILECOND>;
    m_table.findNextFile = &NextOf<DEZ_FINDDATA_V30>;
    m_table.findClose = &CloseOf;
    m_table.findFilePcNvr = &OpenOf<tagDEZ_FIND_FILE_PCNVR>;
    m_table.findNextFilePcNvr = &NextOf<tagDEZ_FINDDATA_PCNVR>;
    m_table.findClosePcNvr = &CloseOf;
    m_table.findRecordLabel = &OpenOf<tagDEZ_FIND_LABEL>;
    m_table.findNextLabel = &NextOf<tagDEZ_FINDLABEL_DATA>;
    m_table.stopFindLabel = &CloseOf;
    m_table.insertRecordLabel = &Insert;
    m_table.modifyRecordLabel = &Modify;
    m_table.delRecordLabel = &Delete;
    m_table.smartSearch = &OpenOf<tagDEZ_SMART_SEARCH_PARAM>;
    m_table.searchNextInfo = &NextOf<tagDEZ_SMART_SEARCH_RET>;
    m_table.stopSearch = &CloseOf;
    m_table.findFileByEvent = &OpenOf<tagDEZ_SEARCH_EVENT_PARAM>;
    m_table.findNextEvent = &NextOf<tagDEZ_SEARCH_EVENT_RET>;
    m_table.findPicture = &OpenOf<tagDEZ_FIND_PICTURE_PARAM>;
    m_table.findNextPicture = &NextOf<tagDEZ_FIND_PICTURE>;
    m_table.closeFindPicture = &CloseOf;
    m_table.getPicture = &Picture;
    m_table.getLastError = &LastError;
    m_previous = Dizid::InstallSearchSdk(&m_table);
}

CFakeSearchSdk::~CFakeSearchSdk()
{
    Dizid::InstallSearchSdk(m_previous);
    g_current = nullptr;
}

CFakeSearchSdk& CFakeSearchSdk::Current()
{
    return *g_current;
}

int CFakeSearchSdk::Open(const void* condition, size_t size)
{
    ++opens;
    const auto* bytes = static_cast<const uint8_t*>(condition);
    conditions.emplace_back(bytes, bytes + size);
    if (m_refuseError != 0 || m_scripts.empty())
    {
        m_lastError = m_refuseError != 0 ? m_refuseError : failError;
        m_refuseError = 0;
        return -1;
    }
    m_open.push_back(std::move(m_scripts.front()));
    m_scripts.pop_front();
    return static_cast<int>(m_open.size() - 1);
}

int CFakeSearchSdk::Next(int handle, void* record, size_t size)
{
    ++nexts;
    if (onNext)
        onNext();
    tagFakeSearch& search = m_open.at(static_cast<size_t>(handle));
    if (search.answers.empty())
        return search.busyForever ? DEZ_FIND_BUSY : DEZ_FIND_END;
    tagFakeAnswer answer = std::move(search.answers.front());
    search.answers.pop_front();
    if (answer.status == DEZ_FIND_FOUND)
        std::memcpy(record, answer.record.data(), std::min(size, answer.record.size()));
    if (answer.status == DEZ_FIND_FAILED)
        m_lastError = failError;
    return answer.status;
}

int CFakeSearchSdk::Close(int)
{
    ++closes;
    return DEZ_TRUE;
}

bool CFakeSearchSdk::Edit(bool sent)
{
    if (!sent || !editsSucceed)
    {
        m_lastError = failError;
        return false;
    }
    return true;
}

DEZ_BOOL CFakeSearchSdk::Insert(int playHandle, const tagDEZ_RECORD_LABEL* label,
                                tagDEZ_LABEL_IDENTIFY* identifier)
{
    CFakeSearchSdk& fake = Current();
    fake.inserted.push_back(*label);
    fake.insertHandles.push_back(playHandle);
    if (!fake.Edit(true))
        return DEZ_FALSE;
    std::memset(identifier, 0, sizeof *identifier);
    std::memcpy(identifier->identifier, fake.insertedId.data(),
                std::min(fake.insertedId.size(), sizeof identifier->identifier));
    return DEZ_TRUE;
}

DEZ_BOOL CFakeSearchSdk::Modify(int, const tagDEZ_MOD_RECORD_LABEL* label)
{
    Current().renamed.push_back(*label);
    return Current().Edit(true);
}

DEZ_BOOL CFakeSearchSdk::Delete(int, const tagDEZ_DEL_RECORD_LABEL* labels)
{
    Current().deleted.push_back(*labels);
    return Current().Edit(true);
}

DEZ_BOOL CFakeSearchSdk::Picture(int, const char* name, char* buffer, unsigned int size,
                                 unsigned int* returned)
{
    CFakeSearchSdk& fake = Current();
    fake.pictureNames.emplace_back(name);
    fake.pictureBuffers.push_back(size);
    *returned = static_cast<unsigned int>(fake.pictureBytes.size());
    if (fake.pictureBytes.size() > size)
        return fake.Edit(false);
    std::memcpy(buffer, fake.pictureBytes.data(), fake.pictureBytes.size());
    return DEZ_TRUE;
}

} // namespace DizidTest
