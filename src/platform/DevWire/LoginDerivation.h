// The log-in's slow key derivation: PBKDF2 with HMAC-SHA256 (the standard construction; its output is
// byte for byte that of OpenSSL's PKCS5_PBKDF2_HMAC with SHA-256).
//
// Why not that function itself: it allocates and frees hash contexts in every round.  Under a
// sanitizer's allocator each round then costs some fifty times more, and a log-in of the sanitizer
// build (client and simulator each derive once) took a second or more on a loaded machine, past
// the connect time-out.  Here the two keyed hash states are prepared once and every round copies
// them on the stack, so the rounds cost the same in every build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace DevWire
{
// Fills out[0..outSize) from the password and salt; false when iterations is 0.  Any thread.
bool DeriveLoginKey(std::string_view password, const uint8_t* salt, size_t saltSize, uint32_t iterations,
                    uint8_t* out, size_t outSize);
} // namespace DevWire
