// libDevPanel: the remote-configuration panel stand-in.  A small C API that starts and
// stops the panel, keeps the settings it opens with (language, default file folder,
// window size) and opens the configuration dialog of one logged-in encoding device.
//
// The dialog itself is the program's own encoder configuration dialog: the program
// registers it with AB_REM_SetDeviceDialog.  Until one is registered,
// AB_REM_ShowDeviceConfig fails with AB_REM_ERR_NOT_AVAILABLE ("The remote
// configuration panel is not available.").
//
// Conventions
// - Calls return AB_REM_TRUE (1) on success and AB_REM_FALSE (0) on failure; after
//   a failure AB_REM_GetLastErrorInfo gives the reason on the calling thread (a
//   success clears it).
// - Any thread may call; the settings are guarded by the library.  The dialog runs
//   on the thread that calls AB_REM_ShowDeviceConfig, which in the program is the
//   UI thread.
// - AB_REM_Cleanup forgets the settings: a caller sets them after its last
//   AB_REM_Init.  The registered dialog survives AB_REM_Init and AB_REM_Cleanup.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    typedef int AB_REM_BOOL;
#define AB_REM_TRUE 1
#define AB_REM_FALSE 0

// ---- error numbers (AB_REM_GetLastErrorInfo) ------------------------------------------------------
#define AB_REM_ERR_NONE 0
#define AB_REM_ERR_NOT_INITIALISED 1 // AB_REM_Init has not been called (or was undone)
#define AB_REM_ERR_PARAMETER 2       // a null record, a negative log-in id, a bad window size
#define AB_REM_ERR_LANGUAGE 3        // a language the panel does not offer
#define AB_REM_ERR_PATH 4            // a folder text of AB_REM_MAX_PATH bytes or more
#define AB_REM_ERR_NOT_AVAILABLE 5   // no configuration dialog registered
#define AB_REM_ERR_DIALOG 6          // the registered dialog did not open

// ---- values -----------------------------------------------------------------------------------------
#define AB_REM_LANGUAGE_ENGLISH 0
#define AB_REM_LANGUAGE_CHINESE 1
#define AB_REM_MAX_PATH 4096
#define AB_REM_MAX_WINDOW_SIDE 16384
#define AB_REM_USER_NAME_LEN 32

#pragma pack(push, 1)

    // The panel window's size (236 bytes).
    typedef struct
    {
        int32_t width;  // 0: pixels, 1 to AB_REM_MAX_WINDOW_SIDE
        int32_t height; // 4
        uint8_t reserved[228];
    } AB_REM_WND_PROPERTY;

    // The device the panel opens for (164 bytes).
    typedef struct
    {
        char userName[AB_REM_USER_NAME_LEN]; // 0: the log-in's user name, not terminated when 32 bytes long
        void* parentWidget;                  // 32: the widget the dialog belongs to (may be null)
        uint8_t reserved[164 - AB_REM_USER_NAME_LEN - sizeof(void*)];
    } AB_REM_DEVICE_INFO;

#pragma pack(pop)

    // What a dialog opens with: the settings in force when AB_REM_ShowDeviceConfig was called.
    typedef struct
    {
        int language;            // AB_REM_LANGUAGE_
        const char* defaultPath; // default folder of imported and exported files ("" when none)
        int32_t windowWidth;
        int32_t windowHeight;
    } AB_REM_DIALOG_SETTINGS;

    // The configuration dialog of one device.  Returns AB_REM_TRUE when it was shown (a modal
    // dialog returns when it is closed).  Runs on the thread calling AB_REM_ShowDeviceConfig with
    // no library lock held: it may call any AB_REM_ function.  device and settings are valid
    // during the call only.
    typedef AB_REM_BOOL (*AB_REM_DEVICE_DIALOG)(int userID, const AB_REM_DEVICE_INFO* device,
                                                const AB_REM_DIALOG_SETTINGS* settings, void* user);

    // Starts the panel with default settings (language 0, no folder, 850 x 650).  Calling it
    // again while started succeeds and changes nothing.
    AB_REM_BOOL AB_REM_Init(void);
    // Stops the panel and forgets its settings.  Fails when it was not started.
    AB_REM_BOOL AB_REM_Cleanup(void);
    // AB_REM_LANGUAGE_ENGLISH or AB_REM_LANGUAGE_CHINESE.
    AB_REM_BOOL AB_REM_SetLanguageType(int language);
    // The default file folder: length bytes of path, or up to its terminator when length is -1.
    AB_REM_BOOL AB_REM_SetDefaultFilePath(const char* path, int length);
    AB_REM_BOOL AB_REM_SetWndProperty(const AB_REM_WND_PROPERTY* property);
    // Opens the registered dialog for the log-in userID (a device SDK log-in id).
    AB_REM_BOOL AB_REM_ShowDeviceConfig(int userID, const AB_REM_DEVICE_INFO* device);
    // The calling thread's last error: its text (never null, "" when none; valid until the
    // thread's next panel call) and, when errorCode is not null, its number.
    const char* AB_REM_GetLastErrorInfo(int* errorCode);
    // Registers the configuration dialog (null: none).  Allowed before AB_REM_Init.
    AB_REM_BOOL AB_REM_SetDeviceDialog(AB_REM_DEVICE_DIALOG dialog, void* user);
    // Called by a registered dialog that does not open, before it returns AB_REM_FALSE: why
    // (in the locale's codec; null or "" for no reason).  The error text of the failed
    // AB_REM_ShowDeviceConfig then carries it after its own sentence.
    void AB_REM_SetDialogFailure(const char* reason);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(AB_REM_WND_PROPERTY) == 236, "AB_REM_WND_PROPERTY must be 236 bytes");
static_assert(sizeof(AB_REM_DEVICE_INFO) == 164, "AB_REM_DEVICE_INFO must be 164 bytes");
static_assert(offsetof(AB_REM_DEVICE_INFO, parentWidget) == 32, "");
#endif
