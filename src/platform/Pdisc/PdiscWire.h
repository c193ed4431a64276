// The datagrams of LAN discovery, shared by the library and the device simulator: text lines
// "key=value", the first line "op=<operation>".  Operations: inquiry, hello (a device's
// announcement), bye (a device leaves), challenge / nonce, modify / reset, result.
// Proofs are HMAC-SHA256 in hexadecimal, keyed with the secret over the request's own fields and
// the nonce the device handed out, so a proof is good once.
#pragma once

#include <map>
#include <string>

namespace Pdisc
{
using Message = std::map<std::string, std::string>;

constexpr unsigned short kDefaultPort = 37020;
constexpr size_t kMaxDatagram = 2048;

std::string Encode(const Message& message);
// Lines without "=" are skipped; an empty map when nothing could be read.
Message Decode(const std::string& datagram);
std::string Field(const Message& message, const char* key);

// The proof of a network change and of a password restore.
std::string ModifyProof(const std::string& password, const std::string& nonce, const std::string& mac,
                        const std::string& ipv4, const std::string& mask, const std::string& port);
std::string ResetProof(const std::string& text, const std::string& nonce, const std::string& serial);
// A fresh random nonce (hexadecimal); empty when none could be had.
std::string NewNonce();
// Constant-time equality of two proofs.
bool SameProof(const std::string& a, const std::string& b);
} // namespace Pdisc
