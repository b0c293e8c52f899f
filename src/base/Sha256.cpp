/*
 * Hashes the bytes with a single OpenSSL call and prints the digest, keeping each byte's leading
 * zero.
 */
#include "base/Sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

std::string Sha256::Hex(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    // A null result means failure; throwing keeps the zeroed digest from passing as a real one.
    if (!SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data()))
        throw std::runtime_error("SHA-256 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
