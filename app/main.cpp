// SPDX-License-Identifier: MIT
// The program's entry: the application, the main window at (1, 1), its modal run, the end.
#include "common/core/Platform.h"
#include "common/ui/ToolkitTexts.h"
#include "window/GML_E_Kavel.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Sizes are pixels of a 96 dpi design: the window is not scaled with the screen.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GML_Kavel"));
    // The program's title stands in the main window's caption. It is not made the toolkit's
    // application display name, which the toolkit would append to every window's caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("gml-kavel"));
    ui::InstallPolishToolkitTexts(app);

    window::TF_GML_E_Kavel F_GML_E_Kavel;
    F_GML_E_Kavel.move(1, 1);
    F_GML_E_Kavel.RunWindow(true, window::ProgramTitle);
    return 0;
}
