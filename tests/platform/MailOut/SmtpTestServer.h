// Runs smtp_test_server.py on loopback for one test and reads what it received.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/OutsidePrograms.h"
#include "support/TempDir.h"

#ifndef DIZID_SMTP_TEST_SERVER
#error "DIZID_SMTP_TEST_SERVER must name smtp_test_server.py"
#endif

namespace DizidTest
{

class CSmtpTestServer
{
public:
    // mode: "plain", "starttls" or "implicit"; certName: the name on its certificate.
    CSmtpTestServer(const std::string& mode, const std::string& certName = "127.0.0.1")
    {
        m_failure = MissingPrograms({{"/usr/bin/python3", "python3"}});
        if (!m_failure.empty())
            return;
        int toServer[2], fromServer[2];
        if (pipe(toServer) != 0 || pipe(fromServer) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0)
        {
            dup2(toServer[0], 0);
            dup2(fromServer[1], 1);
            close(toServer[1]);
            close(fromServer[0]);
            execl("/usr/bin/python3", "python3", DIZID_SMTP_TEST_SERVER, m_dir.Path().c_str(), mode.c_str(),
                  certName.c_str(), (char*)nullptr);
            _exit(127);
        }
        close(toServer[0]);
        close(fromServer[1]);
        m_stdin = toServer[1];
        ReadFirstLine(fromServer[0]);
    }
    ~CSmtpTestServer()
    {
        if (m_stdin >= 0)
            close(m_stdin);
        if (m_pid > 0)
        {
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
    }
    CSmtpTestServer(const CSmtpTestServer&) = delete;
    CSmtpTestServer& operator=(const CSmtpTestServer&) = delete;

    // 0 when the server did not start; Failure() then says why.
    unsigned short Port() const { return m_port; }
    std::string Failure() const { return m_failure; }
    std::string CaFile() const { return m_dir / "ca.pem"; }
    // The AUTH and MAIL lines so far.
    std::string Events() const { return Read("events"); }
    // A decoded part of received message n ("subject", "body", "attachment-0", ...).
    std::string Received(int n, const std::string& part) const
    {
        return Read(std::to_string(n) + "/" + part);
    }
    bool HasMessage(int n) const
    {
        struct stat info;
        return stat((m_dir / (std::to_string(n) + "/done")).c_str(), &info) == 0;
    }

private:
    // "PORT <n>" once listening, or "ERROR <sentence>" naming what is missing.
    void ReadFirstLine(int fromServer)
    {
        FILE* out = fdopen(fromServer, "r");
        char line[512] = {};
        if (!out || !fgets(line, sizeof(line), out))
            m_failure = "The mail test server stopped before listening; its error is printed above.";
        else if (sscanf(line, "PORT %hu", &m_port) != 1)
        {
            std::string text(line, strcspn(line, "\r\n"));
            m_failure = text.rfind("ERROR ", 0) == 0 ? text.substr(6) : text;
        }
        if (out)
            fclose(out);
        else
            close(fromServer);
        if (!m_failure.empty())
            fprintf(stderr, "smtp test server: %s\n", m_failure.c_str());
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(m_dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    CTempDir m_dir;
    pid_t m_pid = -1;
    int m_stdin = -1;
    unsigned short m_port = 0;
    std::string m_failure;
};

} // namespace DizidTest
