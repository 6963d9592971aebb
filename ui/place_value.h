#pragma once

// The Answer and Picture helps: the problem on screen drawn as place value, and in answer
// mode the solution typed into the entry step by step.

namespace ui {

class TTutorWindow;

void ShowPlaceValue(TTutorWindow& window, bool answerMode);

}  // namespace ui
