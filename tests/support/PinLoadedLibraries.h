// Keeps every shared library loaded so far in memory until the process ends.
//
// GL drivers (Mesa's DRI driver and its GLX library) are unloaded when the X
// display closes; the memory their globals still point to then looks leaked to
// the leak checker, which can no longer even name the module.  GUI tests that
// use OpenGL call this once the driver is loaded (e.g. in cleanupTestCase) so the
// leak check at exit stays meaningful.
#pragma once

#include <dlfcn.h>
#include <link.h>

namespace DizidTest
{

inline void PinLoadedLibraries()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int
        {
            // NOLOAD: only marks a library already loaded; NODELETE: never unload it.
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace DizidTest
