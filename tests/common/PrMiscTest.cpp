// SPDX-License-Identifier: MIT
#include "common/core/PrMisc.h"
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/File.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// One input path and the result expected from the function under test, shared by the file-name
// tests below.
struct PathCase {
    const char* path;
    const char* expected;
};

// The cut is at the first dot of the last name, not the last dot, so "raport.kopia.csv" gives
// "raport"; dots in folder names never count, and both backslash and slash separate folders, while
// a name that is only an extension leaves the folder with its trailing separator.
TEST(FileNames, FileWithoutExtGivesTheReportBasePath) {
    const PathCase cases[] = {
        {R"(C:\Dane\raport.csv)", R"(C:\Dane\raport)"},
        {R"(C:\Dane\raport.kopia.csv)", R"(C:\Dane\raport)"},
        {R"(C:\Dane.stare\raport.csv)", R"(C:\Dane.stare\raport)"},
        {R"(C:\raport.csv)", R"(C:\raport)"},
        {"raport.csv", "raport"},
        {R"(C:\Dane\.csv)", R"(C:\Dane\)"},
        {R"(C:\Dane\raport)", R"(C:\Dane\raport)"},
        {"/home/a/Dane.stare/raport.kopia.csv", "/home/a/Dane.stare/raport"},
        {"/raport.csv", "/raport"},
        {"/home/a/obreb:12.csv", "/home/a/obreb:12"}, // a colon inside a POSIX name is no drive
        {"//server/x.csv", "//server/x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileWithoutExt(c.path), c.expected) << c.path;
    }
}

// The extension is taken after the last dot of the last name with its case kept, and a name ending
// in a dot gives "." rather than an empty string.
TEST(FileNames, FileExtNoDot) {
    const PathCase cases[] = {
        {"raport.csv", "csv"},
        {"raport.kopia.CSV", "CSV"},
        {"raport", ""},
        {"raport.", "."},
        {R"(C:\Dane.stare\raport)", ""},
        {"/a/Dane.stare/raport", ""},
        {"/a/b/raport.kopia.csv", "csv"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExtNoDot(c.path), c.expected) << c.path;
    }
}

// The separator before the name is dropped unless it is the root, so "C:\", "\" and "/" stay
// whole, and a drive with no separator gives just "C:".
TEST(FileNames, FileDir) {
    const PathCase cases[] = {
        {R"(C:\Dane\raport.csv)", R"(C:\Dane)"},
        {R"(C:\raport.csv)", R"(C:\)"},
        {"raport.csv", ""},
        {R"(\raport.csv)", R"(\)"},
        {"C:raport.csv", "C:"},
        {"/home/a/r.csv", "/home/a"},
        {"/r.csv", "/"},
        {"a/b.c/r", "a/b.c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileDir(c.path), c.expected) << c.path;
    }
}

// Part 1 is the folder with its trailing separator, part 2 the name up to its first dot, part 3
// the rest from that dot; any other number gives an empty string.
TEST(FileNames, FileNamePartNumbers) {
    EXPECT_EQ(FileNamePart(1, R"(C:\Dane\raport.csv)"), R"(C:\Dane\)");
    EXPECT_EQ(FileNamePart(1, R"(C:\raport.csv)"), R"(C:\)");
    EXPECT_EQ(FileNamePart(1, "/home/a/raport.csv"), "/home/a/");
    EXPECT_EQ(FileNamePart(2, R"(C:\Dane\raport.kopia.csv)"), "raport");
    EXPECT_EQ(FileNamePart(3, R"(C:\Dane\raport.kopia.csv)"), ".csv");
    EXPECT_EQ(FileNamePart(0, R"(C:\Dane\raport.csv)"), "");
    EXPECT_EQ(FileNamePart(4, R"(C:\Dane\raport.csv)"), "");
}

TEST(FileNames, ResultsAreCutTo255Characters) {
    // "/" plus 300 letters is 301 characters before ".csv", so the cut falls before the dot.
    const std::string longName = "/" + std::string(300, 'a') + ".csv";
    EXPECT_EQ(FileWithoutExt(longName).size(), 255u);
    EXPECT_EQ(FileExtNoDot(longName), ""); // the extension lay beyond the cut
}

// The token is the text before the first separator with leading blanks removed but trailing ones
// kept; the rest after the separator is trimmed on both sides, and with no separator, or an empty
// one, the whole trimmed text becomes the token and the rest empties.
TEST(TextRoutines, CutToken) {
    struct Case {
        const char* s;
        const char* sep;
        const char* token;
        const char* rest;
    };
    const Case cases[] = {
        {"   abc = def   ", "=", "abc ", "def"},
        {"  abc def ", "=", "abc def", ""},
        {"", "=", "", ""},
        {"= abc", "=", "", "abc"},
        {"abc=def", "", "abc=def", ""},
        {"12 [I2-T05] x", " ", "12", "[I2-T05] x"},
        {"abc\"def", "\"", "abc", "def"},
    };
    for (const auto& c : cases) {
        std::string s = c.s;
        // The token starts non-empty so that each case proves CutToken replaces it instead of
        // appending.
        ShortText token = "stale";
        CutToken(s, c.sep, token);
        EXPECT_EQ(token, c.token) << c.s;
        EXPECT_EQ(s, c.rest) << c.s;
    }
    // The token is capped at 255 characters, yet all 300 x's and the separator are still removed
    // from the text, leaving exactly the 300 y's.
    std::string s = std::string(300, 'x') + "=" + std::string(300, 'y');
    ShortText token;
    CutToken(s, "=", token);
    EXPECT_EQ(token, std::string(255, 'x'));
    EXPECT_EQ(s, std::string(300, 'y'));
}

TEST(TextRoutines, ReplaceText) {
    // Replacement runs left to right without overlap, so "aaa" gives "ba"; an empty pattern
    // changes nothing, matching is case sensitive, and inserted text is not searched again, so ";"
    // to ";;" does not loop.
    EXPECT_EQ(ReplaceText("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceText("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceText("a;b", ";", ";;"), "a;;b");
    EXPECT_EQ(ReplaceText("ABC", "b", "x"), "ABC");
    EXPECT_EQ(ReplaceText("a\rb\r", "\r", "\r\n"), "a\r\nb\r\n");
}

TEST(TextRoutines, ReplaceCharAndRepeatChar) {
    EXPECT_EQ(ReplaceChar("a;;b;", ';', '\r'), "a\r\rb\r");
    EXPECT_EQ(ReplaceChar("aA", 'a', 'x'), "xA");
    // The Short variant and RepeatChar cap their result at 255 characters, while ReplaceChar keeps
    // the full 300; a zero or negative count gives an empty string.
    EXPECT_EQ(ReplaceCharShort("PL.PZGiK.1_2__3", '_', ':'), "PL.PZGiK.1:2::3");
    EXPECT_EQ(ReplaceChar(std::string(300, '_'), '_', ':').size(), 300u);
    EXPECT_EQ(ReplaceCharShort(std::string(300, '_'), '_', ':').size(), 255u);
    EXPECT_EQ(RepeatChar(' ', 0), "");
    EXPECT_EQ(RepeatChar(' ', -1), "");
    EXPECT_EQ(RepeatChar('-', 4), "----");
    EXPECT_EQ(RepeatChar('-', 300).size(), 255u);
}

TEST(TextRoutines, LowerCaseShortMapsPolishCapitals) {
    // Both sides are converted to windows-1250 first, so the test checks that the Polish capitals
    // and the other accented capitals of the code page are lowered along with ASCII, while digits
    // and spaces stay.
    EXPECT_EQ(LowerCaseShort("CSV"), "csv");
    EXPECT_EQ(LowerCaseShort(cp::Cp1250FromUtf8("ŁĄCZNOŚĆ ŻÓŁW ŹĆŃĘŠŤ Ž1")),
              cp::Cp1250FromUtf8("łączność żółw źćńęšť ž1"));
}

TEST(Numbers, StrToIntShort) {
    struct Case {
        const char* s;
        std::int32_t value;
    };
    // Surrounding blanks, tab, CR and LF included, are skipped, reading stops at the first
    // non-digit, "$", "0x" and "x" prefixes select hexadecimal, and both ends of the 32-bit range
    // are reached.
    const Case cases[] = {
        {"", 0},
        {"  7  ", 7},
        {"-3", -3},
        {"+5", 5},
        {"12a", 12},
        {"-12a", 12},
        {"a12", 0},
        {"-", 0},
        {"$1F", 31},
        {"0x1F", 31},
        {"x1f", 31},
        {"12 345", 12},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"\t42\r\n", 42},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToIntShort(c.s), c.value) << '"' << c.s << '"';
    }
}

TEST(Numbers, IntToStrShort) {
    EXPECT_EQ(IntToStrShort(0), "0");
    EXPECT_EQ(IntToStrShort(-5), "-5");
    EXPECT_EQ(IntToStrShort(2147483647), "2147483647");
}

// Each test gets a fresh folder named by the process id under the system temp folder, cleared
// before use and removed afterwards.
class FileRoutines : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("gk_prmisc_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::path dir_;
};

TEST_F(FileRoutines, FileSizeOf) {
    // A missing file gives -1, not 0; a wildcard pattern reports the size of a matching file, and
    // a pattern matching nothing gives -1 too.
    EXPECT_EQ(FileSizeOf(Path("missing.txt")), -1);
    Write(Path("empty.txt"), "");
    EXPECT_EQ(FileSizeOf(Path("empty.txt")), 0);
    Write(Path("b.dat"), "12345");
    EXPECT_EQ(FileSizeOf(Path("*.dat")), 5);
    EXPECT_EQ(FileSizeOf(Path("?.dat")), 5);
    EXPECT_EQ(FileSizeOf(Path("*.none")), -1);
    EXPECT_EQ(FileSizeOf(dir_.string()), 0); // a folder's own entry
    // A sparse file beyond 4 GiB keeps its full size.
    const std::string big = Path("big.bin");
    const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // Five GiB plus 7 bytes needs more than 32 bits; ftruncate makes the file sparse, so it takes
    // almost no disk space.
    const off_t size = (off_t{5} << 30) + 7;
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    EXPECT_EQ(FileSizeOf(big), size);
}

TEST_F(FileRoutines, CopyFileStream) {
    const std::string source = Path("src.chm");
    const std::string target = Path("dst.chm");
    // 3 MiB filled with i*7 so that a block copied to the wrong place or twice would change the
    // content.
    std::string content(3 << 20, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) {
        content[i] = static_cast<char>(i * 7);
    }
    Write(source, content);
    Write(target, "old and longer than nothing");
    // CopyFileStream returns false on success, and the copy fully replaces the old target content.
    EXPECT_FALSE(CopyFileStream(source, target));
    std::ifstream in(target, std::ios::binary);
    const std::string copied((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(copied, content);

    Write(target, "kept");
    EXPECT_THROW(CopyFileStream(Path("missing.chm"), target), FileOpenError);
    // A source that cannot be opened throws before the target is touched, so it keeps its 4 bytes.
    EXPECT_EQ(FileSizeOf(target), 4);
    EXPECT_THROW(CopyFileStream(source, Path("no/such/folder/x.chm")), FileCreateError);
}

// Every failure names the file and the system's reason, with the exception of its step.
TEST_F(FileRoutines, FileFailuresNameTheFileAndTheReason) {
    fs::create_directories(dir_ / "folder");
    struct Case {
        const char* what;
        std::function<void(const std::string&)> step;
        std::string path;
        int reason;
        bool createError;
    };
    const Case cases[] = {
        {"open a missing file", [](const std::string& p) { platform::File::OpenForReading(p); },
         Path("missing.txt"), ENOENT, false},
        {"open a folder", [](const std::string& p) { platform::File::OpenForReading(p); }, Path("folder"),
         EISDIR, false},
        {"create in a missing folder", [](const std::string& p) { platform::File::Create(p); },
         Path("no/such/x.txt"), ENOENT, true},
        {"create over a folder", [](const std::string& p) { platform::BufferedFileWriter writer(p); },
         Path("folder"), EISDIR, true},
    };
    // Each step must throw; the exception type must match the createError flag, and the message
    // must contain the path and the system's text for the errno value, and must begin with the
    // fixed prefix converted to windows-1250.
    for (const Case& c : cases) {
        try {
            c.step(c.path);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const AppError& e) {
            const std::string message = e.what();
            EXPECT_EQ(dynamic_cast<const FileCreateError*>(&e) != nullptr, c.createError) << c.what;
            EXPECT_EQ(dynamic_cast<const FileOpenError*>(&e) != nullptr, !c.createError) << c.what;
            EXPECT_NE(message.find(c.path), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(std::strerror(c.reason)), std::string::npos) << c.what << ": " << message;
            EXPECT_EQ(message.rfind(cp::Cp1250FromUtf8("Nie można "), 0), 0u) << c.what << ": " << message;
        }
    }
}

// Bytes written in blocks smaller than the whole come back whole, from the front and from an
// offset; a read past the end gives what there is.
TEST_F(FileRoutines, FileWritesInBlocksAndReadsBack) {
    std::string content;
    for (int i = 0; i < 5000; ++i) {
        content += std::to_string(i) + ';';
    }
    {
        // With a 1000-byte block and puts of 333 bytes, many puts straddle block boundaries;
        // Finish is called before the writer goes out of scope.
        platform::BufferedFileWriter writer(Path("blocks.txt"), 1000);
        for (std::size_t at = 0; at < content.size(); at += 333) {
            writer.Put(std::string_view(content).substr(at, 333));
        }
        writer.Finish();
    }
    platform::File file = platform::File::OpenForReading(Path("blocks.txt"));
    EXPECT_EQ(file.Size(), content.size());
    std::string tail(100, '\0');
    // A read of 100 bytes starting 40 before the end returns 40, and the resize keeps only those.
    tail.resize(file.ReadAt(tail.data(), tail.size(), content.size() - 40));
    EXPECT_EQ(tail, content.substr(content.size() - 40));
    EXPECT_EQ(file.ReadAll(), content);
    // After ReadAll has reached the end, Rewind lets a second ReadAll return the whole content
    // again.
    file.Rewind();
    EXPECT_EQ(file.ReadAll(), content);
}

TEST(Platform, SpecialFolderAndDebugger) {
    ::setenv("XDG_DATA_HOME", "/tmp/gk-xdg", 1);
    // Folder 28 follows XDG_DATA_HOME when it is set and falls back to HOME plus "/.local/share"
    // otherwise; an unknown folder number gives an empty string.
    EXPECT_EQ(GetSpecialFolder(28), "/tmp/gk-xdg");
    ::unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home != nullptr) {
        EXPECT_EQ(GetSpecialFolder(28), std::string(home) + "/.local/share");
    }
    EXPECT_EQ(GetSpecialFolder(12345), "");
}

// A child process sees no debugger until it asks its parent to trace it, and then sees one. (A
// child is not traced when its parent is, so this holds under a debugger too.)
TEST(Platform, DebuggerSeenOnlyWhenTraced) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child exits with 1, 2 or 3 for the failure cases and 0 for success, so the parent
        // can tell the outcomes apart with the codes alone.
        if (RunningUnderDebugger()) {
            ::_exit(1);
        }
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            ::_exit(3); // tracing is not allowed here
        }
        ::_exit(RunningUnderDebugger() ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Code 3 means PTRACE_TRACEME itself failed, so the test is skipped rather than failed.
    if (WEXITSTATUS(status) == 3) {
        GTEST_SKIP() << "no ptrace on this machine";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: seen before tracing, 2: not seen while traced";
}

} // namespace
