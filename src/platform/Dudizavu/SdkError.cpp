// Error numbers and their texts.
#include "SdkError.h"

#include "platform/Dudizavu/Dudizavu.h"

namespace Dudizavu
{
namespace
{
thread_local unsigned int t_lastError = DEZ_ERR_NONE;

struct tagErrorText
{
    unsigned int number;
    const char* text;
};

constexpr tagErrorText kTexts[] = {
    {DEZ_ERR_NONE, "No error."},
    {DEZ_ERR_PASSWORD, "Unknown user name or wrong password."},
    {DEZ_ERR_NO_PRIVILEGE, "The user has no privilege for this operation."},
    {DEZ_ERR_NOT_INITIALISED, "The SDK is not initialised (call DEZ_Init first)."},
    {DEZ_ERR_CHANNEL, "The device has no such channel."},
    {DEZ_ERR_TOO_MANY_LINKS, "The device accepts no more clients."},
    {DEZ_ERR_VERSION, "The device speaks another protocol version."},
    {DEZ_ERR_CONNECT, "Could not connect to the device."},
    {DEZ_ERR_SEND, "Sending to the device failed, or its link is down."},
    {DEZ_ERR_RECEIVE, "Receiving from the device failed, or the device closed the link."},
    {DEZ_ERR_TIMEOUT, "The device did not answer within the connect time-out."},
    {DEZ_ERR_BAD_DATA, "A malformed request or answer."},
    {DEZ_ERR_ORDER, "The device did not expect this request now."},
    {DEZ_ERR_NO_RIGHT, "The user has no right for this operation."},
    {DEZ_ERR_ALARM_PORT, "The device has no such alarm input or output."},
    {DEZ_ERR_PARAMETER, "A bad argument (null buffer, wrong record size or value)."},
    {DEZ_ERR_UNSUPPORTED, "The device does not support this function."},
    {DEZ_ERR_OPERATION, "The device could not carry out the operation."},
    {DEZ_ERR_TALK_BUSY, "The device is talking with another client."},
    {DEZ_ERR_CREATE_FILE, "The file could not be created."},
    {DEZ_ERR_PATH, "The path is empty or too long."},
    {DEZ_ERR_NO_MEMORY, "Out of memory."},
    {DEZ_ERR_BUFFER_TOO_SMALL, "The buffer is too small for the answer."},
    {DEZ_ERR_SOCKET, "No socket could be created."},
    {DEZ_ERR_USER_ID, "No such log-in id or handle."},
    {DEZ_ERR_LOG_FILE, "The SDK log file could not be created."},
    {DEZ_ERR_WRITE_FILE, "Writing the file failed."},
    {DEZ_ERR_NOT_REGISTERED, "The IP server knows no device by that name or serial."},
    {DEZ_ERR_USER_LOCKED, "The device locked the account after failed log-ins."},
    {DEZ_ERR_CERTIFICATE_CHANGED, "The device showed another certificate than the one registered for it."},
    {DEZ_ERR_LINK_TAMPERED, "The link's data failed its integrity check: it was altered on the way."},
};
} // namespace

bool Fail(unsigned int error)
{
    t_lastError = error;
    return false;
}

bool Succeed()
{
    t_lastError = DEZ_ERR_NONE;
    return true;
}

unsigned int LastError()
{
    return t_lastError;
}

const char* ErrorText(unsigned int error)
{
    for (const auto& entry : kTexts)
    {
        if (entry.number == error)
        {
            return entry.text;
        }
    }
    return "Unknown error.";
}
} // namespace Dudizavu
