/*
 * Checks that a file system's statfs type picks the journal mode: the shared and FUSE types listed
 * are named and get a rollback journal, while the local ones get no name and WAL. A second test
 * asks FileSystemType about a real temporary folder and about a path that does not exist.
 */
#include "history/file_system.h"

#include <gtest/gtest.h>

#include "kit/temp_folder.h"

namespace history {
namespace {

TEST(FileSystem, NetworkAndFuseFileSystemsGetARollbackJournal) {
    struct Case {
        const char* name;
        long type;  // statfs f_type
        JournalMode journal;
    };
    const Case cases[] = {
        {"NFS", 0x6969, JournalMode::Rollback},
        {"SMB", 0x517B, JournalMode::Rollback},
        {"CIFS", 0xFF534D42, JournalMode::Rollback},
        // f_type is signed: where it is 32 bits wide, CIFS's and SMB2's magic read negative.
        {"CIFS", static_cast<int32_t>(0xFF534D42), JournalMode::Rollback},
        {"SMB2", 0xFE534D42, JournalMode::Rollback},
        {"FUSE", 0x65735546, JournalMode::Rollback},  // SSHFS
        {"AFS", 0x5346414F, JournalMode::Rollback},
        {"kAFS", 0x6B414653, JournalMode::Rollback},
        {"Ceph", 0x00C36400, JournalMode::Rollback},
        {"9p", 0x01021997, JournalMode::Rollback},
        {"Coda", 0x73757245, JournalMode::Rollback},
        {"Lustre", 0x0BD00BD0, JournalMode::Rollback},
        {"GPFS", 0x47504653, JournalMode::Rollback},
        {"", 0xEF53, JournalMode::Wal},      // ext4
        {"", 0x58465342, JournalMode::Wal},  // XFS
        {"", 0x9123683E, JournalMode::Wal},  // Btrfs
        {"", 0x01021994, JournalMode::Wal},  // tmpfs
        {"", 0x794C7630, JournalMode::Wal},  // overlayfs
    };
    // Every row goes through both functions. The table pairs each non-empty name with Rollback and
    // each empty one with Wal, and SCOPED_TRACE prints the numeric type of a failing row.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type));
        EXPECT_EQ(SharedFileSystemName(c.type), c.name);
        EXPECT_EQ(JournalModeFor(c.type), c.journal);
    }
}

TEST(FileSystem, TheTestsOwnFolderIsALocalOne) {
    zotal::testing::TempFolder folder;
    const std::optional<long> type = FileSystemType(folder.path());
    ASSERT_TRUE(type.has_value());
    // The temporary folder has to sit on a local file system; if it does not, the streamed name
    // says which shared one it was.
    EXPECT_EQ(JournalModeFor(*type), JournalMode::Wal) << SharedFileSystemName(*type);
    EXPECT_FALSE(FileSystemType(folder.path() / "missing").has_value());
}

}  // namespace
}  // namespace history
