// The decoding thread of a playing port: demuxes the source (the port's source
// buffer or a file), decodes with libavcodec (its own threads as the machine
// allows) and queues the pictures, and the sound when the port has the sound
// output, for the display thread.  A live stream that has fallen more than a
// second behind skips whole groups of pictures, up to its next key frame.
//
// A live stream's port has no display thread of its own: its decoding thread shows the pictures
// too (ShowOnThisThread), between them and while it waits for data, which saves a hand-over
// between threads (a wake-up and a sleep) per picture.
//
// Thread contract: Run on the decoding thread; the Request* methods from any
// thread.  A seek or reset clears the queue inside the request, so nothing of
// the old position is shown afterwards.
#pragma once

#include "platform/StreamFormat/FFmpegPtr.h"
#include "platform/StreamFormat/StreamBuffer.h"
#include "platform/StreamFormat/StreamDemuxer.h"
#include "platform/Vudove/FrameQueue.h"
#include "platform/Vudove/LiveCatchUp.h"
#include "platform/Vudove/PortShared.h"

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace Vudove
{
class CPortPresenter;

struct tagPlaySource
{
    bool isFile = false;
    std::string path;                                    // file
    StreamFormat::tagStreamHeader header{};              // stream
    std::shared_ptr<StreamFormat::CStreamBuffer> buffer; // stream
};

class CPortDecoder
{
public:
    CPortDecoder(tagPortShared& shared, CFrameQueue& queue, tagPlaySource source);

    // Before Run: this thread shows the pictures too (a stream's port only), until StopShowing
    // after Run ended.
    void ShowOnThisThread(CPortPresenter& presenter);
    void StopShowing();
    void Run();
    void RequestStop();
    void RequestSeek(double fraction);
    void RequestReset();

private:
    bool Open();
    void ReadUntilBreak();
    bool HandleRequests(); // false: stop
    void WaitForRequest();
    void Process(const StreamFormat::tagDemuxedFrame& frame);
    bool EnsureDecoder(StreamFormat::CodecContextPtr& context, const AVCodecParameters*& current,
                       const AVCodecParameters* parameters, bool video);
    bool Decode(AVCodecContext* context, const StreamFormat::tagDemuxedFrame* frame, EQueuedKind kind);
    // The stream's pictures are larger than any device sends: named, and its data refused.
    void RefuseTooLarge();
    bool ReceiveFrames(AVCodecContext* context, EQueuedKind kind);
    // Queues the item and shows what is due; while the queue has no room, shows the pictures as
    // their times come (or waits for the controls that let it: the end of a pause, a step).
    CFrameQueue::EPush PushAndShow(const tagQueuedItem& item);
    void DrainAtEnd();
    void FlushDecoders();
    // A live stream behind skips this picture (CLiveCatchUp).
    bool SkipToCatchUp(bool key);
    void ApplyFrameSkipping();
    void RememberWall(std::int64_t mediaUs, std::int64_t wallUs);
    std::int64_t WallOf(std::int64_t mediaUs) const;
    bool Stopping();

    tagPortShared& m_shared;
    CFrameQueue& m_queue;
    tagPlaySource m_source;
    StreamFormat::CStreamDemuxer m_demuxer;
    StreamFormat::CodecContextPtr m_video;
    StreamFormat::CodecContextPtr m_audio;
    const AVCodecParameters* m_videoParameters = nullptr;
    const AVCodecParameters* m_audioParameters = nullptr;
    StreamFormat::PacketPtr m_packet;
    CPortPresenter* m_presenter = nullptr; // when this thread shows the pictures too
    bool m_waitKey = true;
    CLiveCatchUp m_catchUp; // live streams only
    unsigned m_appliedThrowB = 0;
    std::uint64_t m_generation = 0;

    std::mutex m_requestMutex;
    std::condition_variable m_requested;
    bool m_stop = false;
    bool m_seek = false;
    double m_seekFraction = 0;
    bool m_reset = false;

    // Wall-clock times of recent video packets by media time, for the decoded pictures.
    std::array<std::pair<std::int64_t, std::int64_t>, 32> m_recentWall{};
    std::size_t m_recentNext = 0;
    std::int64_t m_wallOffsetUs = 0;
    bool m_haveWallOffset = false;
};

} // namespace Vudove
