// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/PrMisc.h"
#include "engine/Workspace.h"
#include "window/QtHost.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;

namespace window {

class AlignPanel;
class GridView;
class Pager;
class Splitter;

// The program's title: the application title and the first part of the window's caption.
extern const QString ProgramTitle;
// Version and date of the program, as the caption and the information memo show them.
extern const QString ProgramVersion;
extern const QString ProgramDate;

// Settings of the file-open dialog that chooses a report.
struct ReportDialogSettings {
    QString initialFolder;
    QString title;
    QString filter;      // description, bar, pattern: "Plik raportu *.csv|*.csv"
    int filterIndex = 1; // 1: the first entry
    bool resizable = true;
    bool mustExist = false;
};

// Shows the dialog and returns the chosen path, or an empty text when the user cancelled.
using ReportDialogFn = std::function<QString(const ReportDialogSettings&)>;
// Shows the program's message box and returns its result code.
using MessageBoxFn = std::function<std::uint16_t(const QString& text, std::uint16_t flags)>;

// The main window: report path and tool row, the report grid and the pager (information,
// search, notepad), the main-object and linked-object grids, the status bar. It owns the engine's
// workspace (the four grids' data) and runs the engine's operations, one at a time.
//
// The components keep the names the program's users and help know them by; they are public,
// as every handler of the window reaches them.
class TF_GML_E_Kavel : public QWidget {
    Q_OBJECT
public:
    explicit TF_GML_E_Kavel(QWidget* parent = nullptr);
    ~TF_GML_E_Kavel() override;

    // Runs the window until it closes (the program's only loop), saves the notepad once more and
    // returns Accepted.
    bool RunWindow(bool canAccept, const QString& title);
    // Empties the report path and the phrase.
    void ClearEdits();
    // Ctrl+Enter: Accepted becomes CanAccept, then the window closes.
    void AcceptAndClose();
    // Closes the window, as Esc does; no control is bound to it.
    void F_AnulujClick();
    // Asks the running operation to stop (F_Stop's tag := 1).
    void F_StopClick();

    // The handlers of the tool row.
    void FOtworz_CSVClick();
    void FAnalizaClick();
    void FSzukajClick();
    void FZapiszClick();
    void FHelpClick();

    // The width rules: after the window's size changed, and after AdvSplitter3 was dragged.
    void FormResize();
    void AdvSplitter3Moved();

    // Runs one engine operation: nothing when one is already running; the controls that start
    // operations are disabled meanwhile (Stop stays enabled); an exception ends the operation
    // with the error message; a close asked for meanwhile is carried out at the end. Returns
    // false when the operation did not run or ended with an error.
    bool RunEngineOperation(const std::function<void()>& operation);
    bool OperationRunning() const { return busy_; }

    // Shows the program's message box (or the one a test installed).
    std::uint16_t MessageBox(const QString& text, std::uint16_t flags);
    // Shows an error message (the message of an exception that ended a handler).
    void ShowError(const QString& text);
    // The text of the box after the notepad could not be saved at the close (reason: the file
    // error, which names the file): the window stays open, and how the user keeps the notes and
    // closes all the same.
    static QString NotesNotSavedText(const QString& reason);
    void SetMessageBox(MessageBoxFn fn) { messageBox_ = std::move(fn); }
    void SetReportDialog(ReportDialogFn fn) { reportDialog_ = std::move(fn); }
    // The settings the report dialog opens with.
    static ReportDialogSettings OpenDialog1Settings();

    engine::Workspace& Workspace() { return ws_; }
    QtHost& Host() { return host_; }
    // The grid view that shows one of the workspace's grids.
    GridView* ViewOf(const engine::StringGrid& grid) const;

    // Fields of the window.
    bool CanAccept = false;
    bool Accepted = false;
    ShortText ActiveGridName;
    // F_Stop's tag: the stop flag of the engine's long operations.
    int F_StopTag = 0;

    // Components.
    AlignPanel* AdvPanel1 = nullptr;
    AlignPanel* AdvPanel_01 = nullptr;
    QLabel* FPlikLabel = nullptr;
    QLineEdit* FPlik = nullptr;
    QPushButton* FOtworz_CSV = nullptr;
    QPushButton* FAnaliza = nullptr;
    QPushButton* F_Stop = nullptr;
    QPushButton* FHelp = nullptr;
    QProgressBar* AdvProgress1 = nullptr;
    AlignPanel* AdvPanel_02 = nullptr;
    GridView* Br_CSV = nullptr;
    Splitter* AdvSplitter3 = nullptr;
    Pager* AOP1 = nullptr;
    AlignPanel* AOP1_Info = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    AlignPanel* AOP1_Szukaj = nullptr;
    AlignPanel* AdvPanel3 = nullptr;
    QLabel* FFrazaLabel = nullptr;
    QLineEdit* FFraza = nullptr;
    QPushButton* FSzukaj = nullptr;
    GridView* Br_Szukaj = nullptr;
    AlignPanel* AOP1_Notatnik = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    AlignPanel* AdvPanel2 = nullptr;
    QPushButton* FZapisz = nullptr;
    Splitter* AdvSplitter1 = nullptr;
    AlignPanel* AdvPanel_03 = nullptr;
    AlignPanel* AdvPanel_03a = nullptr;
    QLabel* Label1 = nullptr;
    GridView* Br_GML = nullptr;
    Splitter* AdvSplitter2 = nullptr;
    AlignPanel* AdvPanel_04 = nullptr;
    AlignPanel* AdvPanel_04a = nullptr;
    QLabel* Label2 = nullptr;
    GridView* Br_Link = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* StatusHint = nullptr;
    QLabel* StatusClock = nullptr;
    QMenu* Menu1 = nullptr;
    QAction* M_Kopiuj = nullptr;
    QAction* N1 = nullptr;
    QAction* M_Szukaj = nullptr;
    QAction* M_Wstaw_do_frazy_szukania = nullptr;
    QAction* ActionESC = nullptr;
    QAction* ActionEnter = nullptr;
    QAction* ActionZatwierdz = nullptr;
    QAction* ActionF12 = nullptr;
    QAction* ActionCtrl_S = nullptr;

    // Design size of the window's client area.
    static constexpr int DesignWidth = 1067;
    static constexpr int DesignHeight = 931;

signals:
    // The window has closed (its close was allowed and done).
    void Closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Creation: the components, then the start-up state.
    void CreateComponents();
    void CreateToolRow();
    void CreateReportBand();
    void CreateObjectPanes();
    void CreateStatusBar();
    void CreateActions();
    void FormCreate();
    // Gives each grid its colour and alignment rules.
    void InstallGridRules();
    // The number column of Br_Szukaj follows the hits listed in it: FitHitNumberColumn widens
    // it to show the widest hit number whole.
    void FollowHitNumbers();
    void FitHitNumberColumn();
    // Places the window's two top-level parts and aligns everything inside them.
    void PlaceChildren();
    // The phrase edit and the search button follow the width of the search page.
    void FitSearchRow();

    bool FormCloseQuery();
    bool FormClose();

    void ActionESCExecute();
    void ActionEnterExecute();
    void ActionF12Execute();
    void F_OKClick();

    // The analysis command itself (inside a running operation).
    void Analyse();

    void SetOperationControls(bool running);
    void UpdateClock();

    QtHost host_;
    engine::Workspace ws_;
    MessageBoxFn messageBox_;
    ReportDialogFn reportDialog_;
    QTimer* clock_ = nullptr;
    bool busy_ = false;
    bool closeRequested_ = false;
};

} // namespace window
