#include "legacy_name.h"

#include "core/name_encoding.h"

namespace history {

std::string NameAsUtf8(std::string_view bytes) {
    return zotal::IsUtf8(bytes) ? std::string(bytes) : zotal::Latin1ToUtf8(bytes);
}

std::optional<std::string> LegacyBytes(std::string_view utf8) {
    std::optional<std::string> latin = zotal::Utf8ToLatin1(utf8);
    // Bytes that are themselves UTF-8 ("Ã«" stored is "ë") read back as another child's name.
    if (!latin || *latin == utf8 || zotal::IsUtf8(*latin)) {
        return std::nullopt;
    }
    return latin;
}

}  // namespace history
