#include "module/Public/Base64.h"

namespace
{
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kGroupsPerLine = 20; // 80 characters

unsigned SextetOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned>(c - 'A');
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned>(c - 'a' + 26);
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0' + 52);
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return 0;
}

void EncodeGroup(const unsigned char* in, int count, char* out)
{
    const unsigned bits = (in[0] << 16) | (count > 1 ? in[1] << 8 : 0) | (count > 2 ? in[2] : 0);
    out[0] = kAlphabet[(bits >> 18) & 0x3F];
    out[1] = kAlphabet[(bits >> 12) & 0x3F];
    out[2] = count > 1 ? kAlphabet[(bits >> 6) & 0x3F] : '=';
    out[3] = count > 2 ? kAlphabet[bits & 0x3F] : '=';
}

// Bytes held by a group of count characters (2 to 4) with "=" fill taken into account.
int BytesOfGroup(const char* group, int count)
{
    if (count >= 3 && group[2] == '=')
        return 1;
    if (count == 4 && group[3] == '=')
        return 2;
    return count - 1;
}

int DecodeGroup(const char* group, int count, char* out)
{
    unsigned bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = (bits << 6) | (i < count ? SextetOf(group[i]) : 0);
    const int bytes = BytesOfGroup(group, count);
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<char>((bits >> (16 - 8 * i)) & 0xFF);
    return bytes;
}
} // namespace

extern "C"
{

    int Encrypt_Base64(const void* source, int length, char* target)
    {
        if (source == nullptr || target == nullptr || length <= 0)
            return -1;
        const unsigned char* in = static_cast<const unsigned char*>(source);
        int written = 0;
        int groups = 0;
        for (; length >= 3; in += 3, length -= 3)
        {
            EncodeGroup(in, 3, target + written);
            written += 4;
            if (++groups % kGroupsPerLine == 0)
            {
                target[written++] = '\r';
                target[written++] = '\n';
            }
        }
        if (length > 0)
        {
            EncodeGroup(in, length, target + written);
            written += 4;
        }
        return written;
    }

    int Decrypt_Base64(const char* source, char* target, int length)
    {
        if (source == nullptr || target == nullptr || length <= 0)
            return -1;
        char group[4];
        int count = 0;
        int written = 0;
        for (int i = 0; i < length; ++i)
        {
            if (source[i] == '\r' || source[i] == '\n')
                continue;
            group[count++] = source[i];
            if (count == 4)
            {
                written += DecodeGroup(group, 4, target + written);
                count = 0;
            }
        }
        // A last group cut short is decoded as far as it goes, never read past length.
        if (count >= 2)
            written += DecodeGroup(group, count, target + written);
        target[written] = '\0';
        return written;
    }

    int Base64EncodedLength(int length)
    {
        if (length <= 0)
            return 0;
        const int groups = length / 3;
        return groups * 4 + (groups / kGroupsPerLine) * 2 + (length % 3 != 0 ? 4 : 0);
    }

    int Base64DecodedCapacity(int length)
    {
        return length <= 0 ? 1 : (length + 3) / 4 * 3 + 1;
    }

} // extern "C"
