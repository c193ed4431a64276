// An operation-log row: its camera, group, device and the attached clip or snapshot, with the
// action icon that lets the user open them (the clip wins when both are set).
#pragma once

#include "ui/users/logs/search/LogSearchData.h"

class COperatorLogSearchData : public CLogSearchData
{
public:
    static const char* const s_szClipIcon;
    static const char* const s_szSnapshotIcon;

    COperatorLogSearchData(const Dizid::tagOperationLog* row, int position);

    int32_t GetID() const override { return 0; }
    int32_t GetMaxNum() const override { return m_nPosition; }
    time_t GetHappenTime() const override;
    std::string GetContent() const override;
    uint32_t GetUserLSH() const override;
    uint32_t GetChannelLSH() const override { return s_nNone; }
    int32_t GetLogType() const override;
    std::string GetComment() const override { return std::string(); }

private:
    void ResolveCameraAndDevice();

    const Dizid::tagOperationLog* m_pRow;
    int m_nPosition;
};
