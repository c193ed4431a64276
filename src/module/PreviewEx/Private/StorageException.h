// Thrown by the stream file writers when a write or a rename fails, so that
// the writer's user can abandon the file in one place.
#pragma once

#include <exception>

namespace Dizid
{

class CStorageException : public std::exception
{
public:
    const char* what() const noexcept override { return "Write file exception."; }
};

} // namespace Dizid
