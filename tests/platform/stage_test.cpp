/*
 * Tests Stage, which maps a fixed reference area of Stage::Width by Stage::Height onto a device
 * area with one uniform scale and a centring offset. It also moves and resizes each placed control
 * whenever Fit runs. The cases show a 640x480 reference area: the scale is the smaller of the two
 * side ratios, and the offset centres the scaled stage on the other axis.
 */
#include "platform/stage.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QWidget>
#include <cmath>

namespace {

using platform::Stage;

struct FitCase {
    const char* name;
    QSize area;
    // Expected scale and offset of the stage after fitting it to `area`.
    double scale;
    QPointF offset;
};

class StageFit : public testing::Test {
  protected:
    // Worked cases: for 1920x1080 the ratios are 3 and 2.25, so the scale is 2.25, the stage is
    // 1440 wide, and the x offset is (1920-1440)/2 = 240. For 640x960 the scale is 1 and the y
    // offset is (960-480)/2 = 240.
    static std::vector<FitCase> Cases() {
        return {
            {"same aspect, doubled", {1280, 960}, 2.0, {0, 0}},
            {"reference size", {640, 480}, 1.0, {0, 0}},
            {"wide screen", {1920, 1080}, 2.25, {(1920 - 1440) / 2.0, 0}},
            {"tall window", {640, 960}, 1.0, {0, 240}},
            {"small laptop", {1366, 768}, 1.6, {(1366 - 1024) / 2.0, 0}},
        };
    }
};

TEST_F(StageFit, ScalesUniformlyAndCentres) {
    for (const FitCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.Fit(c.area);
        EXPECT_DOUBLE_EQ(stage.Scale(), c.scale);
        EXPECT_DOUBLE_EQ(stage.Offset().x(), c.offset.x());
        EXPECT_DOUBLE_EQ(stage.Offset().y(), c.offset.y());
        // The whole stage lies inside the area, touching it on both sides of one axis.
        const QRectF full = stage.ToDevice(QRectF(0, 0, Stage::Width, Stage::Height));
        // When the stage is centred, left plus right is twice the offset plus the scaled width,
        // which is the area's width; on the touching axis the offset is 0 and the sum is the same.
        EXPECT_DOUBLE_EQ(full.left() + full.right(), c.area.width());
        EXPECT_DOUBLE_EQ(full.top() + full.bottom(), c.area.height());
    }
}

TEST_F(StageFit, MapsReferenceRectanglesToTheDevice) {
    Stage stage;
    stage.Fit({1920, 1080});
    // At scale 2.25 and offset 240: x = 240 + 100*2.25 = 465, y = 40*2.25 = 90, and the size is
    // 20*2.25 by 10*2.25 = 45 by 22.5.
    EXPECT_EQ(stage.ToDevice(QRectF(100, 40, 20, 10)), QRectF(240 + 225, 90, 45, 22.5));
}

TEST_F(StageFit, PlacedControlFollowsEveryFit) {
    QWidget parent;
    auto* control = new QWidget(&parent);  // owned by parent
    Stage stage;
    stage.Place(control, QRect(100, 40, 200, 20));
    // Before any Fit, Place applies the reference rectangle unchanged.
    EXPECT_EQ(control->geometry(), QRect(100, 40, 200, 20));
    for (const FitCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        stage.Fit(c.area);
        // Rounding goes through QRectF::toRect, so it matches the stage's own rounding of
        // fractional edges.
        const QRect expected = QRectF(c.offset.x() + 100 * c.scale, c.offset.y() + 40 * c.scale,
                                      200 * c.scale, 20 * c.scale)
                                   .toRect();
        EXPECT_EQ(control->geometry(), expected);
    }
}

// The 60-wide button keeps its placed rectangle and gets a smaller pixel font until its size hint
// fits, while the 200-wide one keeps ControlFontSize times the scale, rounded.
TEST_F(StageFit, ARadioButtonKeepsToItsPlaceAndItsTextIsSetSmallerToFit) {
    QWidget parent;
    auto* wide = new QRadioButton("Standard Test", &parent);  // owned by parent
    auto* narrow = new QRadioButton("Standard Test", &parent);
    Stage stage;
    stage.Place(wide, QRect(10, 10, 200, 17));
    stage.Place(narrow, QRect(10, 40, 60, 17));
    for (const FitCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        stage.Fit(c.area);
        EXPECT_EQ(narrow->geometry(), stage.ToDevice(QRectF(10, 40, 60, 17)).toRect());
        EXPECT_LE(narrow->sizeHint().width(), narrow->width());
        EXPECT_LT(narrow->font().pixelSize(), wide->font().pixelSize());
        EXPECT_EQ(wide->font().pixelSize(), std::lround(Stage::ControlFontSize * c.scale));
    }
}

TEST_F(StageFit, ControlDestroyedBeforeAFitIsSkipped) {
    QWidget parent;
    auto* control = new QWidget(&parent);  // owned by parent
    Stage stage;
    stage.Place(control, QRect(0, 0, 10, 10));
    // Fit must pass over the deleted control, and the scale is still computed: 1280/640 = 960/480
    // = 2.
    delete control;
    stage.Fit({1280, 960});
    EXPECT_DOUBLE_EQ(stage.Scale(), 2.0);
}

}  // namespace
