// One window as the saved layout file described it.
#pragma once

#include "module/Public/ClientCodes.h"

#include <algorithm>
#include <vector>

class CClientReaderProperty
{
public:
    using FrameType = qDizid::struFrameTypeData::FrameType;

    virtual ~CClientReaderProperty() = default;

    void SetScreenNumber(int screen) { m_nScreenNumber = screen; }
    void SetXPos(int x) { m_nXPos = x; }
    void SetYPos(int y) { m_nYPos = y; }
    void SetWidth(int width) { m_nWidth = width; }
    void SetHeight(int height) { m_nHeight = height; }
    void SetWindowFullScreen(bool fullScreen) { m_bWindowFullScreen = fullScreen; }
    void SetWindowMaximized(bool maximized) { m_bWindowMaximized = maximized; }
    void SetCurrentValue(FrameType type) { m_eCurrentValue = type; }
    void AddValue(FrameType type) { m_vecValues.push_back(type); }
    bool IsHasValue(FrameType type) const
    {
        return std::find(m_vecValues.begin(), m_vecValues.end(), type) != m_vecValues.end();
    }

    int m_nScreenNumber = 0;
    int m_nXPos = -1;
    int m_nYPos = -1;
    int m_nWidth = -1;
    int m_nHeight = -1;
    bool m_bWindowFullScreen = false;
    bool m_bWindowMaximized = false;
    FrameType m_eCurrentValue = qDizid::struFrameTypeData::ControlPanel;
    std::vector<FrameType> m_vecValues;
};
