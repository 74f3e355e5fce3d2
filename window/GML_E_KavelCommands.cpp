// SPDX-License-Identifier: MIT
// The tool row's commands that hand over to the engine: analysis, search, notepad save (the help
// button is in HelpButton.cpp).
#include "window/GML_E_Kavel.h"

#include "common/core/MsgFlags.h"
#include "engine/AnalysisDriver.h"
#include "engine/find/PhraseSearch.h"
#include "engine/report/NotepadFile.h"
#include "window/Text.h"

#include <QLineEdit>

namespace window {

void TF_GML_E_Kavel::FAnalizaClick() {
    RunEngineOperation([this] { Analyse(); });
}

void TF_GML_E_Kavel::Analyse() {
    // A typed path that code page 1250 cannot hold is refused before anything changes.
    if (const QString refusal = PathRefusal(FPlik->text()); !refusal.isEmpty()) {
        MessageBox(refusal, MsgKindWarning | MsgButtonOk);
        return;
    }
    engine::FAnalizaClick(ws_);
}

void TF_GML_E_Kavel::FSzukajClick() {
    RunEngineOperation([this] { engine::FSzukajClick(ws_); });
}

void TF_GML_E_Kavel::FZapiszClick() {
    RunEngineOperation([this] { engine::SaveNotepad(ws_, true); });
}

} // namespace window
