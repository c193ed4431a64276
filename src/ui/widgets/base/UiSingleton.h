// The one process-wide object of a user-interface class, created on first use under a
// QMutex and deleted at process exit.  The owner empties it (its Clear()) while the
// application object still exists.
#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <memory>

template <typename T>
class CUiSingleton
{
public:
    static T* Instance()
    {
        static Holder s_holder;
        static QMutex s_mutex;
        T* existing = s_holder.m_pObject.load(std::memory_order_acquire);
        if (existing != nullptr)
            return existing;
        QMutexLocker locker(&s_mutex);
        existing = s_holder.m_pObject.load(std::memory_order_relaxed);
        if (existing == nullptr)
        {
            existing = new T();
            s_holder.m_pObject.store(existing, std::memory_order_release);
        }
        return existing;
    }

private:
    struct Holder
    {
        Holder() {}
        ~Holder() { delete m_pObject.load(); }
        std::atomic<T*> m_pObject{nullptr};
    };
};
