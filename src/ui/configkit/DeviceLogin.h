// The log-in of the device a dialog configures.  A device logs in again after a reboot, a
// configuration import or a dropped link, and its log-in id changes while the dialog is open; so
// a dialog keeps this object, not the id, and takes the id at each call.  While the device is
// away the id is -1, calls fail with DEZ_ERR_USER_ID without reaching the SDK and a page says so
// with AwayNotice().  Copies share the source.  Any thread.
#pragma once

#include "ui/configkit/RecordSet.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CDeviceLogin
{
public:
    // source gives the current id, -1 while the device is away.
    explicit CDeviceLogin(std::function<int()> source);

    // An id that never changes (a device outside the lists, tests).
    static CDeviceLogin Fixed(int loginId);
    // The encoding device (NVR) now logged in with loginId, found again by its key at each call;
    // a device in no list stays at loginId.
    static CDeviceLogin OfEncoder(int loginId);
    static CDeviceLogin OfNvr(int loginId);
    // By the device's key; an encoding device only while its serial number is the one it had
    // when this was made (the records a dialog read are that device's).
    static CDeviceLogin OfEncoderKey(uint32_t key);
    static CDeviceLogin OfNvrKey(uint32_t key);

    int Id() const { return m_source(); }
    bool IsPresent() const { return Id() >= 0; }

    // A call with stale could not reach the device (its link is down, or the device dropped the
    // session) before the device list noticed; the list logs it in again within moments.  The new id once it
    // has one (waited for at most wait), else -1; a fixed id never changes and is not waited for.
    int Renewed(int stale, std::chrono::milliseconds wait) const;

    // What a page shows while the device is away.
    static QString AwayNotice();
    // What a page shows while the device is away after a call of this log-in went unanswered in
    // time: it is slow or busy, not known to be offline.
    static QString SlowNotice();
    // The device's absence as this log-in knows it: SlowNotice() after a time-out, else
    // AwayNotice().
    QString AbsenceNotice() const;
    // A call's outcome (0: it succeeded): a time-out marks the device as not answering in time, an
    // answer (a refusal too) or a link that broke clears that; a call that never reached the device
    // changes nothing.  Copies share the mark.
    void NoteOutcome(unsigned int error) const;
    // The last call that reached the device went unanswered in time.
    bool TimedOut() const { return m_pTimedOut->load(); }
    // What a page whose records were not read shows: the records with their errors ("Network
    // (10)"), or AwayNotice() while the device is away (every read failed for that reason alone).
    QString UnreadNotice(const QStringList& records) const;
    // The same with the device's reason in words, one sentence per reason, so that the installer
    // reads why and never a bare number: "Not read from the device: Scaling parameters. Device
    // doesn't support this function."  reasonOf: the error catalogue's sentence for a number; a
    // record with no number (left unread) is named without one.
    QString UnreadNotice(const std::vector<tagRecordFailure>& failed,
                         const std::function<QString(unsigned int)>& reasonOf) const;

private:
    std::function<int()> m_source;
    bool m_bFixed = false;
    std::shared_ptr<std::atomic<bool>> m_pTimedOut = std::make_shared<std::atomic<bool>>(false);
};
