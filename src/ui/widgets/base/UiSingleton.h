// The one process-wide object of a user-interface class (the window-layout store),
// created on first use and deleted at process exit: the core's singleton serves, so
// both spellings reach the same object.  The owner empties the object (its Clear())
// while the application object still exists.
#pragma once

#include "module/Public/Singleton.h"

template <typename T>
using CUiSingleton = Dizid::CSingleton<T>;
