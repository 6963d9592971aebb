/*
 * Tests reading zotal's configuration: ReadConfigurationText parses "key = value" lines into a
 * Configuration and appends a "file:line:" problem for each line it skips, and LoadConfiguration
 * picks the files to read from a ConfigurationEnvironment. The system file is read first and the
 * user's file overrides it key by key; the user's file lives under an absolute XDG_CONFIG_HOME or
 * else under home's .config, and zotalConfig replaces both. The fixture points the environment
 * into a temporary folder so each test writes only the files it needs.
 */
#include "core/configuration.h"

#include <gtest/gtest.h>

#include <fstream>

#include "kit/temp_folder.h"

namespace zotal {
namespace {

// classFolder is compared as the folder's string form, with "" meaning none was set.
struct TextCase {
    const char* name;
    const char* text;
    const char* classFolder;
    const char* className;
    std::vector<std::string> problems;
};

TEST(Configuration, ServerIsAConnectionStringWithoutAPassword) {
    struct Case {
        const char* name;
        const char* line;
        const char* server;  // as kept
        bool refused;
    };
    // A password is refused in keyword form, with any case and spaces around "=", as a user secret
    // in a URI, or as a URI query; a passfile setting holds no password and is kept.
    const Case cases[] = {
        {"KeywordValue", "server = host=school-server dbname=zotal",
         "host=school-server dbname=zotal", false},
        {"Service", "server = service=zotal", "service=zotal", false},
        {"Uri", "server = postgresql://pupil@db/zotal", "postgresql://pupil@db/zotal", false},
        {"PasswordFileIsNoPassword", "server = host=db passfile=/etc/zotal/pass",
         "host=db passfile=/etc/zotal/pass", false},
        {"Password", "server = host=db password=Secret7 dbname=zotal", "", true},
        {"PasswordSpaced", "server = host=db PASSWORD = 'Secret7'", "", true},
        {"UriUserSecret", "server = postgresql://pupil:Secret7@db/zotal", "", true},
        {"UriQuery", "server = postgres://db/zotal?password=Secret7", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configuration read;
        std::vector<std::string> problems;
        ReadConfigurationText(c.line, "f.conf", read, problems);
        // A refused line leaves the server empty.
        EXPECT_EQ(read.server, c.server);
        if (c.refused) {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0],
                      "f.conf:1: server must not hold a password: keep it in ~/.pgpass or a "
                      "service file, skipped");
            // The problem text must not repeat the password.
            EXPECT_EQ(problems[0].find("Secret7"), std::string::npos);
        } else {
            EXPECT_TRUE(problems.empty());
        }
    }
}

TEST(Configuration, ReadsKeyEqualsValueLinesAndNamesEachBadLine) {
    // Lines are counted from 1; a skipped line leaves later lines in force, quotes are kept as
    // typed, an empty value clears the key, and the 41-byte class name is over the 40-byte limit.
    // Normalising drops the doubled slash and "." but keeps the trailing slash.
    const TextCase cases[] = {
        {"TrimmedValuesAndComments",
         "# the class of room 4\n  class_folder =  /srv/zotal/4b  \n\tclass=4b\n\n",
         "/srv/zotal/4b",
         "4b",
         {}},
        {"WindowsLineEndings", "class = 4b\r\nclass_folder = /srv/c\r\n", "/srv/c", "4b", {}},
        {"NoQuotingTheQuotesStay", "class = \"4b\"\n", "", "\"4b\"", {}},
        {"ValueMayHoldEquals", "class = a=b\n", "", "a=b", {}},
        {"LaterLineWins", "class = 4a\nclass = 4b\n", "", "4b", {}},
        {"EmptyValueClearsTheKey", "class = 4a\nclass =\n", "", "", {}},
        {"UnknownKeysIgnored", "colour = blue\nclass = 4b\n", "", "4b", {}},
        {"RelativeClassFolderRefused",
         "class_folder = classes/4b\nclass = 4b\n",
         "",
         "4b",
         {"f.conf:1: class_folder must be an absolute path, not \"classes/4b\", skipped"}},
        {"NotKeyValue",
         "class 4b\n= 4b\nclass folder = /x\nclass = 4c\n",
         "",
         "4c",
         {"f.conf:1: not \"key = value\", skipped", "f.conf:2: not \"key = value\", skipped",
          "f.conf:3: not \"key = value\", skipped"}},
        {"OverlongClassName",
         "class = 0123456789012345678901234567890123456789x\n",
         "",
         "",
         {"f.conf:1: class must be a short name (at most 40 bytes), skipped"}},
        {"ClassFolderNormalised", "class_folder = /srv//zotal/./4b/\n", "/srv/zotal/4b/", "", {}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        Configuration read;
        std::vector<std::string> problems;
        ReadConfigurationText(c.text, "f.conf", read, problems);
        EXPECT_EQ(read.classFolder.string(), c.classFolder);
        EXPECT_EQ(read.className, c.className);
        EXPECT_EQ(problems, c.problems);
    }
}

class ConfigurationFiles : public ::testing::Test {
  protected:
    // Only paths are set here; no file exists until a test writes one.
    void SetUp() override {
        environment.systemFile = folder.path() / "etc" / "zotal.conf";
        environment.home = (folder.path() / "home").string();
    }

    // Parent folders are created first so any path under the temporary folder can be written.
    void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // The user's file when XDG_CONFIG_HOME is not set.
    std::filesystem::path UserFile() const {
        return folder.path() / "home" / ".config" / "zotal" / "zotal.conf";
    }

    testing::TempFolder folder;
    ConfigurationEnvironment environment;
    // Shared by every load in a test, so problems pile up across calls; an empty check covers all
    // of them.
    std::vector<std::string> problems;
};

TEST_F(ConfigurationFiles, TheUsersFileWinsKeyByKeyOverTheSystemFile) {
    Write(environment.systemFile, "class_folder = /srv/school\nclass = 4a\n");
    Write(UserFile(), "class = 4b\n");
    Configuration read = LoadConfiguration(environment, problems);
    // The user's file leaves class_folder alone, so the system file's value survives.
    EXPECT_EQ(read.classFolder, "/srv/school");
    EXPECT_EQ(read.className, "4b");

    // XDG_CONFIG_HOME moves the user's file; a relative one is ignored.
    environment.xdgConfigHome = (folder.path() / "xdg").string();
    Write(folder.path() / "xdg" / "zotal" / "zotal.conf", "class = 4x\n");
    EXPECT_EQ(LoadConfiguration(environment, problems).className, "4x");
    environment.xdgConfigHome = "relative";
    // A relative XDG_CONFIG_HOME is ignored, so the file under home is read again.
    EXPECT_EQ(LoadConfiguration(environment, problems).className, "4b");
    EXPECT_TRUE(problems.empty());
}

TEST_F(ConfigurationFiles, ZotalConfigReplacesBothAndAMissingOneGivesNone) {
    Write(environment.systemFile, "class_folder = /srv/school\nclass = 4a\n");
    Write(UserFile(), "class = 4b\n");
    const auto own = folder.path() / "own.conf";
    Write(own, "class = 5c\n");
    environment.zotalConfig = own.string();
    Configuration read = LoadConfiguration(environment, problems);
    // Empty because the system file is not read once zotalConfig is set.
    EXPECT_EQ(read.classFolder, "");
    EXPECT_EQ(read.className, "5c");
    EXPECT_TRUE(problems.empty());

    environment.zotalConfig = (folder.path() / "gone.conf").string();
    // A missing zotalConfig file clears every key and is reported, unlike missing default files.
    read = LoadConfiguration(environment, problems);
    EXPECT_EQ(read.className, "");
    EXPECT_EQ(read.classFolder, "");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("gone.conf: no such file"), std::string::npos) << problems[0];
}

TEST_F(ConfigurationFiles, NoFilesAtAllIsNoConfigurationAndNoProblem) {
    const Configuration read = LoadConfiguration(environment, problems);
    EXPECT_TRUE(read.classFolder.empty());
    EXPECT_TRUE(read.className.empty());
    // Missing default files are not a problem.
    EXPECT_TRUE(problems.empty());
}

TEST_F(ConfigurationFiles, ABadLineIsNamedWithItsFileAndTheRestIsUsed) {
    Write(UserFile(), "class = 4b\nclass_folder = here\n");
    const Configuration read = LoadConfiguration(environment, problems);
    EXPECT_EQ(read.className, "4b");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind(UserFile().string() + ":2: class_folder", 0), 0u) << problems[0];
}

}  // namespace
}  // namespace zotal
