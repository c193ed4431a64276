#include "ui/widgets/base/MultiThreadControl.h"

CMultiThreadControl::CMultiThreadControl() : m_hMutex(DOD_MutexCreate()) {}

CMultiThreadControl::~CMultiThreadControl()
{
    if (m_hMutex != nullptr)
        DOD_MutexDestroy(m_hMutex);
}
