// The device's configuration file travels whole, in one request either way; only the caller's
// path is written or read.
#include "LocalFiles.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfigFile.h"

#include <vector>

using namespace Dudizavu;

extern "C"
{
    DEZ_BOOL DEZ_GetConfigFile(int userID, const char* path)
    {
        if (!PathFits(path, DEZ_CONFIG_FILE_PATH_LEN))
            return Result(Fail(DEZ_ERR_PATH));
        std::vector<uint8_t> body;
        if (!Request(userID, DevWire::kConfigFileGet, DevWire::CWriter(), body))
            return DEZ_FALSE;
        DevWire::CReader answer(body);
        const uint8_t* file = nullptr;
        size_t size = 0;
        if (!answer.Blob(file, size, DEZ_CONFIG_FILE_MAX) || !answer.AtEnd())
            return Result(Fail(DEZ_ERR_BAD_DATA));
        const unsigned int written = WriteLocalFile(path, std::vector<uint8_t>(file, file + size));
        return Result(written == DEZ_ERR_NONE ? Succeed() : Fail(written));
    }

    DEZ_BOOL DEZ_SetConfigFile(int userID, const char* path)
    {
        if (!PathFits(path, DEZ_CONFIG_FILE_PATH_LEN))
            return Result(Fail(DEZ_ERR_PATH));
        std::vector<uint8_t> file;
        if (!ReadLocalFile(path, DEZ_CONFIG_FILE_MAX, file))
            return Result(Fail(DEZ_ERR_PARAMETER));
        DevWire::CWriter request;
        request.Blob(file.data(), file.size());
        std::vector<uint8_t> body;
        if (!Request(userID, DevWire::kConfigFileSet, request, body))
            return DEZ_FALSE;
        return Result(body.empty() ? Succeed() : Fail(DEZ_ERR_BAD_DATA));
    }
} // extern "C"
