// Counting rows, levels 0 and 1: one picture per unit, the top number in the upper row and
// the bottom number below it. Subtraction lays a peel under each banana taken and shows that
// banana taken; addition lays the apples of both numbers. In answer mode the entry counts
// with the pictures, two seconds a picture; a picture help shows them all at once.

#include "place_value_steps.h"
#include "tutor_window.h"

namespace ui::place_value {

namespace {

// The entry shows the running count; the count reaching ten sets the tens mark first (a carry
// in addition; in subtraction the key does nothing on these levels and the label shows blank).
void ShowCount(Steps& steps, int count) {
    if (count == 10) {
        steps.Mark();
        steps.ShowMark(1);
    }
    steps.Count(count);
    steps.ShowEntry();
    steps.Wait(2);
}

}  // namespace

void CountingRows(Steps& steps, const Plan& plan) {
    const zotal::LevelLayout& l = steps.Places();
    TutorObjects& o = steps.Objects();
    const int s = plan.scale;
    const int pitch = s + s / 4;
    const int rowA = l.TopY + s - 15;
    const int rowB = l.BottomY + s - 15;
    const auto x = [pitch](int k) { return 300 + k * pitch; };
    int count = 0;

    if (steps.Subtracts()) {
        for (int k = 0; k < plan.top; ++k) {
            steps.Picture(o.BananaBitmap, x(k), rowA, s);
            if (steps.Answering()) {
                ShowCount(steps, ++count);
            }
        }
        for (int k = 0; k < plan.bottom; ++k) {
            steps.Picture(o.PeelBitmap, x(k), rowB, s);
            steps.Picture(o.RedBananaBitmap, x(k), rowA, s);
            if (steps.Answering()) {
                ShowCount(steps, --count);
            }
        }
        return;
    }

    for (int k = 0; k < plan.top; ++k) {
        steps.Picture(o.AppleBitmap, x(k), rowA, s);
        if (steps.Answering()) {
            ShowCount(steps, ++count);
        }
    }
    for (int k = 0; k < plan.bottom; ++k) {
        steps.Picture(o.AppleBitmap, x(k), rowB, s);
        if (steps.Answering()) {
            ShowCount(steps, ++count);
        }
    }
}

}  // namespace ui::place_value
