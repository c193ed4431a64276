// Shared pieces of the talk and broadcast tests: cameras made on device channels, and recorders
// of what the talk manager and the camera talk tell their observers.
#pragma once

#include "module/Audio/Intercom/StreamVoiceIntercom.h"
#include "module/Audio/VoiceIntercom.h"
#include "module/InfoMgr/DeviceMgr/SimInfoModelTest.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/RelinkableHandle.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace DizidTest
{

// Cameras on channels, each with its own key; unlinked and destroyed with the set.
class CCameraSet
{
public:
    ~CCameraSet()
    {
        for (auto& camera : m_cameras)
        {
            Dizid::CStream* stream = camera.CurrentLink();
            camera.Unlink();
            delete stream;
        }
    }

    Dizid::CHandle<Dizid::CStream> Add(const Dizid::CHandle<Dizid::CChannel>& channel)
    {
        Dizid::tagStreamData data;
        data.LSH = static_cast<uint32_t>(m_cameras.size() + 1);
        data.ChannelLSH = channel->GetLSH();
        m_cameras.emplace_back(new Dizid::CStream(data, channel, nullptr), true);
        return m_cameras.back();
    }

    // Camera i of the device's channels in their order.
    Dizid::CHandle<Dizid::CStream> Add(const Dizid::CHandle<Dizid::CDevice>& device, uint32_t index)
    {
        return Add(device->GetChannel(index));
    }

private:
    std::vector<Dizid::CRelinkableHandle<Dizid::CStream>> m_cameras;
};

// Writes down one observable's notifications as words.
class CNoticeLog : public Dizid::CObserver
{
public:
    CNoticeLog(Dizid::CObservable* observable, std::function<std::string()> describe)
        : m_describe(std::move(describe))
    {
        RegisterWith(observable);
    }
    ~CNoticeLog() override { UnregisterWithAll(); }

    void Update() override
    {
        const std::string word = m_describe();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_text += (m_text.empty() ? "" : " ") + word;
    }
    std::string Text()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_text;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_text.clear();
    }

private:
    std::function<std::string()> m_describe;
    std::mutex m_mutex;
    std::string m_text;
};

// The talk manager's notifications as "1 2 1", the camera talk's as "1:<camera key> 2:<key>".
class CTalkRecorder
{
public:
    std::string Device() { return m_device.Text(); }
    std::string Camera() { return m_camera.Text(); }
    void Clear()
    {
        m_device.Clear();
        m_camera.Clear();
    }

private:
    static Dizid::CVoiceIntercom* Talk() { return Dizid::CSingleton<Dizid::CVoiceIntercom>::Instance(); }
    static Dizid::CStreamVoiceIntercom* CameraTalk()
    {
        return Dizid::CSingleton<Dizid::CStreamVoiceIntercom>::Instance();
    }
    static std::string CameraWord()
    {
        std::string camera = "?";
        try
        {
            camera = std::to_string(CameraTalk()->GetStream()->GetData().LSH);
        }
        catch (const Dizid::CHandleException&)
        {
        }
        return std::to_string(CameraTalk()->GetState()) + ":" + camera;
    }

    CNoticeLog m_device{Talk(), [] { return std::to_string(Talk()->GetState()); }};
    CNoticeLog m_camera{CameraTalk(), &CTalkRecorder::CameraWord};
};

// The numbers of a control-port answer "ok a b c ...".
inline std::vector<unsigned long long> Numbers(const std::string& answer)
{
    return Dizid::Test::CDevSimProcess::AnswerNumbers(answer);
}

} // namespace DizidTest
