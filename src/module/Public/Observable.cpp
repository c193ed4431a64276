#include "module/Public/Observable.h"

#include "module/Public/Error.h"
#include "module/Public/Observer.h"

#include <cxxabi.h>
#include <mutex>

namespace Dizid
{

namespace
{
// GBK text: "an unidentified error occurred while the observable notified".
const char kObserverFailedMessage[] = "\xbf\xc9\xb9\xdb\xb2\xec\xd5\xdf\xcd\xa8\xd6\xaa\xb5\xc4\xca\xb1"
                                      "\xba\xf2\xb7\xa2\xc9\xfa\xb5\xc4\xce\xb4\xd6\xaa\xb4\xed\xce\xf3";
} // namespace

CObservable::CObservable() = default;

CObservable::CObservable(const CObservable&) : CObservable() {}

CObservable& CObservable::operator=(const CObservable& other)
{
    if (this != &other)
        NotifyObservers();
    return *this;
}

CObservable::~CObservable()
{
    // Observers leave through their own side so that both lists stay in step and the lock order
    // (observer, then observable) holds.
    while (CObserver* first = FirstObserver())
    {
        first->UnregisterWith(this);
        // An entry made by RegisterObserver alone is unknown to its observer; drop it here so
        // the loop ends.
        if (FirstObserver() == first)
            RemoveFirstEntryOf(first);
    }
}

void CObservable::RegisterObserver(CObserver* observer)
{
    if (observer == nullptr)
        return;
    std::unique_lock<std::shared_mutex> lock(m_mutexObserver);
    m_listObserver.push_front(observer);
}

void CObservable::UnregisterObserver(CObserver* observer)
{
    std::unique_lock<std::shared_mutex> lock(m_mutexObserver);
    RemoveFirstEntryOf(observer);
}

bool CObservable::IsRegisterObserver(CObserver* observer) const
{
    for (CObserver* registered : m_listObserver)
    {
        if (registered == observer)
            return true;
    }
    return false;
}

void CObservable::NotifyObservers()
{
    bool failed = false;
    {
        std::shared_lock<std::shared_mutex> lock(m_mutexObserver);
        for (CObserver* observer : m_listObserver)
        {
            // One failing observer must not keep the others from hearing the change.
            try
            {
                observer->Update();
            }
            catch (abi::__forced_unwind&)
            {
                throw; // thread cancellation must go on unwinding
            }
            catch (...)
            {
                failed = true;
            }
        }
    }
    if (failed)
        throw CError(CError::ObserverFailed, kObserverFailedMessage, 0);
}

CObserver* CObservable::FirstObserver() const
{
    std::shared_lock<std::shared_mutex> lock(m_mutexObserver);
    return m_listObserver.empty() ? nullptr : m_listObserver.front();
}

// Caller holds m_mutexObserver exclusively, or is the destructor.
void CObservable::RemoveFirstEntryOf(CObserver* observer)
{
    for (auto it = m_listObserver.begin(); it != m_listObserver.end(); ++it)
    {
        if (*it == observer)
        {
            m_listObserver.erase(it);
            return;
        }
    }
}

} // namespace Dizid
