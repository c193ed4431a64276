// The seal of a link after log-in: every frame either end sends is encrypted and
// authenticated (AES-256-GCM) under keys both ends derived from the log-in, so that
// whoever sits on the path reads nothing and cannot alter, drop, replay or reorder
// a frame unnoticed.
//
// A sealed frame is an ordinary frame of code kSealedFrame whose payload is the
// frame it carries (its 16-byte header and its payload) encrypted, followed by the
// tag.  The outer header is authenticated with it, so neither the length nor the
// code can be changed; the nonce is the count of frames sent that way before, so a
// frame replayed, dropped or moved fails its tag.  Each direction has its own key.
//
// A seal is plain until Start: frames pass as they are, which is what the hello,
// the log-in and the opening of a secondary link need.  From Start on, a plain frame
// is refused like a forged one, and after the first refusal every later frame is.
//
// Thread-safe in halves: Seal and Open may run on two threads at once, but each of
// them on one thread at a time (a link's senders share a lock already).
#pragma once

#include "platform/DevWire/DevWire.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace DevWire
{
struct tagFrame;

struct tagSealKeys
{
    std::vector<uint8_t> clientToDevice;
    std::vector<uint8_t> deviceToClient;
};

// The keys of a log-in's own link: HMAC-SHA256 under the log-in key over a label of
// each direction, both nonces and the user name.
tagSealKeys LoginSealKeys(const std::vector<uint8_t>& loginKey, const tagNonces& nonces,
                          std::string_view user);
// The keys of a secondary link: under the log-in's link key, over a label of each
// direction, the link's own nonces, its open code and the session id, so that no
// two links share a key.
tagSealKeys LinkSealKeys(const std::vector<uint8_t>& linkKey, const tagNonces& nonces, uint16_t openCode,
                         const uint8_t* sessionId);

enum class SealSide
{
    Client,
    Device,
};

class CFrameSeal
{
public:
    CFrameSeal();
    ~CFrameSeal();
    CFrameSeal(const CFrameSeal&) = delete;
    CFrameSeal& operator=(const CFrameSeal&) = delete;

    // Seals every frame from now on with the keys of side's direction; false when
    // the cipher could not be set up (the link must end then).
    bool Start(const tagSealKeys& keys, SealSide side);
    bool Started() const { return m_started; }

    // The wire bytes of one frame (header and payload, sealed once started); false
    // when encryption failed or the frame is too large.
    bool Seal(uint16_t code, uint32_t sequence, const uint8_t* payload, size_t size,
              std::vector<uint8_t>& wire);
    // Replaces a sealed frame with the frame it carries; false when it fails its tag,
    // comes out of order, is plain on a started seal or carries a header that cannot
    // be read, and for the peer's kSealBroken (a frame of ours failed its check on
    // the way).  A seal not started passes every frame.
    bool Open(tagFrame& frame);

private:
    struct tagDirection;
    std::unique_ptr<tagDirection> m_send;
    std::unique_ptr<tagDirection> m_receive;
    std::atomic<bool> m_started{false};
    bool m_refused = false; // the receiving half's: a refusal is final
};
} // namespace DevWire
