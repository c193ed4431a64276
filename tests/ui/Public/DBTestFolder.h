// A program folder for the database tests: the reference copy in "maintain/", a fake or
// the real database tool, and helpers to lay out and inspect database files.
#pragma once

#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace DizidTest
{

constexpr int kReferenceVersion = 100020000; // the schema's own version, 1.0.2.0
constexpr int kOlderVersion = 100010000;
constexpr int kNewerVersion = 100030000;

// Scripts for the fake database tool.
extern const char* const kToolReal;  // hands everything to the real tool
extern const char* const kToolFails; // exits 2
extern const char* const kToolHangs; // never ends by itself

class CDBTestFolder
{
public:
    // Makes the folder the database folder, with the reference copy and the fake tool
    // "FakeTool" (script toolScript) as the database tool.
    explicit CDBTestFolder(const char* toolScript = kToolReal);
    ~CDBTestFolder();
    CDBTestFolder(const CDBTestFolder&) = delete;
    CDBTestFolder& operator=(const CDBTestFolder&) = delete;

    std::string Path(const std::string& name) const { return m_dir / name; }
    QString QPath(const std::string& name) const { return QString::fromStdString(Path(name)); }
    std::string Live() const { return Path("ZozAzo.db"); }
    std::string Staged() const { return Path("maintain/ZozAzo.db"); }
    std::string Reference() const { return Path("maintain/ZozAzo.db.benchmark"); }
    std::string TempFolder() const { return Path("tmp"); }

    void WriteTool(const char* script, unsigned mode = 0700) const;
    // A main database of the given version holding one group named marker.
    void MakeDatabase(const std::string& path, int version, const std::string& marker = "") const;
    void MakeResourceDatabase(const std::string& path) const;
    // Holds an exclusive lock on the file until the folder goes.
    void HoldLock(const std::string& path);

    static std::string Version(const std::string& path);
    static std::vector<std::string> Markers(const std::string& path);
    static unsigned Mode(const std::string& path);
    // Names in the folder that start with prefix.
    std::vector<std::string> Names(const std::string& prefix, const std::string& sub = "") const;

private:
    CTempDir m_dir;
    std::string m_previousDir;
    void* m_pLock = nullptr;
};

// Tests that need the application object (processes, application folder).
class CQtCoreTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "dizid_ui_public_tests";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr)
            new QCoreApplication(argc, argv);
    }
};

// Damages the index pages of a database so that reads through the index fail while its
// tables still dump.
void DamageIndex(const std::string& path);

} // namespace DizidTest
