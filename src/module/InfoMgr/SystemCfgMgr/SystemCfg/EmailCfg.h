// The SMTP settings: the one row of TCfg_Email held in memory with a changed mark,
// written back on Save() or when the object is destroyed.  The table layer stores
// the password encrypted; here it is in clear, in memory only.
//
// Threads: changed on the UI thread, read by the e-mail senders on theirs; every
// member takes the object's lock, so GetData() returns a consistent copy.
// Errors: no error code is set; database failures go the way of the table layer.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "module/InfoMgr/DataProcess/EmailDataProcess.h"
#include "module/Public/BaseErrorCode.h"

namespace Dizid
{

class CEmailCfg : public CBaseErrorCode
{
public:
    static constexpr uint16_t s_nDefaultPort = 25;

    explicit CEmailCfg(const tagEmailData& record);
    // Saves a pending change; a failure here is logged, never thrown.
    ~CEmailCfg();
    CEmailCfg(const CEmailCfg&) = delete;
    CEmailCfg& operator=(const CEmailCfg&) = delete;

    tagEmailData GetData() const;
    bool IsModified() const;

    // Each setter stores only a different value and then marks the row changed;
    // texts are cut to their field and may be empty.  Always true.
    bool SetSMTPAddr(const std::string& address);
    bool SetSMTPPort(uint16_t port);
    bool SetSMTPUserName(const std::string& name);
    bool SetSMTPPwd(const std::string& password);
    bool SetEmailFrom(const std::string& address);
    bool SetEmailTo(const std::string& address);
    bool SetSSL(bool on);

    // Writes a pending change (inserting the row when there is none); true also when
    // there was nothing to write.  A failed write keeps the mark.
    bool Save();
    // Writes record (inserting the row when there is none) and only then takes it; false, and
    // nothing changed in memory, when the write failed.
    bool SaveRecord(const tagEmailData& record);
    // Deletes the row and empties the settings (port 25, no SSL); nothing is written
    // until the next change is saved.  False, memory unchanged, when the delete failed.
    bool Clear();

private:
    template <class T>
    bool SetValue(T& field, T value);
    template <size_t N>
    bool SetTextField(char (&field)[N], const std::string& text);
    bool SaveLocked();

    mutable std::mutex m_mutex;
    tagEmailData m_data;
    bool m_bModified = false;
};

} // namespace Dizid
