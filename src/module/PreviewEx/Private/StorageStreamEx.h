// A stream file writer that can resume a file written before: the file is cut
// at the start of its last complete video packet (dropping that packet and
// whatever came after it, a packet cut short included), and the next input is
// skipped up to the packet with that packet's ordering value, so a restarted
// download continues the file with neither a gap nor a packet twice.
//
// Threads and errors: as CStorageStream.  A resumed file whose stream header
// cannot be read is appended to as it is; so is one in whose last 1 MiB no
// packet can be found.
#pragma once

#include "module/PreviewEx/Private/StorageStream.h"

#include <cstdint>
#include <string>

namespace Dizid
{

class CStorageStreamEx : public CStorageStream
{
public:
    static const unsigned int s_nNoAnalysisHandle = 20;

    CStorageStreamEx();
    ~CStorageStreamEx();

    // Without resume: CStorageStream::StartStorage.  With resume: opens the
    // file for appending, finds its last complete packet in its last 1 MiB and
    // cuts the file there; writing continues at the cut.
    bool StartStorage(const std::string& path, bool resume);

    // While the resume point is looked for: the data from the resume point on
    // are written and their length returned; a chunk that lies wholly before it
    // is dropped and 0 returned.  Afterwards every chunk is written and its
    // length returned.  Throws CStorageException when a write fails.
    unsigned int InputData(const unsigned char* data, unsigned int length);

    // Ends the resume search, then CStorageStream::StopStorage.
    void StopStorage(const std::string& newPath);

    bool IsSeekingResumePoint() const { return m_nAnalyzeHandle != -1; }

private:
    // Where a resumed file is cut and what comes next.
    struct tagResumePoint
    {
        bool found = false;          // false: the file is appended to as it is
        std::uint64_t cut = 0;       // bytes the file keeps
        bool anyFrame = false;       // the file kept no frame: resume at the first one
        std::uint32_t lastValue = 0; // ordering value of the packet that was cut off
        std::uint32_t lastKeyValue = 0;
    };

    bool StartResume(const std::string& path);
    bool AnalyseTail(std::uint64_t size, const unsigned char* header, tagResumePoint& point);
    bool OpenResumeSearch(const unsigned char* header);
    bool CutFile(const std::string& path, std::uint64_t size);
    unsigned int ReadUpTo(unsigned char* buffer, unsigned int size);
    void FailOpen();
    void CloseAnalysis();

    int m_nAnalyzeHandle = -1;
    std::uint32_t m_nLastKeyValue = 0;
    std::uint32_t m_nLastValue = 0;
    bool m_bResumeAnyFrame = false;
};

} // namespace Dizid
