/*
 * Formats printf-style into a fixed buffer; vsnprintf cuts the text to fit and terminates it.
 */
#include "fixed_text.h"

#include <cstdarg>
#include <cstdio>

namespace zotal {

void FormatInto(char* out, std::size_t size, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(out, size, format, args);
    va_end(args);
}

}  // namespace zotal
