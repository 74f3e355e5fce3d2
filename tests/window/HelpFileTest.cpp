// SPDX-License-Identifier: MIT
// Where the help button takes the help file from.
#include "window/HelpFile.h"

#include "common/core/Errors.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Truncates any existing file, and the temporary stream closes at the end of the statement, so the
// bytes are on disk before the next call; binary mode keeps the text byte for byte.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Reads the whole file through its buffer in binary mode, so the comparisons see exactly the bytes
// written, without newline translation.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

class HelpFileTest : public QObject {
    Q_OBJECT
private slots:
    void CopiedIntoTheHelpFolder();
    void OpenedBesideTheProgramWithoutHelpFolder();
    void MissingHelpFileWithHelpFolder();
    void HelpFolderFollowsLocalData();
};

// Every click copies the file again, over the copy of the previous click.
void HelpFileTest::CopiedIntoTheHelpFolder() {
    QTemporaryDir tmp;
    const fs::path program = fs::path(tmp.path().toStdString()) / "program";
    const fs::path help = fs::path(tmp.path().toStdString()) / "data" / "Temp";
    fs::create_directories(program);
    fs::create_directories(help);
    WriteText(program / "GML_Kavel.chm", "nowa pomoc");
    // The stale copy is longer than the new file, so the check below passes only if the copy
    // replaces the old file entirely, not just its first bytes.
    WriteText(help / "GML_Kavel.chm", "stara pomoc, dłuższa niż nowa");
    const std::string opened = window::PrepareHelpFile(program.string(), help.string());
    QCOMPARE(opened, (help / "GML_Kavel.chm").string());
    QCOMPARE(ReadText(help / "GML_Kavel.chm"), std::string("nowa pomoc"));
}

void HelpFileTest::OpenedBesideTheProgramWithoutHelpFolder() {
    QTemporaryDir tmp;
    const fs::path program = fs::path(tmp.path().toStdString()) / "program";
    const fs::path help = fs::path(tmp.path().toStdString()) / "data" / "Temp";
    fs::create_directories(program);
    WriteText(program / "GML_Kavel.chm", "pomoc");
    QCOMPARE(window::PrepareHelpFile(program.string(), help.string()), (program / "GML_Kavel.chm").string());
    // Checks the parent too: with no help folder present, nothing under "data" may be created.
    QVERIFY(!fs::exists(help.parent_path()));
    // No help folder named at all: the same.
    QCOMPARE(window::PrepareHelpFile(program.string(), ""), (program / "GML_Kavel.chm").string());
}

void HelpFileTest::MissingHelpFileWithHelpFolder() {
    QTemporaryDir tmp;
    const fs::path program = fs::path(tmp.path().toStdString()) / "program";
    const fs::path help = fs::path(tmp.path().toStdString()) / "Temp";
    fs::create_directories(program);
    fs::create_directories(help);
    WriteText(help / "GML_Kavel.chm", "stara");
    // The file is missing beside the program, so a leftover copy in the help folder is not used as
    // a fallback; it must stay unchanged.
    QVERIFY_THROWS_EXCEPTION(FileOpenError, window::PrepareHelpFile(program.string(), help.string()));
    QCOMPARE(ReadText(help / "GML_Kavel.chm"), std::string("stara"));
}

void HelpFileTest::HelpFolderFollowsLocalData() {
    QTemporaryDir tmp;
    // Presence and value are kept apart so that an unset variable is unset again afterwards, not
    // left set to an empty value.
    const bool had = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", tmp.path().toUtf8());
    QCOMPARE(window::HelpFolder(), tmp.path().toStdString() + "/Temp");
    if (had) {
        qputenv("XDG_DATA_HOME", old);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
}

// Runs every private slot as a test case under a core application without a GUI.
QTEST_GUILESS_MAIN(HelpFileTest)
#include "HelpFileTest.moc"
