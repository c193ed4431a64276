// The kinds of page the main window shows, by view type number (there is no 12).
#pragma once

namespace qDizid
{

struct struFrameTypeData
{
    enum FrameType : int
    {
        InvalidType = -1,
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
};

} // namespace qDizid
