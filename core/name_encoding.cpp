#include "name_encoding.h"

namespace zotal {

namespace {

unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

// The length of the UTF-8 sequence at the start of `bytes`, 0 when it is malformed.
std::size_t SequenceLength(std::string_view bytes) {
    const unsigned char lead = Byte(bytes[0]);
    if (lead < 0x80) {
        return 1;
    }
    // The lead byte sets the length and the range of the byte after it (which rules out
    // overlong forms, surrogates and code points past U+10FFFF).
    struct Form {
        unsigned char firstLead, lastLead;
        std::size_t length;
        unsigned char low, high;  // the second byte
    };
    constexpr Form Forms[] = {
        {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
        {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
        {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
    };
    for (const Form& form : Forms) {
        if (lead < form.firstLead || lead > form.lastLead) {
            continue;
        }
        if (bytes.size() < form.length || Byte(bytes[1]) < form.low || Byte(bytes[1]) > form.high) {
            return 0;
        }
        for (std::size_t i = 2; i < form.length; ++i) {
            if ((Byte(bytes[i]) & 0xC0) != 0x80) {
                return 0;
            }
        }
        return form.length;
    }
    return 0;
}

}  // namespace

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size() * 2);
    for (const char c : latin1) {
        const unsigned char b = Byte(c);
        if (b < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (b >> 6));
            utf8 += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return utf8;
}

std::optional<std::string> Utf8ToLatin1(std::string_view utf8) {
    if (!IsUtf8(utf8)) {
        return std::nullopt;
    }
    std::string latin1;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char b = Byte(utf8[i]);
        if (b < 0x80) {
            latin1 += utf8[i];
        } else if (b == 0xC2 || b == 0xC3) {
            latin1 += static_cast<char>(((b & 0x03) << 6) | (Byte(utf8[++i]) & 0x3F));
        } else {
            return std::nullopt;  // U+0100 and beyond
        }
    }
    return latin1;
}

bool IsUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) {
            return false;
        }
        bytes.remove_prefix(length);
    }
    return true;
}

}  // namespace zotal
