// An operation-log row: its camera, group, device and the attached clip or snapshot, with the
// action icon that lets the user open them (the clip wins when both are set).
#pragma once

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "ui/users/logs/search/LogSearchData.h"

class COperatorLogSearchData : public CRecordLogSearchData<Dizid::tagOperationLog>
{
public:
    static const char* const s_szClipIcon;
    static const char* const s_szSnapshotIcon;

    COperatorLogSearchData(const Dizid::tagOperationLog* row, int position);

    int32_t GetID() const override { return 0; }
    uint32_t GetChannelLSH() const override { return Dizid::INVALID_LSH; }
    std::string GetComment() const override { return std::string(); }

private:
    void ResolveCameraAndDevice();
};
