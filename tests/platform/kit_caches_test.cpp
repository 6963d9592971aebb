#include "platform/kit_caches.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/graphic.h"

namespace {

using namespace platform;

class BareApp final : public TApplication {
  public:
    BareApp() : TApplication("bare") {}

  protected:
    void InitMainWindow() override {}
};

TTextPen DigitPen() {
    TTextPen pen;
    pen.font = fonts::FixedPitch;
    pen.size = 100;
    return pen;
}

// The caches hold Qt GUI objects: they live exactly as long as the application object, and a
// label is measured alike with them and without.
TEST(KitCaches, BelongToTheApplicationObject) {
    TLabel loose(0, 0, "1234");
    loose.SetTextPen(DigitPen());
    EXPECT_EQ(KitCaches::Current(), nullptr);
    {
        BareApp app;
        ASSERT_EQ(KitCaches::Current(), &app.Caches());
        TLabel kept(0, 0, "1234");
        kept.SetTextPen(DigitPen());
        EXPECT_EQ(kept.SecondCorner(), loose.SecondCorner());
        EXPECT_GT(kept.SecondCorner().x, 200);  // four digits of a fixed-pitch face, 100 high
    }
    EXPECT_EQ(KitCaches::Current(), nullptr);
}

}  // namespace
