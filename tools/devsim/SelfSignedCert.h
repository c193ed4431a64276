// A server's own key pair and self-signed certificate: made at its first start
// and kept in the state folder ("<folder>/<name>-key.pem", readable by the owner
// only, and "<name>-cert.pem"), loaded from there at later starts.  Without a
// state folder they live as long as the simulator.
#pragma once

#include <openssl/ssl.h>

#include <string>

namespace DevSim
{
// Puts the key and certificate into context (made or loaded); false with the reason in error.
bool UseSelfSignedCert(SSL_CTX* context, const std::string& folder, const std::string& name,
                       std::string& error);
} // namespace DevSim
