// A temporary folder for XML files written and read by one test.
#pragma once

#include "support/TempDir.h"

#include <QString>

#include <string>

class CXmlFiles
{
public:
    QString Path(const char* name) const { return QString::fromStdString(m_dir / name); }
    QString Write(const char* name, const std::string& content) const
    {
        DizidTest::WriteWholeFile(m_dir / name, content);
        return Path(name);
    }
    std::string Read(const char* name) const { return DizidTest::ReadWholeFile(m_dir / name); }

private:
    DizidTest::CTempDir m_dir;
};
