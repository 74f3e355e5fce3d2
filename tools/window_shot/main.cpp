// SPDX-License-Identifier: MIT
// window_shot: analyses a report through the main window (a fresh analysis, every question
// answered Nie), shows the object of one entry, runs a search, and saves a picture of the
// screen. A developer's tool for looking at the window under Xvfb:
//
//   xvfb-run -s "-screen 0 1280x1024x24" window_shot REPORT.csv OUT.png [ROW] [PHRASE] [PAGE]
//
// PAGE is the pager's page shown in the picture: 0 "Informacje" (the default), 1 "Szukaj ",
// 2 "Notatnik".
#include "common/core/MsgFlags.h"
#include "common/core/PrMisc.h"
#include "engine/find/ObjectLookup.h"
#include "window/AlignPanel.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"
#include "window/Pager.h"
#include "window/Text.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_shot REPORT.csv OUT.png [ROW] [PHRASE] [PAGE]\n");
        return 2;
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    const QString report = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int row = argc > 3 ? std::atoi(argv[3]) : 3;
    const QString phrase =
        argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("EGB_DzialkaEwidencyjna");

    window::TF_GML_E_Kavel w;
    QStringList boxes;
    w.SetMessageBox([&](const QString& text, std::uint16_t flags) -> std::uint16_t {
        boxes << text;
        return (flags & MsgButtonNo) != 0 ? MsgResultNo : MsgResultOk;
    });
    w.move(1, 1);
    w.setWindowTitle(window::ProgramTitle + QStringLiteral("  (Wersja: ") + window::ProgramVersion +
                     QStringLiteral(" z ") + window::ProgramDate + QStringLiteral(")"));
    w.show();
    QCoreApplication::processEvents();

    w.FPlik->setText(report);
    w.FAnalizaClick();

    // The object of one entry in the main-object grid, a search in the search page.
    engine::Workspace& ws = w.Workspace();
    if (row > 0 && row < ws.Br_CSV.RowCount()) {
        w.Br_CSV->SetCurrentGridRow(row);
        const std::int64_t line = StrToIntShort(ws.Br_CSV.Cell(engine::ReportColumn::Line, row));
        w.RunEngineOperation([&] {
            engine::ShowObjectLines(
                ws, ws.Br_GML, line > 0 ? std::string_view() : ws.Br_CSV.Cell(engine::ReportColumn::Id, row),
                line, 1);
        });
        w.Memo1->setPlainText(window::FromCp1250(ws.Br_CSV.Cell(engine::ReportColumn::Description, row))
                                  .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
    w.FFraza->setText(phrase);
    w.FSzukajClick();
    const int page = argc > 5 ? std::atoi(argv[5]) : 0;
    w.AOP1->setCurrentIndex(page);

    for (const QString& box : boxes) {
        std::fprintf(stderr, "box: %s\n", box.toUtf8().replace('\r', ' ').constData());
    }
    std::fprintf(stderr, "rows: %d\n", ws.Br_CSV.RowCount() - 1);
    QTimer::singleShot(500, &app, [&] {
        QScreen* screen = QGuiApplication::primaryScreen();
        const bool saved = screen->grabWindow(0).save(out);
        std::fprintf(stderr, "saved: %d\n", saved ? 1 : 0);
        QCoreApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}
