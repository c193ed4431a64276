// One port of the player library: its source (a stream fed through the source
// buffer, or a file), its settings, and the play session while it plays.
//
// Thread contract: every method may be called from any thread.  The API state
// sits under one mutex that is never held while waiting for the port's threads,
// so the display callback may call the getters and the controls.  Methods
// return false after recording the RDX_ERR_* number (LastError).
#pragma once

#include "platform/StreamFormat/StreamBuffer.h"
#include "platform/StreamFormat/StreamDemuxer.h"
#include "platform/StreamFormat/StreamHeader.h"
#include "platform/Vudove/PortShared.h"
#include "platform/Vudove/Vudove.h"

#include <memory>
#include <mutex>
#include <string>

namespace Vudove
{

class CPlaySession;

class CPlayerPort
{
public:
    explicit CPlayerPort(int number);
    ~CPlayerPort();
    CPlayerPort(const CPlayerPort&) = delete;
    CPlayerPort& operator=(const CPlayerPort&) = delete;

    // Stops playing and closes the source (the port is being freed).
    void Shutdown();

    unsigned LastError() const { return m_shared->lastError; }
    void SetError(unsigned error) { m_shared->lastError = error; }

    bool SetStreamOpenMode(unsigned mode);
    bool OpenStream(const unsigned char* head, unsigned headSize, unsigned bufferSize);
    bool CloseStream();
    bool InputData(const unsigned char* data, unsigned size);
    bool ResetSourceBuffer();
    unsigned SourceBufferRemain();

    bool OpenFile(const char* path);
    bool CloseFile();
    bool SetFileEndCallback(RDX_FILE_END_CB callback, void* user);
    bool GetFileTimeEx(unsigned* begin, unsigned* end, unsigned* reserved);
    unsigned FileTime();
    bool SetPlayPos(float fraction);
    float PlayPos();

    bool Play(void* window);
    bool Stop();
    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    bool OneByOne();
    bool ThrowBFrameNum(unsigned count);
    bool SetDisplayBuf(unsigned pictures);
    bool SetDisplayMode(unsigned mode);
    bool SetDisplayCallback(RDX_DISPLAY_CB callback);
    bool RegisterDrawFun(RDX_DRAW_CB callback, int user);
    bool SetDisplayRegion(unsigned regionNumber, const RDX_RECT* rect, int enable);
    bool GetPictureSize(unsigned* width, unsigned* height);
    bool GetPictureStats(RDX_PICTURE_STATS* stats);
    unsigned PlayedTime();
    unsigned SpecialData();

private:
    enum class ESource
    {
        None,
        Stream,
        File,
    };

    bool Fail(unsigned error);
    std::shared_ptr<CPlaySession> Session();
    bool ChangeSpeed(int step);
    std::int64_t PlayStartMediaUs() const;

    const int m_number;
    std::shared_ptr<tagPortShared> m_shared;

    std::mutex m_mutex;
    unsigned m_openMode = RDX_STREAM_REALTIME;
    ESource m_source = ESource::None;
    StreamFormat::tagStreamHeader m_header{};
    std::shared_ptr<StreamFormat::CStreamBuffer> m_buffer;
    std::string m_path;
    StreamFormat::tagFileSpan m_span;
    std::shared_ptr<CPlaySession> m_session;
};

} // namespace Vudove
