#pragma once

// Resources both programs share: the menu "COMMANDS", the key tables "MAINWIND" and
// "TUTWIND" (whose mark key is the variant's), the dialog templates and the pictures.

#include "core/variant.h"

namespace programs {

void RegisterCommonResources(const zotal::Variant& variant);

}  // namespace programs
