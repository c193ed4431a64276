// The C interface: finds the port and hands the call on; records the error of
// a call without a valid port in the table.
#include "platform/Vudove/Vudove.h"

#include "platform/Vudove/PictureWriter.h"
#include "platform/Vudove/PlayerPort.h"
#include "platform/Vudove/PortTable.h"
#include "platform/Vudove/SoundOutput.h"
#include "platform/Vudove/SurfaceRegistry.h"

using namespace Vudove;

namespace
{
// Runs call on the port, or fails with "no port".
template <class Call>
int WithPort(int port, Call call)
{
    const std::shared_ptr<CPlayerPort> found = CPortTable::Instance().Find(port);
    if (!found)
    {
        CPortTable::Instance().SetError(port < 0 ? -2 : port, RDX_ERR_NO_PORT);
        return 0;
    }
    return call(*found) ? 1 : 0;
}

template <class Value, class Call>
Value ValueOfPort(int port, Value none, Call call)
{
    const std::shared_ptr<CPlayerPort> found = CPortTable::Instance().Find(port);
    if (!found)
    {
        CPortTable::Instance().SetError(port < 0 ? -2 : port, RDX_ERR_NO_PORT);
        return none;
    }
    return call(*found);
}

int ConvertPicture(char* buffer, int size, int width, int height, int type, char* path, bool jpeg)
{
    tagPlanes planes;
    if (!path || !*path || !CPictureWriter::PlanesFromBuffer(buffer, size, width, height, type, planes))
    {
        CPortTable::Instance().SetError(-1, RDX_ERR_PARAMETER);
        return 0;
    }
    const unsigned error =
        jpeg ? CPictureWriter::WriteJpeg(planes, path) : CPictureWriter::WriteBmp(planes, path);
    if (error != RDX_NOERROR)
        CPortTable::Instance().SetError(-1, error);
    return error == RDX_NOERROR ? 1 : 0;
}
} // namespace

extern "C"
{

    int RDX_GetPort(int* port)
    {
        if (!port)
        {
            CPortTable::Instance().SetError(-2, RDX_ERR_PARAMETER);
            return 0;
        }
        *port = CPortTable::Instance().Allocate();
        if (*port < 0)
            CPortTable::Instance().SetError(-2, RDX_ERR_NO_PORT);
        return *port >= 0 ? 1 : 0;
    }

    int RDX_FreePort(int port)
    {
        if (CPortTable::Instance().Free(port))
            return 1;
        CPortTable::Instance().SetError(-2, RDX_ERR_NO_PORT);
        return 0;
    }

    unsigned int RDX_GetLastError(int port)
    {
        const std::shared_ptr<CPlayerPort> found = CPortTable::Instance().Find(port);
        return found ? found->LastError() : CPortTable::Instance().GlobalError();
    }

    const char* RDX_GetErrorText(unsigned int error)
    {
        static const char* const kTexts[] = {
            "no error",
            "invalid argument",
            "call not allowed in the port's state",
            "no free port, or the port is not in use",
            "out of memory",
            "stream header not supported",
            "file cannot be opened or holds nothing playable",
            "no decoder for the stream",
            "source buffer full",
            "speed already at its limit",
            "not supported for this source",
            "picture file could not be written",
            "no picture shown yet",
            "thread could not be started",
            "pictures larger than any device sends",
            "picture file name is not a regular file",
        };
        return error < sizeof(kTexts) / sizeof(kTexts[0]) ? kTexts[error] : "unknown error";
    }

    int RDX_SetStreamOpenMode(int port, unsigned int mode)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.SetStreamOpenMode(mode); });
    }

    int RDX_OpenStream(int port, const unsigned char* head, unsigned int headSize, unsigned int bufferSize)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.OpenStream(head, headSize, bufferSize); });
    }

    int RDX_CloseStream(int port)
    {
        return WithPort(port, [](CPlayerPort& p) { return p.CloseStream(); });
    }

    int RDX_GetPictureStats(int port, RDX_PICTURE_STATS* stats)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.GetPictureStats(stats); });
    }

    int RDX_InputData(int port, const unsigned char* data, unsigned int size)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.InputData(data, size); });
    }

    int RDX_ResetSourceBuffer(int port)
    {
        return WithPort(port, [](CPlayerPort& p) { return p.ResetSourceBuffer(); });
    }

    unsigned int RDX_GetSourceBufferRemain(int port)
    {
        return ValueOfPort(port, 0u, [](CPlayerPort& p) { return p.SourceBufferRemain(); });
    }

    int RDX_OpenFile(int port, const char* path)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.OpenFile(path); });
    }

    int RDX_CloseFile(int port)
    {
        return WithPort(port, [](CPlayerPort& p) { return p.CloseFile(); });
    }

    int RDX_SetFileEndCallback(int port, RDX_FILE_END_CB callback, void* user)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.SetFileEndCallback(callback, user); });
    }

    int RDX_GetFileTimeEx(int port, unsigned int* begin, unsigned int* end, unsigned int* reserved)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.GetFileTimeEx(begin, end, reserved); });
    }

    unsigned int RDX_GetFileTime(int port)
    {
        return ValueOfPort(port, 0u, [](CPlayerPort& p) { return p.FileTime(); });
    }

    int RDX_SetPlayPos(int port, float fraction)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.SetPlayPos(fraction); });
    }

    float RDX_GetPlayPos(int port)
    {
        return ValueOfPort(port, 0.0f, [](CPlayerPort& p) { return p.PlayPos(); });
    }

    int RDX_Play(int port, void* window)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.Play(window); });
    }

    int RDX_Stop(int port)
    {
        return WithPort(port, [](CPlayerPort& p) { return p.Stop(); });
    }

    int RDX_Pause(int port, unsigned int pause)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.Pause(pause != 0); });
    }

    int RDX_Fast(int port)
    {
        return WithPort(port, [](CPlayerPort& p) { return p.Fast(); });
    }

    int RDX_Slow(int port)
    {
        return WithPort(port, [](CPlayerPort& p) { return p.Slow(); });
    }

    int RDX_OneByOne(int port)
    {
        return WithPort(port, [](CPlayerPort& p) { return p.OneByOne(); });
    }

    int RDX_ThrowBFrameNum(int port, unsigned int count)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.ThrowBFrameNum(count); });
    }

    int RDX_SetDisplayBuf(int port, unsigned int pictures)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.SetDisplayBuf(pictures); });
    }

    int RDX_SetDisplayMode(int port, unsigned int mode)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.SetDisplayMode(mode); });
    }

    int RDX_SetDisplayCallBack(int port, RDX_DISPLAY_CB callback)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.SetDisplayCallback(callback); });
    }

    int RDX_RegisterDrawFun(int port, RDX_DRAW_CB callback, int user)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.RegisterDrawFun(callback, user); });
    }

    int RDX_SetDisplayRegion(int port, unsigned int regionNumber, const RDX_RECT* rect, void*, int enable)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.SetDisplayRegion(regionNumber, rect, enable); });
    }

    int RDX_GetPictureSize(int port, unsigned int* width, unsigned int* height)
    {
        return WithPort(port, [&](CPlayerPort& p) { return p.GetPictureSize(width, height); });
    }

    unsigned int RDX_GetPlayedTime(int port)
    {
        return ValueOfPort(port, 0u, [](CPlayerPort& p) { return p.PlayedTime(); });
    }

    unsigned int RDX_GetSpecialData(int port)
    {
        return ValueOfPort(port, RDX_NO_TIME, [](CPlayerPort& p) { return p.SpecialData(); });
    }

    int RDX_PlaySound(int port)
    {
        if (!CPortTable::Instance().Find(port))
        {
            CPortTable::Instance().SetError(port < 0 ? -2 : port, RDX_ERR_NO_PORT);
            return 0;
        }
        CSoundOutput::Instance().Play(port);
        return 1;
    }

    int RDX_StopSound(void)
    {
        CSoundOutput::Instance().Stop();
        return 1;
    }

    int RDX_SetVolume(int, unsigned short volume)
    {
        CSoundOutput::Instance().SetVolume(volume);
        return 1;
    }

    unsigned short RDX_GetVolume(void)
    {
        return CSoundOutput::Instance().Volume();
    }

    int RDX_GetSoundPort(void)
    {
        return CSoundOutput::Instance().Owner();
    }

    int RDX_ConvertToJpegFile(char* buffer, int size, int width, int height, int type, char* path)
    {
        return ConvertPicture(buffer, size, width, height, type, path, true);
    }

    int RDX_ConvertToBmpFile(char* buffer, int size, int width, int height, int type, char* path)
    {
        return ConvertPicture(buffer, size, width, height, type, path, false);
    }

    int RDX_RegisterSurface(void* window, RDX_FRAME_READY_CB frameReady, void* user)
    {
        if (CSurfaceRegistry::Instance().Register(window, frameReady, user))
            return 1;
        CPortTable::Instance().SetError(-2, RDX_ERR_PARAMETER);
        return 0;
    }

    int RDX_UnregisterSurface(void* window)
    {
        if (CSurfaceRegistry::Instance().Unregister(window))
            return 1;
        CPortTable::Instance().SetError(-2, RDX_ERR_PARAMETER);
        return 0;
    }

    const RDX_PICTURE* RDX_AcquireSurfacePicture(void* window)
    {
        return CSurfaceRegistry::Instance().Acquire(window);
    }

    void RDX_ReleasePicture(const RDX_PICTURE* picture)
    {
        CSurfaceRegistry::Release(picture);
    }

    unsigned long long RDX_GetPictureSerial(const RDX_PICTURE* picture)
    {
        return CSurfaceRegistry::Serial(picture);
    }

    int RDX_DrawSurfaceOverlay(void* window, void* context)
    {
        return CSurfaceRegistry::Instance().DrawOverlay(window, context) ? 1 : 0;
    }

    int RDX_GetSurfaceStats(void* window, RDX_SURFACE_STATS* stats)
    {
        return stats && CSurfaceRegistry::Instance().Stats(window, *stats) ? 1 : 0;
    }

} // extern "C"
