#include "module/Public/Observer.h"

#include "module/Public/Observable.h"

#include <algorithm>
#include <mutex>

namespace Dizid
{

CObserver::CObserver() = default;

CObserver::CObserver(const CObserver& other)
{
    {
        std::shared_lock<std::shared_mutex> source(other.m_mutexObservable);
        m_listObservable = other.m_listObservable;
    }
    std::unique_lock<std::shared_mutex> lock(m_mutexObservable);
    RegisterCopiedList();
}

CObserver& CObserver::operator=(const CObserver& other)
{
    if (this == &other)
        return *this;
    std::list<CObservable*> copied;
    {
        std::shared_lock<std::shared_mutex> source(other.m_mutexObservable);
        copied = other.m_listObservable;
    }
    std::unique_lock<std::shared_mutex> lock(m_mutexObservable);
    for (CObservable* observable : m_listObservable)
        observable->UnregisterObserver(this);
    m_listObservable = std::move(copied);
    RegisterCopiedList();
    return *this;
}

CObserver::~CObserver()
{
    UnregisterWithAll();
}

void CObserver::RegisterWith(CObservable* observable)
{
    if (observable == nullptr)
        return;
    std::unique_lock<std::shared_mutex> lock(m_mutexObservable);
    m_listObservable.push_front(observable);
    observable->RegisterObserver(this);
}

void CObserver::UnregisterWith(CObservable* observable)
{
    if (observable == nullptr)
        return;
    std::unique_lock<std::shared_mutex> lock(m_mutexObservable);
    auto entry = std::find(m_listObservable.begin(), m_listObservable.end(), observable);
    if (entry == m_listObservable.end())
        return;
    observable->UnregisterObserver(this);
    m_listObservable.erase(entry);
}

void CObserver::UnregisterWithAll()
{
    std::unique_lock<std::shared_mutex> lock(m_mutexObservable);
    for (CObservable* observable : m_listObservable)
        observable->UnregisterObserver(this);
    m_listObservable.clear();
}

// Caller holds m_mutexObservable exclusively.
void CObserver::RegisterCopiedList()
{
    for (CObservable* observable : m_listObservable)
        observable->RegisterObserver(this);
}

} // namespace Dizid
