/*
 * Tests RemoveChild across data and class folders: each test builds histories in several forms,
 * removes one child by name with a removal time, then checks the counts and markers in the
 * returned Removal and what is left to read. The first test also searches every file's raw bytes
 * for the child's name in UTF-8, in its legacy single-byte form, and for a marks string no other
 * record has. Other tests cover a name that is another name's legacy bytes, folders and files the
 * removal cannot change, and a name no record carries.
 */
#include "history/removal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "history/answer_store.h"
#include "history/class_copies.h"
#include "history/history_files.h"
#include "history/history_reader.h"
#include "history/spill_file.h"
#include "history_fixture.h"
#include "kit/temp_folder.h"

namespace history {
namespace {

using testing::FileNames;
using testing::Record;
using zotal::testing::TempFolder;

// The name in UTF-8; the legacy form below is the same name as a single Latin-1 byte.
const std::string Zoe = "Zo\u00eb";
const std::string ZoeLegacy = "Zo\xEB";  // as an older program stored it
// A leftover of one of her records can be found by these marks even where the name itself is
// stored differently.
const std::string ZoesMarks = "9|8|7";   // her own way of marking, in no other record

// Her i-th record, at time 2000 + i and carrying ZoesMarks.
zotal::AnswerRecord Hers(int i) {
    zotal::AnswerRecord r = Record(Zoe, 52, 17, "45", 2000 + i);
    r.marks = ZoesMarks;
    return r;
}

std::vector<zotal::AnswerRecord> Many(int count,
                                      const std::function<zotal::AnswerRecord(int)>& make) {
    std::vector<zotal::AnswerRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(make(i));
    }
    return records;
}

// Everything a class of machines leaves: a live history with its WAL, held open by the pupil's
// program; an older history with the name in its legacy bytes; a spill file; the copies and an
// unfinished temporary file in the class folder.
TEST(Removal, LeavesNoByteOfTheChildInAnyFileAndKeepsEveryoneElse) {
    TempFolder data;
    TempFolder classes;
    const auto live = data.path() / LiveHistoryFile("pc-1");
    AnswerStore program(live);  // the pupil's program, still open
    ASSERT_TRUE(program.Open().done());
    ASSERT_TRUE(program.Write(Many(3000, Hers)).done());
    ASSERT_TRUE(
        program.Write(Many(200, [](int i) { return Record("Ben", 61, 25, "36", 2000 + i); }))
            .done());
    // Her name is in the WAL before the removal, so the check afterwards proves the WAL was
    // cleared too.
    ASSERT_NE(testing::Bytes(Beside(live, "-wal")).find(Zoe), std::string::npos);
    // The lock names this process on this boot, so the removal reports the live history as in use
    // by a program.
    std::ofstream(Beside(live, ".lock"))
        << "host=pc\nboot=" << testing::Bytes("/proc/sys/kernel/random/boot_id")
        << "pid=" << ::getpid() << "\ntoken=1\n";

    zotal::AnswerRecord legacy = Hers(0);
    legacy.child = ZoeLegacy;
    testing::WriteVersion1(data.path() / Version1HistoryFile("old-pc"),
                           {legacy, Record("Ben", 85, 47, "38", 1500)});
    SpillFile spill(Beside(live, ".spill"));
    ASSERT_EQ(spill.Append({Hers(9000), Record("Ben", 73, 28, "45", 9001)}), "");

    std::string copy;
    ASSERT_TRUE(program.CopyOfChild(Zoe, copy).done());
    ASSERT_TRUE(
        ReplaceFile(classes.path(), CopyFile("pc-1", Zoe), copy, 0640, SystemFileCalls()).done());
    ASSERT_TRUE(
        ReplaceFile(classes.path(), ".zotal-tmp-a1b2c3", copy, 0640, SystemFileCalls()).done());
    std::string bens;
    ASSERT_TRUE(program.CopyOfChild("Ben", bens).done());
    ASSERT_TRUE(
        ReplaceFile(classes.path(), CopyFile("pc-1", "Ben"), bens, 0640, SystemFileCalls()).done());
    // Each needle is searched in the raw bytes of every file of both folders, not through the
    // reader.
    const std::vector<std::string> needles{Zoe, ZoeLegacy, ZoesMarks};
    for (const auto& [folder, file] :
         {std::pair{data.path(), Beside(live, "-wal").filename()},
          std::pair{data.path(), std::filesystem::path(Version1HistoryFile("old-pc"))},
          std::pair{data.path(), Beside(live, ".spill").filename()},
          std::pair{classes.path(), std::filesystem::path(CopyFile("pc-1", Zoe))},
          std::pair{classes.path(), std::filesystem::path(".zotal-tmp-a1b2c3")}}) {
        const std::string bytes = testing::Bytes(folder / file);
        EXPECT_TRUE(bytes.find(Zoe) != std::string::npos ||
                    bytes.find(ZoeLegacy) != std::string::npos)
            << file << " should hold her name before the removal";
    }

    const Removal removal = RemoveChild({data.path(), classes.path()}, Zoe, 123456);
    EXPECT_FALSE(removal.Problems());
    EXPECT_EQ(removal.Records(), 3000 + 1 + 1);
    EXPECT_EQ(removal.Unlinked(), 2);  // her copy, the temporary file
    ASSERT_EQ(removal.markers.size(), 2u);
    EXPECT_EQ(RemovalTime(classes.path(), Zoe), 123456);
    EXPECT_EQ(RemovalTime(data.path(), Zoe), 123456);
    const auto held = std::find_if(removal.files.begin(), removal.files.end(),
                                   [&live](const auto& f) { return f.file == live; });
    ASSERT_NE(held, removal.files.end());
    EXPECT_NE(held->note.find("in use by a program (pc, process"), std::string::npos) << held->note;

    EXPECT_EQ(testing::FilesHolding({data.path(), classes.path()}, needles),
              std::vector<std::string>{});
    // The program writes on, and brings nothing back.
    ASSERT_TRUE(program.Write({Record("Ben", 92, 56, "36", 9999)}).done());
    EXPECT_EQ(testing::FilesHolding({data.path(), classes.path()}, needles),
              std::vector<std::string>{});

    const History left = ReadHistory(data.path());
    // 200 of Ben's records, his version 1 record and the one just written make 202; the spill
    // keeps only Ben's record and the class folder only his 200.
    EXPECT_EQ(left.records.size(), 202u);
    EXPECT_EQ(spill.Read().size(), 1u);
    EXPECT_EQ(ReadHistory(classes.path()).records.size(), 200u);
}

// "Ã«" in ISO-8859-1 is the UTF-8 of "ë": removing the one child keeps the other's records.
TEST(Removal, KeepsAChildWhoseNameIsAnotherNamesLegacyBytes) {
    TempFolder data;
    {
        AnswerStore store(data.path() / LiveHistoryFile("pc-1"));
        ASSERT_TRUE(store.Open().done());
        ASSERT_TRUE(store
                        .Write({Record("\u00c3\u00ab", 52, 17, "45", 2000),
                                Record("\u00eb", 61, 25, "44", 2010)})
                        .done());
    }
    // Only the exact bytes of the given name are matched, so exactly one record goes and the other
    // name's record stays.
    EXPECT_EQ(RemoveChild({data.path()}, "\u00c3\u00ab", 5000).Records(), 1);
    const History left = ReadHistory(data.path());
    ASSERT_EQ(left.records.size(), 1u);
    EXPECT_EQ(left.records[0].child, "\u00eb");
}

// A damaged file and a missing folder are each reported with their problem, an empty file is not,
// and Ann's two records in the good file are still removed, leaving Ben's one.
TEST(Removal, GoesOnPastFilesItCannotChangeAndSaysWhatItDidWithEach) {
    TempFolder folder;
    std::ofstream(folder.path() / LiveHistoryFile("pc-damaged"), std::ios::binary)
        << std::string(5000, 'x');
    {
        AnswerStore good(folder.path() / LiveHistoryFile("pc-good"));
        ASSERT_TRUE(good.Open().done());
        ASSERT_TRUE(
            good.Write({Record("Ann", 52, 17, "45", 2000), Record("Ann", 61, 25, "44", 2001),
                        Record("Ben", 85, 47, "38", 2002)})
                .done());
    }
    std::ofstream(folder.path() / LiveHistoryFile("pc-empty"));
    const Removal removal = RemoveChild({folder.path(), folder.path() / "typo"}, "Ann", 1);
    EXPECT_TRUE(removal.Problems());
    EXPECT_EQ(removal.Records(), 2);
    std::map<std::string, std::string> problems;
    for (const FileRemoval& f : removal.files) {
        if (!f.problem.empty()) {
            problems[f.file.filename().string()] = f.problem;
        }
    }
    EXPECT_EQ(problems, (std::map<std::string, std::string>{
                            {LiveHistoryFile("pc-damaged"), "not a history file"},
                            {"typo", "no such folder"}}));
    EXPECT_EQ(ReadHistory(folder.path()).records.size(), 1u);
}

// With no matching record nothing is removed or unlinked, yet the marker is written with time 77.
TEST(Removal, ANameNobodyHasRemovesNothingButLeavesItsMarker) {
    TempFolder folder;
    {
        AnswerStore store(folder.path() / LiveHistoryFile("pc"));
        ASSERT_TRUE(store.Open().done());
        ASSERT_TRUE(store.Write({Record("Ann", 52, 17, "45", 2000)}).done());
    }
    const Removal removal = RemoveChild({folder.path()}, "Anna", 77);
    EXPECT_FALSE(removal.Problems());
    EXPECT_EQ(removal.Records(), 0);
    EXPECT_EQ(removal.Unlinked(), 0);
    EXPECT_EQ(RemovalTime(folder.path(), "Anna"), 77);
    EXPECT_EQ(ReadHistory(folder.path()).records.size(), 1u);
}

}  // namespace
}  // namespace history
