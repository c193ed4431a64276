// Creation of the folders the program writes (recordings, captures, logs).  Folders get the
// process's umask like any other file the program creates; nothing is opened to every user.
#pragma once

class QString;

class CDir
{
public:
    // Creates one folder (relative paths against the current folder); false when it fails.
    static bool MkDir(const QString& path);
    // Creates every missing folder of the path from the top down; false at the first failure
    // (folders made so far stay).  True when everything already exists.
    static bool MkPath(const QString& path);
};
