// The files the store made in one folder, oldest first, kept in
// "<folder>/.recstore-index" (one path relative to the folder per line) so
// that space can be freed across restarts without touching anyone else's
// files.
//
// Threads: every operation may be called from any thread (own mutex).
#pragma once

#include <deque>
#include <mutex>
#include <string>

namespace RecStore
{

class CStoreIndex
{
public:
    explicit CStoreIndex(std::string folder);

    // Reads the index (lines that do not name a file below the folder are
    // dropped) and checks that it can be written.  RECSTORE_ERR_NONE, or
    // RECSTORE_ERR_INDEX_INIT / RECSTORE_ERR_INDEX_CREATE.
    int Load();

    // Remembers a finished file; false when path is not below the folder or the
    // index cannot be written.
    bool Add(const std::string& path);

    // Takes the oldest remembered file out of the index and gives its full
    // path; false when none is left.
    bool TakeOldest(std::string& path);

    const std::string& Folder() const { return m_strFolder; }

private:
    std::string IndexPath() const;
    bool Rewrite();

    std::string m_strFolder;
    std::mutex m_mutex;
    std::deque<std::string> m_files; // relative paths, oldest first
};

} // namespace RecStore
