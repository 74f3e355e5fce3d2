// SPDX-License-Identifier: MIT
// The help button: the compiled help file, copied into the user's local temporary folder when
// there is one, opened with the desktop's program for it.
#include "window/HelpButton.h"

#include "common/core/Platform.h"
#include "window/GML_E_Kavel.h"
#include "window/HelpFile.h"
#include "window/Text.h"

#include <QDesktopServices>
#include <exception>

namespace window {

namespace {

DocumentOpener& Opener() {
    static DocumentOpener opener;
    return opener;
}

} // namespace

void SetDocumentOpener(DocumentOpener opener) {
    Opener() = std::move(opener);
}

void OpenDocument(const QUrl& url) {
    if (Opener()) {
        Opener()(url);
        return;
    }
    // The viewer runs as a program of its own; whether it could start is not looked at.
    QDesktopServices::openUrl(url);
}

void TF_GML_E_Kavel::FHelpClick() {
    try {
        const std::string path = PrepareHelpFile(platform::ProgramDir(), HelpFolder());
        OpenDocument(QUrl::fromLocalFile(QString::fromStdString(platform::NativePath(path))));
    } catch (const std::exception& e) {
        ShowError(FromCp1250(e.what()));
    }
}

} // namespace window
