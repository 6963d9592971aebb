/*
 * Tests HistoryThread with GatedWork, whose Keep blocks until the test opens the gate. Hand must
 * return while the writer is blocked, and the records must later be kept in the order handed.
 * Finish waits at most exitWait and reports unkept and refused records through HistoryEnding and
 * UnkeptLine.
 */
#include "history/history_thread.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <set>

#include "gated_history_work.h"
#include "history_fixture.h"

namespace history {
namespace {

using testing::Gate;
using testing::GatedWork;

constexpr auto Long = std::chrono::seconds(30);  // never reached when the test passes

TEST(HistoryThread, HandingOverReturnsWhileTheWriterIsHeldUpAndEveryRecordIsKeptAfter) {
    auto gate = std::make_shared<Gate>();
    HistoryThread thread(std::make_unique<GatedWork>(gate));
    // Each hand-over returns although the writer waits at its gate: the keys go on.
    for (int i = 0; i < 5; ++i) {
        thread.Hand(testing::Record("Ann", 50 + i, 17, "33", 2000 + i));
    }
    thread.WindowClosed();
    // With the gate shut, the first Keep is still waiting, so a zero wait cannot report settled.
    // Opening the gate lets all five records and the closed window through.
    EXPECT_FALSE(thread.WaitUntilSettled(std::chrono::milliseconds(0)));
    gate->Open();
    ASSERT_TRUE(thread.WaitUntilSettled(Long));

    // The gate's mutex guards kept and windowsClosed, which the writer thread fills.
    const std::lock_guard lock(gate->mutex);
    ASSERT_EQ(gate->kept.size(), 5u);
    std::set<std::string> uuids;
    for (std::size_t i = 0; i < gate->kept.size(); ++i) {
        EXPECT_EQ(gate->kept[i].top, 50 + static_cast<int>(i));  // in the order handed
        uuids.insert(gate->kept[i].uuid);
    }
    EXPECT_EQ(uuids.size(), 5u) << "each record its own UUID";
    EXPECT_EQ(uuids.count(""), 0u);
    EXPECT_EQ(gate->windowsClosed, 1);
}

TEST(HistoryThread, TheEndWaitsABoundedTimeAndNamesWhatItCouldNotKeep) {
    auto gate = std::make_shared<Gate>();
    HistoryThreadOptions options;
    options.exitWait = std::chrono::milliseconds(100);
    HistoryThread thread(std::make_unique<GatedWork>(gate), options);
    thread.Hand(testing::Record("Ann", 52, 17, "45", 2000));
    thread.Hand(testing::Record("Ben", 61, 25, "36", 2001));

    // Keep still waits at the gate, so Finish gives up after the 100 ms exitWait: finished is
    // false and both records come back as unkept.
    const HistoryEnding ending = thread.Finish();
    EXPECT_FALSE(ending.finished);
    ASSERT_EQ(ending.unkept.size(), 2u);
    const std::string line = UnkeptLine(ending);
    EXPECT_NE(line.find("2 answers could not be kept"), std::string::npos) << line;
    EXPECT_NE(line.find("Ann ZOSUBH 52 - 17 answered 45 (wrong)"), std::string::npos) << line;
    EXPECT_NE(line.find("Ben ZOSUBH 61 - 25 answered 36 (right)"), std::string::npos) << line;

    // The thread, left to the process's end, finishes its work once the share answers.
    gate->Open();
    // The expected finish shows the thread goes on after Finish returned: once the gate opens,
    // Keep runs, then GatedWork's Finish sets finished and notifies opened, which ends this wait.
    std::unique_lock lock(gate->mutex);
    EXPECT_TRUE(gate->opened.wait_for(lock, Long, [&gate] { return gate->finished; }));
}

TEST(HistoryThread, AnEndInTimeKeepsEverythingAndSaysNothing) {
    auto gate = std::make_shared<Gate>();
    gate->Open();
    HistoryThread thread(std::make_unique<GatedWork>(gate));
    thread.Hand(testing::Record("Ann", 52, 17, "45", 2000));
    const HistoryEnding ending = thread.Finish();
    EXPECT_TRUE(ending.finished);
    EXPECT_TRUE(ending.unkept.empty());
    EXPECT_EQ(UnkeptLine(ending), "");
    EXPECT_TRUE(gate->finished);
    EXPECT_EQ(gate->kept.size(), 1u);
}

TEST(HistoryThread, AFullQueueRefusesAndTheEndCountsWhatItRefused) {
    auto gate = std::make_shared<Gate>();
    HistoryThreadOptions options;
    options.exitWait = std::chrono::milliseconds(50);
    // With at most 2 waiting, the expected counts show two of the five records taken and three
    // refused. UnkeptLine counts all five together and names the three refused apart.
    options.mostWaiting = 2;
    HistoryThread thread(std::make_unique<GatedWork>(gate), options);
    for (int i = 0; i < 5; ++i) {
        thread.Hand(testing::Record("Ann", 52, 17, "45", 2000 + i));
    }
    const HistoryEnding ending = thread.Finish();
    EXPECT_EQ(ending.unkept.size(), 2u);
    EXPECT_EQ(ending.refused, 3u);
    EXPECT_NE(UnkeptLine(ending).find("5 answers could not be kept"), std::string::npos);
    EXPECT_NE(UnkeptLine(ending).find("3 more that found the queue full"), std::string::npos);
    gate->Open();
    std::unique_lock lock(gate->mutex);
    EXPECT_TRUE(gate->opened.wait_for(lock, Long, [&gate] { return gate->finished; }));
}

}  // namespace
}  // namespace history
