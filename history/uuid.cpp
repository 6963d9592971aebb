/*
 * Produces random bytes from getrandom, falling back to std::random_device for whatever is still
 * unfilled when getrandom fails with anything other than EINTR. NewUuid sets the version and
 * variant bits on 16 bytes and formats them as 8-4-4-4-12 hex digits; RandomHex gives the plain
 * hex of any number of bytes.
 */
#include "uuid.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <random>

namespace history {

namespace {

void FillRandom(unsigned char* out, std::size_t size) {
    std::size_t filled = 0;
    // getrandom may fill only part of the buffer; the loop continues from `filled` and retries an
    // interrupted call.
    while (filled < size) {
        const ssize_t got = ::getrandom(out + filled, size - filled, 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            break;  // a kernel without getrandom: the library's own source below
        }
    }
    if (filled < size) {
        std::random_device device;
        for (; filled < size; ++filled) {
            out[filled] = static_cast<unsigned char>(device());
        }
    }
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        hex += Digits[bytes[i] >> 4];
        hex += Digits[bytes[i] & 0xf];
    }
    return hex;
}

}  // namespace

std::string NewUuid() {
    std::array<unsigned char, 16> bytes{};
    FillRandom(bytes.data(), bytes.size());
    // Byte 6's top nibble becomes 4, so the 13th hex digit is always 4; byte 8's top two bits
    // become 10, so the 17th digit is one of 8, 9, a or b.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // the RFC's variant
    const std::string hex = Hex(bytes.data(), bytes.size());
    // The 32 hex digits are split at 8, 12, 16 and 20 into the five groups.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20);
}

std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    FillRandom(reinterpret_cast<unsigned char*>(raw.data()), raw.size());
    return Hex(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
}

}  // namespace history
