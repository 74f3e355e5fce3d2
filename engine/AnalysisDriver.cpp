// SPDX-License-Identifier: MIT
#include "engine/AnalysisDriver.h"

#include "common/core/CodePage.h"
#include "common/core/MsgFlags.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/AnnotatedListing.h"
#include "engine/ObjectRangeTable.h"
#include "engine/ReportReader.h"
#include "engine/TableFiles.h"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;

struct DriverTexts {
    std::string noReport =
        cp::Cp1250FromUtf8("Nie wybrano pliku raportu błędów z Tolvara GML-a !\r\rOperacja anulowana !");
    std::string noCsv = cp::Cp1250FromUtf8("Brak wskazanego pliku CSV z raportem !\r\rOperacja anulowana !");
    std::string noGml = cp::Cp1250FromUtf8("Brak pliku GML z danymi !\r\rOperacja anulowana !");
    std::string reuse =
        cp::Cp1250FromUtf8("Istnieją pliki z poprzedniej analizy. \r\rCzy chesz ich użyć w bieżącej sesji ?");
    std::string start = cp::Cp1250FromUtf8("Początek: ");
    std::string end = "Koniec: ";
    std::string elapsed = "Czas: ";
    std::string readingRanges = "Odczyt tabeli linia-pozycja ... czekaj";
    std::string readingGml = "Odczyt pliku GML ... czekaj";
    std::string savingRanges = "Zapis tabeli linia-pozycja ... czekaj";
    std::string analysingReport = cp::Cp1250FromUtf8("Analiza raportu błędów ... czekaj");
    std::string noObjects = cp::Cp1250FromUtf8(
        "W pliku GML nie znaleziono żadnego obiektu !\r\rSprawdź, czy jest to plik GML z danymi.");
};

const DriverTexts& Texts() {
    static const DriverTexts texts;
    return texts;
}

Moment Now() {
    return std::chrono::system_clock::now();
}

std::int64_t MillisecondsBetween(Moment from, Moment to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

void WriteEndLines(Host& host, Moment start) {
    const DriverTexts& t = Texts();
    host.InfoAddLine(t.end + DateTimeText(Now()));
    host.InfoAddLine(t.elapsed + ElapsedTimeText(MillisecondsBetween(start, Now())));
}

void ReusePath(Workspace& ws, const std::string& base) {
    Host& host = ws.host;
    const DriverTexts& t = Texts();
    HourglassCursor cursor(host);
    const Moment start = Now();
    host.InfoClear();
    host.InfoPrepareForLog();
    host.ProcessMessages();
    host.InfoAddLine(t.start + DateTimeText(start));
    host.InfoAddLine(t.readingRanges);
    ws.VT_Linia_Poz.Clear();
    ws.VT_Linia_Poz.Open();
    LoadFromFile(ws.VT_Linia_Poz, base + ".xml", [&ws] { ws.host.ProcessMessages(); });
    LoadErrorReport(ws, base);
    WriteEndLines(host, start);
}

void FreshPath(Workspace& ws, const std::string& base) {
    Host& host = ws.host;
    const DriverTexts& t = Texts();
    const Moment start = Now();
    for (const char* ext : {".not", ".spr", ".dat", ".xml", ".txt"}) {
        const std::string path = base + ext;
        if (platform::FileExists(path)) {
            platform::DeleteFile(path); // a file that stays is dealt with by the later steps
        }
    }
    host.InfoClear();
    host.InfoPrepareForLog();
    host.InfoAddLine(t.start + DateTimeText(start));
    host.InfoAddLine(t.readingGml);
    host.ProcessMessages();
    WriteAnnotatedListing(ws, base);
    BuildObjectRangeTable(ws, base);
    host.InfoAddLine(t.savingRanges);
    host.ProcessMessages();
    SaveToXml(ws.VT_Linia_Poz, base + ".xml", [&ws] { ws.host.ProcessMessages(); });
    host.InfoAddLine(t.analysingReport);
    host.ProcessMessages();
    LoadErrorReport(ws, base);
    WriteEndLines(host, start);
    // A file that is no GML (plain text, an empty file, a root without members) passes the
    // reader without an error, but no entry of the report could be shown: say so. A stopped
    // listing is the user's choice and stays without a message.
    if (ws.VT_Linia_Poz.RecordCount() == 0 && host.StopFlag() != 1) {
        host.ShowMessageBox(t.noObjects, MsgKindWarning | MsgButtonOk);
    }
}

} // namespace

std::string DateTimeText(Moment moment) {
    const std::int64_t ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    std::int64_t seconds = ms / 1000;
    std::int64_t fraction = ms % 1000;
    if (fraction < 0) {
        fraction += 1000;
        --seconds;
    }
    const auto time = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&time, &tm);
    char text[48];
    int n = std::snprintf(text, sizeof text, "%02d.%02d.%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    if (tm.tm_hour != 0 || tm.tm_min != 0 || tm.tm_sec != 0 || fraction != 0) {
        n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), " %02d:%02d:%02d", tm.tm_hour,
                           tm.tm_min, tm.tm_sec);
    }
    return std::string(text, static_cast<std::size_t>(n));
}

std::string ElapsedTimeText(std::int64_t milliseconds) {
    if (milliseconds < 0) {
        milliseconds = 0;
    }
    const std::int64_t inDay = milliseconds % kDayMs / 1000;
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(inDay / 3600),
                                static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60));
    return std::string(text, static_cast<std::size_t>(n));
}

void FAnalizaClick(Workspace& ws) {
    Host& host = ws.host;
    const DriverTexts& t = Texts();

    host.SetStopFlag(0);
    StringGrid* grids[] = {&ws.Br_CSV, &ws.Br_GML, &ws.Br_Link, &ws.Br_Szukaj};
    for (StringGrid* grid : grids) {
        grid->ClearRows(1, grid->RowCount() - 1);
    }
    for (StringGrid* grid : grids) {
        grid->SetRowCount(2);
    }
    host.ShowInfoPage();
    const ShortText reportPath = ToShort(host.ReportPathText());
    const std::string base = FileWithoutExt(reportPath);

    constexpr std::uint16_t kWarning = MsgKindWarning | MsgButtonOk;
    if (LowerCaseShort(FileExtNoDot(reportPath)) != "csv") {
        host.ShowMessageBox(t.noReport, kWarning);
        return;
    }
    if (!platform::FileExists(base + ".csv")) {
        host.ShowMessageBox(t.noCsv, kWarning);
        return;
    }
    if (!platform::FileExists(base + ".gml")) {
        host.ShowMessageBox(t.noGml, kWarning);
        return;
    }

    const bool earlier = platform::FileExists(base + ".txt") && platform::FileExists(base + ".dat") &&
                         platform::FileExists(base + ".xml");
    if (earlier &&
        host.ShowMessageBox(t.reuse, MsgKindQuestion | MsgButtonYes | MsgButtonNo) == MsgResultYes) {
        ReusePath(ws, base);
    } else {
        FreshPath(ws, base);
    }
}

} // namespace engine
