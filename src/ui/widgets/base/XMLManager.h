// The one XML document the user interface reads or builds at a time.  Loading a file
// or creating a new root replaces it: a caller finishes one file before anyone touches
// another.
//
// Threads: user-interface thread only; no lock.
#pragma once

#include <QString>

class QDomDocument;

class CXMLManager
{
public:
    CXMLManager() = default;
    ~CXMLManager();
    CXMLManager(const CXMLManager&) = delete;
    CXMLManager& operator=(const CXMLManager&) = delete;

    // Replaces the current document with a new empty one.
    void CreatDomDocument();
    // A new document filled from the file (":/" paths read resources).  The encoding is
    // the one the file declares (UTF-8 when none).  False when the file cannot be read
    // or parsed; the new document then stays empty.
    bool LoadXML(const QString& path);
    // Writes the whole document in the encoding its declaration names (GB2312 when it
    // has none), through a temporary file renamed at the end: a failed save leaves the
    // old file as it was, is logged and returns false.
    bool SaveXML(const QString& path) const;
    QDomDocument* GetDomDocument() const { return m_pDocument; }

    static CXMLManager m_sInstance;

private:
    QDomDocument* m_pDocument = nullptr;
};
