#include "module/Crypto/Base64Text.h"

#include <openssl/evp.h>

#include <vector>

namespace Dizid
{

std::string EncodeBase64Text(const std::string& bytes)
{
    if (bytes.empty())
    {
        return std::string();
    }
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    int length = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), length);
}

bool DecodeBase64Text(const std::string& text, std::string& bytes)
{
    bytes.clear();
    if (text.empty())
    {
        return true;
    }
    if (text.size() % 4 != 0)
    {
        return false;
    }
    std::vector<unsigned char> out(text.size() / 4 * 3 + 1);
    int length = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    if (length < 0)
    {
        return false;
    }
    // EVP_DecodeBlock counts the padding bytes; take them off.
    size_t padding = 0;
    if (text[text.size() - 1] == '=')
    {
        ++padding;
        if (text[text.size() - 2] == '=')
        {
            ++padding;
        }
    }
    bytes.assign(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(length) - padding);
    return true;
}

} // namespace Dizid
