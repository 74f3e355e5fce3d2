// SPDX-License-Identifier: MIT
#include "engine/report/ReportFiles.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"

namespace engine {

// The base is the path text as a short text, with FileWithoutExt removing its extension.
ReportFiles::ReportFiles(std::string_view reportPathText) : base_(FileWithoutExt(ToShort(reportPathText))) {}

ReportFiles ReportFiles::FromBase(std::string_view basePath) {
    ReportFiles files;
    files.base_ = basePath;
    return files;
}

std::string ReportFiles::Report() const {
    return Input(ReportExt);
}

std::string ReportFiles::Gml() const {
    return Input(GmlExt);
}

// An empty base gives an empty path and no disk lookup. Otherwise the case-insensitive match is
// used, and when no file is found, value_or keeps the derived name.
std::string ReportFiles::Input(std::string_view ext) const {
    std::string path = Derived(ext);
    if (path.empty()) {
        return path;
    }
    return platform::FindFileIgnoringCase(path).value_or(path);
}

// Number 1 (or any lower number) gives path plus ".bak", and 3 gives path plus ".3.bak".
std::string BackupPath(std::string_view cp1250Path, int number) {
    std::string path(cp1250Path);
    if (number > 1) {
        path += '.';
        path += std::to_string(number);
    }
    path += BackupExt;
    return path;
}

// The handlers are tried in order: a FileOpenError passes unchanged. Any other AppError becomes a
// TableFileError that names the file and carries the original message in parentheses.
void LoadAnalysisTable(VirtualTable& table, std::string_view cp1250Path, const TablePump& pump) {
    try {
        LoadFromFileKeepingTexts(table, cp1250Path, pump);
    } catch (const FileOpenError&) {
        throw;
    } catch (const AppError& e) {
        throw TableFileError(
            cp::Cp1250FromUtf8("Plik ") + std::string(cp1250Path) +
            cp::Cp1250FromUtf8(" jest uszkodzony i nie da się go odczytać (") + e.what() +
            cp::Cp1250FromUtf8(").\r\rUruchom analizę jeszcze raz i na pytanie o pliki z "
                               "poprzedniej analizy odpowiedz Nie: plik zostanie utworzony od nowa."));
    }
}

} // namespace engine
