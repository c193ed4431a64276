#include "module/PreviewEx/Private/PreviewRecording.h"

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/Private/MediaFileFinisher.h"
#include "module/Playback/Private/MediaFileName.h"
#include "module/PreviewEx/Record.h"
#include "module/PreviewEx/RecordSource.h"
#include "module/Public/Singleton.h"

#include <ctime>

namespace Dizid
{

namespace
{
const int kHeaderType = 1;
const uint32_t kNoParameters = 1;
const tagClipFileData::FileTypes kLiveRecording = tagClipFileData::FileTypes(0);
} // namespace

CPreviewRecording::CPreviewRecording(CRecord& record, CRecordSource& source)
    : m_record(record), m_source(source)
{
}

bool CPreviewRecording::Start(CErrorMgr::ErrorMgrSubModule& subModule, uint32_t& number)
{
    PreviewRecordParam param;
    if (!m_source.GetRecordParam(param))
    {
        subModule = CErrorMgr::SubOwn;
        number = kNoParameters;
        return false;
    }
    unsigned char header[CRecordSource::s_nHeaderSize] = {};
    m_source.GetStreamHeader(header);
    if (!m_record.StartRecord(param, header, sizeof(header)))
    {
        subModule = m_record.GetSubModule();
        number = m_record.GetErrorNo();
        return false;
    }
    m_source.MakeKeyFrame();
    return true;
}

void CPreviewRecording::Input(const unsigned char* data, unsigned int length, int type)
{
    if (!m_record.IsRecording())
        return;
    if (!m_record.IsHeaderWritten())
    {
        // A header packet shorter than a header is not one: the connection's own header goes.
        if (type == kHeaderType && length >= CRecordSource::s_nHeaderSize)
        {
            m_record.InputHeader(data, CRecordSource::s_nHeaderSize);
        }
        else
        {
            unsigned char header[CRecordSource::s_nHeaderSize] = {};
            m_source.GetStreamHeader(header);
            m_record.InputHeader(header, sizeof(header));
        }
    }
    m_record.InputData(data, length, type);
}

bool CPreviewRecording::CatalogueFinishedFile(tagClipFileData& row)
{
    PreviewRecordParam param;
    if (!m_source.GetRecordParam(param))
        return false;
    const tagFinishedMedia finished = CMediaFileFinisher::FinishRecording(m_record.GetFinishFile());
    if (!finished.bComplete)
        DIZID_LOG_ERR("[qa][CRecord::StateFinishFile]recording catalogued without all its parts: %s",
                      finished.strPath.c_str());
    const time_t created = finished.tBegin >= 0 ? finished.tBegin : ::time(nullptr);
    row = CSingleton<CFileMgr>::Instance()->AddClipFile(
        param.iChannelLSH, static_cast<uint32_t>(param.iCameraId), kLiveRecording, created,
        CMediaFileName::BaseName(finished.strPath), finished.strPicture, finished.strPath, finished.tBegin,
        finished.tEnd, finished.nSize);
    return true;
}

} // namespace Dizid
