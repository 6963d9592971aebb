// A long session keeps what a window paints again small, and shows the same pixels: each key
// repaints the answer row, time and score on top, and only the newest of those draws is kept.

#include <gtest/gtest.h>

#include <QImage>

#include "work_window_fixture.h"

namespace {

using ui_test::SettingsRecord;
using ui_test::WorkWindowFixture;

// Paints the window again from what it keeps, at its size: a resize there and back.
QImage Repainted(ui::TTutorWindow& window) {
    const QSize size = window.size();
    window.resize(size - QSize(1, 1));
    QApplication::processEvents();
    window.resize(size);
    QApplication::processEvents();
    return window.Client()->grab().toImage();
}

TEST(LongSession, WhatIsPaintedAgainStaysSmallAndLooksTheSame) {
    for (const zotal::Variant* variant : {&zotal::Subtraction, &zotal::Addition}) {
        SCOPED_TRACE(variant->OperationWord);
        WorkWindowFixture w(*variant, SettingsRecord("NNNNN", 'T', 5, "Ann"));
        ASSERT_NE(w.Open(), nullptr);
        w.window->setWindowState(Qt::WindowNoState);
        w.window->resize(800, 600);
        QApplication::processEvents();
        const auto keys = [&](int count) {
            for (int i = 0; i < count; ++i) {
                w.Key(static_cast<char>('1' + i % 9));
                if (i % 7 == 6) {
                    w.Key(variant->Subtracts() ? 'b' : 'c');  // a mark now and then
                }
                if (i % 50 == 49) {
                    w.Key('k');  // the direction: a full repaint on top
                    w.Key('l');  // clear
                }
            }
        };
        keys(200);
        const std::size_t after200 = w.window->PaintRecord().size();
        keys(2000);
        const std::size_t after2200 = w.window->PaintRecord().size();
        EXPECT_LE(after2200, after200 + 10);
        EXPECT_LT(after2200, 100u);
        EXPECT_GT(w.window->DrawRecord().size(), 10000u);  // what the test log saw

        const QImage shown = w.window->Client()->grab().toImage();
        const QImage again = Repainted(*w.window);
        ASSERT_EQ(again.size(), shown.size());
        // The same picture; a repeated line or picture no longer blends its soft edges twice.
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                differing += shown.pixel(x, y) != again.pixel(x, y);
            }
        }
        EXPECT_LT(differing, shown.width() * shown.height() / 500) << differing;
    }
}

}  // namespace
