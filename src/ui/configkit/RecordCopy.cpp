#include "ui/configkit/RecordCopy.h"

#include <stdexcept>
#include <utility>

namespace
{
size_t WordsFor(size_t size)
{
    return (size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
}
} // namespace

CRecordCopy::CRecordCopy(tagRecordKey key, size_t size)
    : m_key(std::move(key)), m_size(size), m_loaded(WordsFor(size)), m_working(WordsFor(size))
{
    std::memset(m_loaded.data(), 0, m_loaded.size() * sizeof(std::max_align_t));
    std::memset(m_working.data(), 0, m_working.size() * sizeof(std::max_align_t));
}

void CRecordCopy::SetLoaded(const void* bytes, size_t size)
{
    CheckSize(size);
    std::memcpy(m_loaded.data(), bytes, m_size);
    std::memcpy(m_working.data(), bytes, m_size);
    m_state = State::Loaded;
    m_readError = 0;
}

void CRecordCopy::SetReadFailed(unsigned int error)
{
    std::memset(m_loaded.data(), 0, m_size);
    std::memset(m_working.data(), 0, m_size);
    m_state = State::ReadFailed;
    m_readError = error;
}

bool CRecordCopy::IsDirty() const
{
    return m_state == State::Loaded && std::memcmp(m_loaded.data(), m_working.data(), m_size) != 0;
}

void CRecordCopy::Revert()
{
    std::memcpy(m_working.data(), m_loaded.data(), m_size);
}

void CRecordCopy::Commit()
{
    if (m_state == State::Loaded)
        std::memcpy(m_loaded.data(), m_working.data(), m_size);
}

void CRecordCopy::CheckSize(size_t size) const
{
    // A record read as another type would be a silent memory fault: refuse it loudly.
    if (size != m_size)
        throw std::logic_error("record copy used with a record of another size");
}
