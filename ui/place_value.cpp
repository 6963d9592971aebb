#include "place_value.h"

namespace ui {

// The place-value views come later; until then the helps show nothing of their own.
void ShowPlaceValue(TTutorWindow&, bool) {}

}  // namespace ui
