// The recording side of a live preview: starts its recorder on the stream the
// preview receives, feeds it every packet with the stream header first, and
// catalogues every file the recorder finishes (times, thumbnail, catalogue
// row).  A finished recording is catalogued even when its times or its
// thumbnail cannot be had: it is never deleted for that.
//
// The preview owns the recorder and this object and reaches its own parts
// through CRecordSource.  Threads: Start from the user interface, Input from
// the connection's thread, CatalogueFinishedFile on the thread of the
// recorder's notification 3.  No lock of its own.
#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/Public/ErrorMgr.h"

#include <cstdint>

namespace Dizid
{

class CRecord;
class CRecordSource;

class CPreviewRecording
{
public:
    CPreviewRecording(CRecord& record, CRecordSource& source);

    // Starts recording on the connection's current header and asks for a key
    // frame.  False with (sub module, number) when the parameters cannot be
    // had ((SubOwn, ErrNotReady)) or the recorder refused (its own error).
    bool Start(CErrorMgr::ErrorMgrSubModule& subModule, uint32_t& number);

    // One packet from the connection (type 1: the 40-byte header): while
    // recording, the recorder gets a header before its first data.
    void Input(const unsigned char* data, unsigned int length, int type);

    // For the recorder's notification 3: catalogues the file it closed as a
    // live recording (type 0) with its times and thumbnail; the stored row goes
    // to row.  False when the preview has no parameters (nothing stored).
    bool CatalogueFinishedFile(tagClipFileData& row);

private:
    CRecord& m_record;
    CRecordSource& m_source;
};

} // namespace Dizid
