// SPDX-License-Identifier: MIT
// The main window's life: creation, the modal run, accepting, closing, the Stop button, the
// guard around the engine's operations.
#include "window/GML_E_Kavel.h"

#include "common/core/Errors.h"
#include "common/core/MsgFlags.h"
#include "common/ui/Tms.h"
#include "common/ui/TmsMsgBox.h"
#include "engine/report/NotepadFile.h"
#include "window/AlignPanel.h"
#include "window/CheckMarks.h"
#include "window/GridView.h"
#include "window/Navigation.h"
#include "window/Pager.h"
#include "window/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <exception>
#include <new>

namespace window {

const QString ProgramTitle = QStringLiteral("GML Kavel - przegląd raportu błędów danych GML");
const QString ProgramVersion = QStringLiteral(GK_VERSION);
const QString ProgramDate = QStringLiteral(GK_VERSION_DATE);

namespace {

// The step of the run before the window shows, and the step of accepting before Accepted is
// set: both do nothing (the window has nothing to prepare or hand over), and the run does not
// use ShowHook's result.
bool ShowHook(bool /*flag*/) {
    return false;
}

void AcceptHook() {}

} // namespace

TF_GML_E_Kavel::TF_GML_E_Kavel(QWidget* parent) : QWidget(parent), host_(*this), ws_(host_) {
    setObjectName(QStringLiteral("F_GML_E_Kavel"));
    resize(DesignWidth, DesignHeight);
    CreateComponents();
    InstallGridRules();
    FollowHitNumbers();
    // Navigation between the grids, the pop-up menu, focus following the mouse; the check marks.
    new Navigation(*this);
    ConnectCheckMarks(*this);
    FormCreate();
    FormResize();
}

TF_GML_E_Kavel::~TF_GML_E_Kavel() {
    host_.RestoreCursor();
    qApp->removeEventFilter(this);
    // The grid views go while the workspace's grids they show still exist.
    hide();
    delete AdvPanel1;
    AdvPanel1 = nullptr;
}

void TF_GML_E_Kavel::FormCreate() {
    Accepted = false;
    ActiveGridName.clear();
    // The one look: window, panels, pager, and the grids but the search grid.
    ui::ApplyFormStyle(*this);
    for (AlignPanel* panel : {AdvPanel1, AdvPanel_01, AdvPanel_02, AdvPanel_03, AdvPanel_03a, AdvPanel_04,
                              AdvPanel_04a, AdvPanel3, AdvPanel2}) {
        ui::ApplyPanelStyle(*panel);
    }
    ui::ApplyPagerStyle(*AOP1);
    for (GridView* grid : {Br_CSV, Br_GML, Br_Link}) {
        ui::ApplyGridStyle(*grid, false, false);
    }
    // The design size is the smallest the window may get.
    setMinimumSize(width(), height());
    Memo1->clear();
    Memo2->clear();
    Memo1->appendPlainText(QStringLiteral("Wersja: ") + ProgramVersion + QStringLiteral(" z ") + ProgramDate);
    AOP1->SetActivePage(AOP1_Info);
    if (!RunningUnderDebugger()) {
        Br_GML->SetColumnWidth(engine::ObjectColumn::Tag, 0);
        Br_Link->SetColumnWidth(engine::ObjectColumn::Tag, 0);
    }
}

bool TF_GML_E_Kavel::RunWindow(bool canAccept, const QString& title) {
    CanAccept = canAccept;
    setWindowTitle(title + QStringLiteral("  (Wersja: ") + ProgramVersion + QStringLiteral(" z ") +
                   ProgramDate + QStringLiteral(")"));
    Accepted = false;
    ClearEdits();
    ShowHook(false);

    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &TF_GML_E_Kavel::Closed, &loop, &QEventLoop::quit);
    show();
    loop.exec();

    // The notepad once more, now that the window has gone.
    try {
        engine::SaveNotepad(ws_, false);
    } catch (const std::exception& e) {
        ShowError(FromCp1250(e.what()));
    }
    return Accepted;
}

void TF_GML_E_Kavel::ClearEdits() {
    FPlik->clear();
    FFraza->clear();
}

void TF_GML_E_Kavel::AcceptAndClose() {
    Accepted = false;
    if (CanAccept) {
        AcceptHook();
        Accepted = true;
    }
    close();
}

void TF_GML_E_Kavel::F_AnulujClick() {
    close();
}

void TF_GML_E_Kavel::F_StopClick() {
    F_StopTag = 1;
}

void TF_GML_E_Kavel::F_OKClick() {
    AcceptAndClose();
}

bool TF_GML_E_Kavel::FormCloseQuery() {
    return true;
}

bool TF_GML_E_Kavel::FormClose() {
    // The notepad is written silently. When that fails the window stays open and keeps working,
    // so the range table is closed only once the close goes ahead; the box says how to keep the
    // notes and close all the same. Notes typed with no report on screen go to the report named
    // in FPlik and are kept the same way.
    QString failure;
    const bool ran = RunEngineOperation([this, &failure] {
        try {
            engine::SaveNotepad(ws_, false);
        } catch (const AppError& e) {
            failure = FromCp1250(e.what());
        }
    });
    if (!failure.isEmpty()) {
        MessageBox(NotesNotSavedText(failure), MsgKindError | MsgButtonOk);
        // The notes in front, to be selected and copied.
        AOP1->SetActivePage(AOP1_Notatnik);
        return false;
    }
    if (!ran) {
        return false;
    }
    ws_.VT_Linia_Poz.Close();
    return true;
}

QString TF_GML_E_Kavel::NotesNotSavedText(const QString& reason) {
    return QStringLiteral("Notatki nie zostały zapisane, dlatego program nie został zamknięty.\r\r") +
           reason +
           QStringLiteral(
               "\r\rTekst notatnika (zakładka „Notatnik”) można zaznaczyć i skopiować w inne miejsce.\r"
               "Program da się zamknąć, gdy notatnik będzie pusty\r"
               "albo gdy zapis do tego pliku znów będzie możliwy.");
}

void TF_GML_E_Kavel::closeEvent(QCloseEvent* event) {
    if (busy_) {
        // Carried out when the running operation has ended.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    if (!FormCloseQuery() || !FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}

void TF_GML_E_Kavel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

bool TF_GML_E_Kavel::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // The hint of the control under the mouse pointer goes to the status bar's first panel.
        StatusHint->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QWidget::event(event);
}

std::uint16_t TF_GML_E_Kavel::MessageBox(const QString& text, std::uint16_t flags) {
    if (messageBox_) {
        return messageBox_(text, flags);
    }
    return ui::ShowMessageBox(text, flags);
}

void TF_GML_E_Kavel::ShowError(const QString& text) {
    MessageBox(text, MsgKindError | MsgButtonOk);
}

GridView* TF_GML_E_Kavel::ViewOf(const engine::StringGrid& grid) const {
    for (GridView* view : {Br_CSV, Br_GML, Br_Link, Br_Szukaj}) {
        if (&view->Model().Grid() == &grid) {
            return view;
        }
    }
    return nullptr;
}

void TF_GML_E_Kavel::SetOperationControls(bool running) {
    for (QWidget* control :
         {static_cast<QWidget*>(FOtworz_CSV), static_cast<QWidget*>(FAnaliza), static_cast<QWidget*>(FHelp),
          static_cast<QWidget*>(FSzukaj), static_cast<QWidget*>(FZapisz), static_cast<QWidget*>(FPlik),
          static_cast<QWidget*>(FFraza)}) {
        control->setEnabled(!running);
    }
    for (GridView* view : {Br_CSV, Br_GML, Br_Link, Br_Szukaj}) {
        view->Model().SetLocked(running);
    }
    F_Stop->setEnabled(true);
}

bool TF_GML_E_Kavel::RunEngineOperation(const std::function<void()>& operation) {
    if (busy_) {
        return false;
    }
    busy_ = true;
    SetOperationControls(true);
    host_.BeginOperation();
    bool ok = true;
    try {
        operation();
    } catch (const std::bad_alloc&) {
        ok = false;
        host_.RestoreCursor();
        ShowError(QStringLiteral("Za mało pamięci."));
    } catch (const std::exception& e) {
        ok = false;
        host_.RestoreCursor();
        ShowError(FromCp1250(e.what()));
    }
    host_.RestoreCursor();
    host_.EndOperation();
    SetOperationControls(false);
    busy_ = false;
    if (closeRequested_) {
        closeRequested_ = false;
        // Later, from the event loop, so that the handler that ran the operation returns first.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
    return ok;
}

} // namespace window
