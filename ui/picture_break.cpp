/*
 * Plays the koala break onto the work window's port. Play draws a pattern number and a colour and
 * picks the white or blue koala. It runs the erasing patterns when the objects hold an eraser
 * rectangle and the trail patterns when they do not. Every pattern loop asks Frame before drawing:
 * Frame first has Pace show and hold the previous frame, then ends the loop on a mouse event or a
 * closing window, and counts the frame, so frame_ caps each pattern's length.
 */
#include "picture_break.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "core/scoring.h"
#include "platform/input_hold.h"
#include "tutor_window.h"

namespace ui {

namespace {

using platform::TPoint;

// The koala's corners and speed, in 16 bits as the patterns reckon them.
struct Motion {
    int16_t x1;
    int16_t y1;
    int16_t x2;
    int16_t y2;
    // The starting speeds are also the ones Bounce resets to: five units across and ten down per
    // frame.
    int16_t dx = 5;
    int16_t dy = 10;

    void Move() {
        x1 = static_cast<int16_t>(x1 + dx);
        y1 = static_cast<int16_t>(y1 + dy);
        x2 = static_cast<int16_t>(x2 + dx);
        y2 = static_cast<int16_t>(y2 + dy);
    }
    // Every speed grows by one in size each frame.
    void Accelerate() {
        // Example: dx 5 and dy −10 become 6 and −11; a speed of exactly 1 stays 1, and 0 becomes
        // −1.
        Grow(dy);
        Grow(dx);
    }
    // Turns as soon as a corner has passed the bounds.
    void Bounce() {
        // Bounce runs after Move and Accelerate, so a reset speed is the one the next frame moves
        // by, and growth starts again from five or ten.
        if (x1 < 0) {
            dx = 5;
        }
        if (y1 < 0) {
            dy = 10;
        }
        if (x2 > 670) {
            dx = -5;
        }
        if (y2 > 470) {
            dy = -10;
        }
    }

  private:
    static void Grow(int16_t& v) {
        if (v < 1) {
            v = static_cast<int16_t>(v - 1);
        }
        if (v > 1) {
            v = static_cast<int16_t>(v + 1);
        }
    }
};

class BreakPlayer {
  public:
    explicit BreakPlayer(TTutorWindow& window)
        : window_(window),
          program_(window.Context().program),
          objects_(window.Objects()),
          port_(window.Port()),
          hold_(&window, true) {}

    void Play() {
        // The switches take 1, 2 and 3 as their patterns and any other value as the fourth; the
        // koala is white when the draw out of ten, plus one, exceeds 5.
        const int pattern = zotal::Draw(program_, 4) + 1;
        const bool white = zotal::Draw(program_, 10) + 1 > 5;
        koala_ = white ? objects_.KoalaBitmap : objects_.BlueKoalaBitmap;
        erases_ = objects_.EraseRect != nullptr;
        if (erases_) {
            // The eraser paints in the background colour of the koala's picture.
            objects_.EraseRect->Brush().SetColor(
                platform::TColor(white ? platform::colors::White : platform::colors::Blue));
        }

        // Every frame is drawn through the port opened here; it closes only after the last frame
        // has been paced.
        port_.Open(window_);
        if (erases_) {
            PlayErasing(pattern, white);
        } else {
            PlayTrails(pattern);
        }
        port_.Close();
    }

  private:
    // Before each frame: a mouse event ends the break. The subtraction program's frames also
    // begin with a wait of no seconds.
    bool Frame() {
        // Pacing comes before the mouse check, so the frame just drawn stays up for its full time
        // even when the break then ends.
        Pace();
        if (hold_.TakeMouse() || window_.IsClosing()) {
            return false;
        }
        // The frame's clock starts only after the pacing, so the time spent drawing counts toward
        // the next frame's wait.
        frameStart_ = std::chrono::steady_clock::now();
        if (erases_) {
            zotal::WaitSeconds(program_, 0);
        }
        ++frame_;
        return true;
    }

    // Shows the frame just drawn and keeps it up for at least the pacing's frame time.
    void Pace() {
        // paced_ and frame_ start equal, so the first call returns at once; each later frame is
        // flushed and waited on only once, which lets Finish follow a loop that already paced.
        if (paced_ == frame_) {
            return;
        }
        paced_ = frame_;
        window_.Flush();
        const BreakPacing& pacing = window_.Pacing();
        if (pacing.afterFrame) {
            pacing.afterFrame(frame_);
        }
        // Example: with a 40 ms frame and 12 ms of drawing, the loop sleeps about 28 ms in slices
        // of at most 5 ms, pumping the input hold after each slice.
        const auto end = frameStart_ + pacing.frame;
        for (auto now = std::chrono::steady_clock::now(); now < end;
             now = std::chrono::steady_clock::now()) {
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                end - now, std::chrono::milliseconds(5)));
            hold_.Pump();
        }
    }

    // A loop that stops at its frame limit leaves the last frame unpaced; Finish shows and holds
    // it.
    void Finish() { Pace(); }

    void DrawKoala(int x1, int y1, int x2, int y2) {
        koala_->SetFirstCorner(TPoint(x1, y1));
        koala_->SetSecondCorner(TPoint(x2, y2));
        port_.Draw(*koala_);
    }

    // Paints over the previous koala, then stands where the next one goes.
    void Erase(int x1, int y1, int x2, int y2) {
        // The eraser is drawn where the previous call left it and then moved to this frame's
        // koala, so each call covers the koala placed by the call before.
        port_.Draw(*objects_.EraseRect);
        objects_.EraseRect->SetFirstCorner(TPoint(x1, y1));
        objects_.EraseRect->SetSecondCorner(TPoint(x2, y2));
    }

    void PlayErasing(int pattern, bool white) {
        switch (pattern) {
            case 1: {  // shrink to 14 x 14 about (225, 225)
                Motion m{0, 0, 450, 450};
                while (frame_ < 110 && Frame()) {
                    Erase(m.x1, m.y1, m.x2, m.y2);
                    DrawKoala(m.x1, m.y1, m.x2, m.y2);
                    // Both corners slide along the diagonal by two units a frame, so the side
                    // shrinks by four.
                    m.x1 = m.y1 = static_cast<int16_t>(m.x1 + 2);
                    m.x2 = m.y2 = static_cast<int16_t>(m.x2 - 2);
                }
                break;
            }
            case 2: {  // bounce
                Motion m{200, 200, 260, 260};
                while (frame_ < 200 && Frame()) {
                    Erase(m.x1, m.y1, m.x2, m.y2);
                    DrawKoala(m.x1, m.y1, m.x2, m.y2);
                    m.Move();
                    m.Bounce();
                }
                break;
            }
            case 3: {  // chase: the blue koala's eraser takes only the offset copy away
                Motion m{200, 200, 260, 260};
                while (frame_ < 100 && Frame()) {
                    if (!white) {
                        Erase(m.x1, m.y1, m.x2, m.y2);
                    }
                    DrawKoala(m.x1, m.y1, m.x2, m.y2);
                    if (!white) {
                        objects_.EraseRect->SetFirstCorner(TPoint(m.x1 - 50, m.y1 - 50));
                        objects_.EraseRect->SetSecondCorner(TPoint(m.x2 - 50, m.y2 - 50));
                    }
                    DrawKoala(m.x1 - 50, m.y1 - 50, m.x2 - 50, m.y2 - 50);
                    m.Move();
                    m.Accelerate();
                    m.Bounce();
                }
                break;
            }
            default: {  // coloured squares, never erased
                static constexpr int colours[] = {platform::colors::Blue, platform::colors::Red,
                                                  platform::colors::Yellow,
                                                  platform::colors::Green};
                // The first square adds 1 to its place and 10 to its side; the later draws are
                // used as they come.
                int x = zotal::Draw(program_, 670) + 1;
                int y = zotal::Draw(program_, 470) + 1;
                int s = zotal::Draw(program_, 200) + 10;
                while (frame_ < 100 && Frame()) {
                    platform::TRectangle& square = *objects_.EraseRect;
                    // Frame has already counted frame_ up, so frame 1 is blue, 2 red, 3 yellow, 4
                    // green and 5 blue again.
                    square.Brush().SetColor(platform::TColor(colours[(frame_ - 1) % 4]));
                    square.SetFirstCorner(TPoint(x, y));
                    square.SetSecondCorner(TPoint(x + s, y + s));
                    port_.Draw(square);
                    x = zotal::Draw(program_, 670);
                    y = zotal::Draw(program_, 470);
                    s = zotal::Draw(program_, 100);
                }
                break;
            }
        }
        Finish();
    }

    // No eraser here: every koala drawn stays on the screen, so each pattern leaves a trail.
    void PlayTrails(int pattern) {
        switch (pattern) {
            case 1: {  // grow to (2, 2)-(403, 403)
                Motion m{200, 200, 205, 205};
                while (frame_ < 100 && Frame()) {
                    DrawKoala(m.x1, m.y1, m.x2, m.y2);
                    m.x1 = m.y1 = static_cast<int16_t>(m.x1 - 2);
                    m.x2 = m.y2 = static_cast<int16_t>(m.x2 + 2);
                }
                break;
            }
            case 2: {  // bounce
                Motion m{200, 200, 260, 260};
                while (frame_ < 400 && Frame()) {
                    DrawKoala(m.x1, m.y1, m.x2, m.y2);
                    m.Move();
                    m.Bounce();
                }
                break;
            }
            case 3: {  // chase
                Motion m{200, 200, 260, 260};
                while (frame_ < 400 && Frame()) {
                    DrawKoala(m.x1, m.y1, m.x2, m.y2);
                    DrawKoala(m.x1 - 50, m.y1 - 50, m.x2 - 50, m.y2 - 50);
                    m.Move();
                    m.Accelerate();
                    m.Bounce();
                }
                break;
            }
            default: {  // scatter
                int x = zotal::Draw(program_, 670) + 1;
                int y = zotal::Draw(program_, 470) + 1;
                int s = zotal::Draw(program_, 200) + 10;
                while (frame_ < 400 && Frame()) {
                    DrawKoala(x, y, x + s, y + s);
                    x = zotal::Draw(program_, 670);
                    y = zotal::Draw(program_, 470);
                    s = zotal::Draw(program_, 100);
                }
                break;
            }
        }
        Finish();
    }

    TTutorWindow& window_;
    zotal::Program& program_;
    TutorObjects& objects_;
    platform::TPort& port_;
    platform::InputHold hold_;  // from before the first frame until the port is closed
    platform::TBitmap* koala_ = nullptr;
    bool erases_ = false;
    int frame_ = 0;  // frames drawn so far
    int paced_ = 0;  // the last frame shown
    std::chrono::steady_clock::time_point frameStart_;
};

}  // namespace

void PlayBreak(TTutorWindow& window) {
    // The player is a temporary, so its input hold ends as soon as Play returns.
    BreakPlayer(window).Play();
}

}  // namespace ui
