// The view types of the pages the windows show as tabs.
#pragma once

namespace qDizid
{

struct struFrameTypeData
{
    enum FrameType
    {
        NoneView = -1,
        ControlPanel = 1,
        MainView = 2,
        EmapView = 3,
        EventSearch = 4,
        Playback = 5,
        CameraImport = 6,
        LocalLogSearch = 7,
        UserManagement = 8,
        DeviceManagement = 9,
        NVRManagement = 10,
        StreamMediaServer = 11,
        CameraConfiguration = 13,
        SystemOption = 14,
        AlarmEvent = 15,
        MainView2 = 16,
        MainView3 = 17,
        MainView4 = 18,
    };

    // The four live-view pages, in the order a "Main View" request tries them.
    static bool IsMainView(int type)
    {
        return type == MainView || type == MainView2 || type == MainView3 || type == MainView4;
    }
};

} // namespace qDizid
