#pragma once

// The picture break: a short koala animation, one of four patterns chosen at random, played
// straight onto the work window as a reward. Any mouse event ends it at once and is swallowed;
// keys typed meanwhile wait until it is over. Whether a break plays at all is the engine's
// (zotal::BreakPlays): this plays it.

namespace ui {

class TTutorWindow;

void PlayBreak(TTutorWindow& window);

}  // namespace ui
