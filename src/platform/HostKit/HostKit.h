// libHostKit: facts about the host's drives, and network shares reached as local folders.
//
// Shares: this program mounts nothing.  The user names, for each share "host/share" (the
// host, a slash, the share's path), an existing local folder that holds its content (a
// folder the system already mounted, a synchronised copy, ...).  That share table is read
// from a settings file, NasShares.conf in the user's configuration folder
// ($XDG_CONFIG_HOME/Dizid/, else $HOME/.config/Dizid/), at the first mapping, unless a
// table was loaded or set before.  One line per share, blank lines and lines starting with
// "#" ignored:
//     host/share = /absolute/local/folder
// Mapping a share binds a mount folder of the caller to the share's folder, inside this
// process (no mount, no privileges): libVdfsSDK and GetLocalDriveSpace see the bound folder
// as the share's folder.
//
// Every function may be called from any thread; none blocks for long (a few file system
// calls).  The share calls return 0 on success or a HOSTKIT_ERR_* number.
#pragma once

#ifdef __cplusplus
extern "C"
{
#endif

#define HOSTKIT_OK 0
#define HOSTKIT_ERR_PARAMETER 1     // a null or empty argument, a relative folder
#define HOSTKIT_ERR_UNKNOWN_SHARE 2 // the share is not in the share table
#define HOSTKIT_ERR_SHARE_FOLDER 3  // the share's local folder is missing or no folder
#define HOSTKIT_ERR_MOUNT_FOLDER 4  // the mount folder is missing or no folder
#define HOSTKIT_ERR_MOUNT_BUSY 5    // the mount folder is bound already
#define HOSTKIT_ERR_NOT_MAPPED 6    // the folder is not bound
#define HOSTKIT_ERR_TABLE_FILE 7    // the share table file cannot be read or has a bad line

    // Total and free bytes (free to an unprivileged user) of the volume that
    // holds path; for a bound mount folder, of the share's folder.  Returns 0 on
    // success; -1 when path is null or names nothing on a mounted volume, the
    // outputs untouched then.
    int GetLocalDriveSpace(const char* path, unsigned long long* total, unsigned long long* free);

    // Replaces the share table with the file's (null: the default file; a missing default
    // file gives an empty table).  On failure the table is unchanged; *line (when given) gets
    // the number of the first bad line, 0 when the file could not be read.
    int HostKit_LoadShareTable(const char* file, int* line);
    // Adds, replaces (folder given) or removes (folder null or empty) one share of the table.
    int HostKit_SetShareFolder(const char* sharePath, const char* folder);
    // The default share table file into path (size bytes, terminated); HOSTKIT_ERR_PARAMETER
    // when it does not fit.
    int HostKit_GetDefaultShareTableFile(char* path, unsigned int size);

    // Binds the existing mount folder to the local folder of share "host/share".  kind is
    // the caller's link kind (every kind is served from the local folder).  user and
    // password are the caller's account for the share, null or empty for none; a share
    // reached through a local folder takes no account, so they are neither checked nor kept.
    int MapNetworkDriveToLocal(int kind, const char* host, const char* share, const char* folder,
                               const char* user, const char* password);
    // Unbinds the mount folder; the folder itself stays.  force is accepted and not needed
    // (nothing holds a binding open).
    int MapCancelLocalTarget(const char* folder, int force);
    // The folder a mount folder is bound to, into target (size bytes, terminated);
    // HOSTKIT_ERR_NOT_MAPPED when it is not bound.
    int HostKit_GetLocalTarget(const char* folder, char* target, unsigned int size);

    // A short English text of a HOSTKIT_ERR_* number.
    const char* HostKit_ErrorText(int error);

#ifdef __cplusplus
} // extern "C"
#endif
