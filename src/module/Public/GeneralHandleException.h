// Failure of a dereference of a CHandle<T>, one class per kind of object.
#pragma once

#include "module/Public/HandleException.h"

namespace Dizid
{

// Lets a handler catch the failures of one kind of object; most users catch CHandleException.
template <typename T>
class CGeneralHandleException : public CHandleException
{
public:
    using CHandleException::CHandleException;
};

} // namespace Dizid
