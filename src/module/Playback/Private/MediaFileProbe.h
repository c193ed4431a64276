// What the writers of clips and recordings need of a local file player to
// finish a file they wrote: open it without a window, tell its first and last
// time, write its picture as a JPEG file, close it.
//
// Create() makes one on the local file player (CPlaybackLocal, without a
// window) unless another factory was installed (tests install fakes).
//
// Threads: one probe is used by one thread at a time; Create() and
// SetFactory() may be called from any thread (the factory itself must be safe
// to call from the writers' threads).  Errors: by result only.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace Dizid
{

class CMediaFileProbe
{
public:
    using Factory = std::function<std::unique_ptr<CMediaFileProbe>()>;

    virtual ~CMediaFileProbe() = default;

    // Opens the file and plays it without a window; false when it cannot be played.
    virtual bool StartPlay(const std::string& path) = 0;
    // Calendar seconds of the file's first and last picture, negative when the
    // file gives none (valid after a successful StartPlay).
    virtual time_t GetFileBeginTime() const = 0;
    virtual time_t GetFileEndTime() const = 0;
    // Writes the next picture shown as a JPEG file at jpegPath (replacing what
    // is there); false when none came within a second or it could not be written.
    virtual bool Snapshot(const std::string& jpegPath) = 0;
    // Stops and closes the file; nothing when none is open.
    virtual void StopPlay() = 0;

    // A new probe from the installed factory, or one on the local file player.
    static std::unique_ptr<CMediaFileProbe> Create();
    // Installs a factory; an empty one restores the local file player.
    static void SetFactory(Factory factory);
};

} // namespace Dizid
