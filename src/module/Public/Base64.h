// Base64 (RFC 4648 alphabet, "=" fill) with C linkage.
//
// Neither function is told the target's size: size it with the two helpers below.
#pragma once

extern "C"
{

    // Encodes length bytes of source into target and returns the number of characters
    // written (no terminating zero).  A CR LF pair follows every 80 characters made of
    // complete 3-byte groups (and counts in the result); the last, "="-filled group of
    // 1 or 2 remaining bytes follows without a line break.  -1 for a null pointer or a
    // length not above 0.
    int Encrypt_Base64(const void* source, int length, char* target);

    // Decodes length characters of source into target and returns the number of bytes
    // written; a zero byte follows them (not counted).  CR and LF are skipped; other
    // characters outside the alphabet count as 0.  A group whose third character is "="
    // gives one byte, one whose fourth is "=" two; an incomplete last group gives the
    // bytes its characters hold.  -1 for a null pointer or a length not above 0.
    int Decrypt_Base64(const char* source, char* target, int length);

    // Characters Encrypt_Base64 writes for length bytes.
    int Base64EncodedLength(int length);
    // Bytes Decrypt_Base64 may write for length characters, terminating zero included.
    int Base64DecodedCapacity(int length);

} // extern "C"
