// A PTZ panel for window tests: a plain widget that records every command, stop and 3D box the
// window sends through it.
#pragma once

#include "module/PreviewEx/PreviewStream.h"
#include "ui/PreviewPlayWnd/PreviewWndPtz.h"

#include <QWidget>

#include <ostream>

#include <vector>

struct tagPtzCall
{
    int command;
    int stop;
    bool operator==(const tagPtzCall& other) const { return command == other.command && stop == other.stop; }
};

inline std::ostream& operator<<(std::ostream& out, const tagPtzCall& call)
{
    return out << "{" << call.command << ", " << call.stop << "}";
}

class CFakePtzPanel : public CPreviewWndPtz
{
public:
    QWidget* PanelWidget() override { return &m_widget; }
    void SetControlHandle(Dizid::CPreviewStream* preview) override
    {
        m_camera = preview ? preview->GetStream() : Dizid::CHandle<Dizid::CStream>();
    }
    Dizid::CHandle<Dizid::CStream> GetControlStream() const override { return m_camera; }
    void PTZControl(int command, int stop, int) override { calls.push_back({command, stop}); }
    void SetEnableControl(bool enabled) override { m_enabled = enabled; }
    bool IsEnableControl() const override { return m_enabled; }
    void StopAutoPattern3DPos(bool, bool, bool) override {}
    bool PTZSelZoomIn(DEZ_POINT_FRAME& box) override
    {
        boxes.push_back(box);
        return true;
    }

    std::vector<tagPtzCall> calls;
    std::vector<DEZ_POINT_FRAME> boxes;

private:
    QWidget m_widget;
    Dizid::CHandle<Dizid::CStream> m_camera;
    bool m_enabled = false;
};
