#include "platform/files/files.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/platform_files/working_folder.h"

namespace {

// The original platform's matching, as the search models it (see file_match.cpp).
TEST(FileNameMatchesTest, FollowsTheOriginalPlatformsRules) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      // The player pattern: a '?' before the end also matches nothing.
      {"q*.t??", "qBob.tlm", true},
      {"q*.t??", "qbob.t 3", true},
      {"q*.t??", "qBOB.t12", true},
      {"q*.t??", "qbob.t1", true},
      {"q*.t??", "qbob.t", true},
      {"q*.t??", "qbob.tlmx", false},
      {"q*.t??", "qbob.tlm.bak", false},  // the star stops at the last dot
      {"q*.t??", "qa.b.tlm", true},       // and may run over earlier dots
      {"q*.t??", "Q.TLM", true},
      {"q*.t??", "xbob.tlm", false},
      {"q*.t??", "qbob", false},
      // "%s%s.t*" and "%i.t*": a dot before a star also matches the end of the name.
      {"qBob.t*", "qbob.tlm", true},
      {"qBob.t*", "qbob.t 3", true},
      {"qBob.t*", "qbobby.tlm", false},
      {"q7.t*", "q7.tlm", true},
      {"q7.t*", "q17.tlm", false},
      {"q7.*", "q7", true},
      // The game list.
      {"*.dll", "quorven.dll", true},
      {"*.dll", "QUORVEN.DLL", true},
      {"*.dll", "quorven.dll.old", false},
      {"*.dll", "dll", false},
      {"*.dll", ".dll", true},
      // Plain stars, "*.*" and "*.".
      {"*", "anything.at.all", true},
      {"*.*", "noextension", true},
      {"*.", "noextension", true},
      {"*.", "has.extension", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"a?.txt", "a.txt", true},  // a '?' meeting a dot matches nothing
      {"a??", "a", true},
      {"abc", "abd", false},
      {"", "", true},
      {"", "a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
    EXPECT_EQ(FileNameMatches(c.pattern, c.name), c.matches);
  }
}

using FileSearchTest = WorkingFolderTest;

std::vector<std::string> Search(const char* pattern, size_t nameSize = 260) {
  std::vector<std::string> names;
  std::string name(nameSize, '\0');
  FileSearch* search = FileFindFirst(pattern, name.data(), nameSize);
  for (bool more = search != nullptr; more; more = FileFindNext(search, name.data(), nameSize)) {
    names.emplace_back(name.c_str());
  }
  FileFindClose(search);
  return names;
}

TEST_F(FileSearchTest, ListsMatchingRegularFilesInCaseInsensitiveOrder) {
  for (const char* name : {"qbob.t 3", "qBOB.t12", "qBob.tlm", "qAnn.tlm", "quorven.dll", "readme"}) {
    PutFile(name, "");
  }
  mkdir("qdir.tlm", 0755);
  EXPECT_EQ(Search("q*.t??"),
            (std::vector<std::string>{"qAnn.tlm", "qbob.t 3", "qBOB.t12", "qBob.tlm"}));
  EXPECT_EQ(Search("*.DLL"), std::vector<std::string>{"quorven.dll"});
  EXPECT_TRUE(Search("*.exe").empty());
  EXPECT_TRUE(Search("../*").empty());
}

TEST_F(FileSearchTest, LeavesOutNamesThatDoNotFitTheBuffer) {
  PutFile("short.dll", "");
  PutFile("muchlongername.dll", "");
  EXPECT_EQ(Search("*.dll", 10), std::vector<std::string>{"short.dll"});
}

TEST_F(FileSearchTest, LeavesOutTheTemporaryFilesOfAReplace) {
  PutFile("qbob.tlm", "old");
  ASSERT_TRUE(FileReplace("qbob.tlm", "new", 3));
  EXPECT_EQ(Search("*"), std::vector<std::string>{"qbob.tlm"});
}

}  // namespace
