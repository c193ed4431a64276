// The panel's state: started or not, the settings and the registered dialog, under one
// mutex; the last error per thread.
#include "platform/DevPanel/DevPanel.h"

#include <cstring>
#include <mutex>
#include <string>

namespace
{
constexpr int32_t kDefaultWidth = 850;
constexpr int32_t kDefaultHeight = 650;

struct tagSettings
{
    int language = AB_REM_LANGUAGE_ENGLISH;
    std::string defaultPath;
    int32_t width = kDefaultWidth;
    int32_t height = kDefaultHeight;
};

struct tagPanel
{
    std::mutex mutex;
    bool started = false;
    tagSettings settings;
    AB_REM_DEVICE_DIALOG dialog = nullptr;
    void* dialogUser = nullptr;
};

tagPanel& Panel()
{
    static tagPanel panel;
    return panel;
}

thread_local int t_lastError = AB_REM_ERR_NONE;
// The reason the last dialog gave for not opening; read only with AB_REM_ERR_DIALOG.
thread_local std::string t_dialogFailure;
thread_local std::string t_errorText;

const char* ErrorText(int error)
{
    switch (error)
    {
    case AB_REM_ERR_NONE:
        return "";
    case AB_REM_ERR_NOT_INITIALISED:
        return "The remote configuration panel is not started.";
    case AB_REM_ERR_PARAMETER:
        return "The remote configuration panel was given a bad argument.";
    case AB_REM_ERR_LANGUAGE:
        return "The remote configuration panel does not offer that language.";
    case AB_REM_ERR_PATH:
        return "The default file folder is too long.";
    case AB_REM_ERR_NOT_AVAILABLE:
        return "The remote configuration panel is not available.";
    case AB_REM_ERR_DIALOG:
        return "The device configuration dialog could not be opened.";
    default:
        return "Unknown remote configuration panel error.";
    }
}

AB_REM_BOOL Fail(int error)
{
    t_lastError = error;
    return AB_REM_FALSE;
}

AB_REM_BOOL Succeed()
{
    t_lastError = AB_REM_ERR_NONE;
    return AB_REM_TRUE;
}

// Changes the settings of a started panel.
template <class Change>
AB_REM_BOOL Update(Change change)
{
    tagPanel& panel = Panel();
    std::lock_guard<std::mutex> lock(panel.mutex);
    if (!panel.started)
        return Fail(AB_REM_ERR_NOT_INITIALISED);
    change(panel.settings);
    return Succeed();
}
} // namespace

extern "C"
{

    AB_REM_BOOL AB_REM_Init(void)
    {
        tagPanel& panel = Panel();
        std::lock_guard<std::mutex> lock(panel.mutex);
        panel.started = true;
        return Succeed();
    }

    AB_REM_BOOL AB_REM_Cleanup(void)
    {
        tagPanel& panel = Panel();
        std::lock_guard<std::mutex> lock(panel.mutex);
        if (!panel.started)
            return Fail(AB_REM_ERR_NOT_INITIALISED);
        panel.started = false;
        panel.settings = tagSettings();
        return Succeed();
    }

    AB_REM_BOOL AB_REM_SetLanguageType(int language)
    {
        if (language != AB_REM_LANGUAGE_ENGLISH && language != AB_REM_LANGUAGE_CHINESE)
            return Fail(AB_REM_ERR_LANGUAGE);
        return Update([language](tagSettings& settings) { settings.language = language; });
    }

    AB_REM_BOOL AB_REM_SetDefaultFilePath(const char* path, int length)
    {
        if (path == nullptr || length < -1)
            return Fail(AB_REM_ERR_PARAMETER);
        const size_t size = length == -1 ? strnlen(path, AB_REM_MAX_PATH) : static_cast<size_t>(length);
        if (size >= AB_REM_MAX_PATH)
            return Fail(AB_REM_ERR_PATH);
        // A text with a terminator inside ends there.
        const std::string folder(path, strnlen(path, size));
        return Update([&folder](tagSettings& settings) { settings.defaultPath = folder; });
    }

    AB_REM_BOOL AB_REM_SetWndProperty(const AB_REM_WND_PROPERTY* property)
    {
        if (property == nullptr || property->width < 1 || property->height < 1 ||
            property->width > AB_REM_MAX_WINDOW_SIDE || property->height > AB_REM_MAX_WINDOW_SIDE)
            return Fail(AB_REM_ERR_PARAMETER);
        const int32_t width = property->width;
        const int32_t height = property->height;
        return Update(
            [width, height](tagSettings& settings)
            {
                settings.width = width;
                settings.height = height;
            });
    }

    AB_REM_BOOL AB_REM_ShowDeviceConfig(int userID, const AB_REM_DEVICE_INFO* device)
    {
        if (userID < 0 || device == nullptr)
            return Fail(AB_REM_ERR_PARAMETER);
        tagPanel& panel = Panel();
        tagSettings settings;
        AB_REM_DEVICE_DIALOG dialog = nullptr;
        void* user = nullptr;
        {
            std::lock_guard<std::mutex> lock(panel.mutex);
            if (!panel.started)
                return Fail(AB_REM_ERR_NOT_INITIALISED);
            settings = panel.settings;
            dialog = panel.dialog;
            user = panel.dialogUser;
        }
        if (dialog == nullptr)
            return Fail(AB_REM_ERR_NOT_AVAILABLE);
        const AB_REM_DIALOG_SETTINGS opened = {settings.language, settings.defaultPath.c_str(),
                                               settings.width, settings.height};
        t_dialogFailure.clear();
        // The dialog runs without the lock: it may be modal and may call back into the panel.
        if (dialog(userID, device, &opened, user) == AB_REM_FALSE)
            return Fail(AB_REM_ERR_DIALOG); // with the reason the dialog gave, if any
        return Succeed();
    }

    const char* AB_REM_GetLastErrorInfo(int* errorCode)
    {
        if (errorCode != nullptr)
            *errorCode = t_lastError;
        if (t_lastError != AB_REM_ERR_DIALOG || t_dialogFailure.empty())
            return ErrorText(t_lastError);
        t_errorText = std::string(ErrorText(t_lastError)) + ' ' + t_dialogFailure;
        return t_errorText.c_str();
    }

    void AB_REM_SetDialogFailure(const char* reason)
    {
        t_dialogFailure = reason != nullptr ? reason : "";
    }

    AB_REM_BOOL AB_REM_SetDeviceDialog(AB_REM_DEVICE_DIALOG dialog, void* user)
    {
        tagPanel& panel = Panel();
        std::lock_guard<std::mutex> lock(panel.mutex);
        panel.dialog = dialog;
        panel.dialogUser = user;
        return Succeed();
    }

} // extern "C"
