#include "LocalFiles.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace Dudizavu
{
bool PathFits(const char* path, size_t bufferSize)
{
    return path != nullptr && path[0] != '\0' && strnlen(path, bufferSize) < bufferSize;
}

bool ReadLocalFile(const char* path, size_t maxSize, std::vector<uint8_t>& bytes)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff size = file.tellg();
    if (size <= 0 || static_cast<unsigned long long>(size) > maxSize)
        return false;
    bytes.resize(static_cast<size_t>(size));
    file.seekg(0);
    return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes.data()), size));
}

unsigned int WriteLocalFile(const char* path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return DEZ_ERR_CREATE_FILE;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
    {
        std::remove(path);
        return DEZ_ERR_WRITE_FILE;
    }
    return DEZ_ERR_NONE;
}
} // namespace Dudizavu
