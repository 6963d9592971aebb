// The settings reader on any bytes as "zotal.$$$": whatever the file holds, both programs read
// their record, build a caption that ends inside its buffer, keep a name that ends inside its
// field, and choose an entry direction and a layout of their table.

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/engine.h"
#include "fuzz_check.h"

using zotal::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace zotal;
    const std::string file(reinterpret_cast<const char*>(data), size);
    for (const Variant* variant : {&Subtraction, &Addition}) {
        Program program(*variant);
        ReadSettingsFrom(program, &file);
        const Settings& s = program.settings;
        Check(std::memchr(s.Caption.data(), '\0', s.Caption.size()) != nullptr);
        Check(std::memchr(s.Name.data(), '\0', s.Name.size()) != nullptr);
        Check(program.drill.Direction == 'l' || program.drill.Direction == 'r');
        Check(program.layout.DigitHeight == 100 || program.layout.DigitHeight == 80);
        Check(s.BreakInterval == 10);
    }
    return 0;
}
