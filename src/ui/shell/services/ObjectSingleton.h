// The one instance of a Qt object that its owner makes at start-up and deletes at shut-down.
// Unlike Dizid::CSingleton nothing is created on demand: Instance() is null before the owner
// made the object and after it was deleted.
#pragma once

template <typename T>
class CObjectSingleton
{
public:
    static T* Instance() { return m_sInstance; }

    // Written once on the UI thread, before any other thread may read it.
    static T* m_sInstance;
};

template <typename T>
T* CObjectSingleton<T>::m_sInstance = nullptr;
