// SPDX-License-Identifier: MIT
// Opening a report: the file dialog, emptying the window, and the offer to analyse at once.
#include "window/GML_E_Kavel.h"

#include "common/core/MsgFlags.h"
#include "common/core/Platform.h"
#include "engine/report/NotepadFile.h"
#include "window/Text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeView>
#include <algorithm>

namespace window {

ReportDialogSettings TF_GML_E_Kavel::OpenDialog1Settings() {
    ReportDialogSettings settings;
    settings.initialFolder = FromCp1250(ToShort(platform::ProgramDir()));
    settings.title = QStringLiteral("Wybierz plik raportu z analizy GML-a");
    settings.filter = QStringLiteral("Plik raportu *.csv|*.csv");
    settings.filterIndex = 1;
    settings.resizable = true;
    settings.mustExist = false;
    return settings;
}

namespace {

constexpr int DialogWidth = 760;

// The toolkit's own dialog lists a folder in columns sized for short English texts, so the
// Polish type names, sizes and dates show cut off. The columns are fitted to their texts each
// time a folder has been read, and the dialog is made wide enough to show them.
void FitDialogColumns(QFileDialog& dialog) {
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (list == nullptr || files == nullptr) {
        return; // a dialog of the desktop's own, which sizes its columns itself
    }
    dialog.resize(std::max(dialog.width(), DialogWidth), dialog.height());
    list->header()->setStretchLastSection(false);
    QObject::connect(files, &QFileSystemModel::directoryLoaded, list, [list] {
        for (int col = 0; col < list->header()->count(); ++col) {
            list->resizeColumnToContents(col);
        }
    });
}

// The toolkit's file dialog set up as the settings say.
QString ShowReportDialog(QWidget* parent, const ReportDialogSettings& settings) {
    QFileDialog dialog(parent, settings.title, settings.initialFolder);
    // "description|pattern" pairs become the dialog's "description (pattern)" filters; the
    // pattern is not shown beside the description.
    QStringList filters;
    const QStringList parts = settings.filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + QStringLiteral(" (") +
                       QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QStringLiteral(")");
    }
    dialog.setNameFilters(filters);
    if (settings.filterIndex >= 1 && settings.filterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[settings.filterIndex - 1]);
    }
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(settings.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(settings.resizable);
    FitDialogColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

void TF_GML_E_Kavel::FOtworz_CSVClick() {
    RunEngineOperation([this] {
        // The notepad of the report being left (an error ends the handler before the dialog).
        // Notes typed with no report on screen and no report named in FPlik are written nowhere
        // by that: they stay in the notepad and go with the report chosen now.
        engine::SaveNotepad(ws_, false);
        const bool notesBelongToAReport = !ws_.report.Empty();

        const QString workingFolder = QDir::currentPath();
        const ReportDialogSettings settings = OpenDialog1Settings();
        QString chosen = reportDialog_ ? reportDialog_(settings) : ShowReportDialog(this, settings);
        if (const QString refusal = PathRefusal(chosen); !refusal.isEmpty()) {
            MessageBox(refusal, MsgKindWarning | MsgButtonOk);
            chosen.clear(); // as if cancelled: the window keeps the report it shows
        }
        if (!chosen.isEmpty()) {
            FPlik->setText(chosen);
            // What belonged to the report on screen goes; until an analysis no report is shown.
            ws_.LeaveReport();
            ws_.Br_CSV.Empty();
            ws_.Br_GML.Empty();
            ws_.Br_Link.Empty();
            Memo1->clear();
            if (notesBelongToAReport) {
                Memo2->clear();
            }
        }
        if (!workingFolder.isEmpty() && !QDir::setCurrent(workingFolder)) {
            ShowError(QStringLiteral("Nie można wrócić do folderu roboczego:\r") + workingFolder);
            return;
        }
        if (chosen.isEmpty()) {
            return;
        }
        if (MessageBox(QStringLiteral("Czy uruchomić analizę ?"),
                       MsgKindQuestion | MsgButtonYes | MsgButtonNo) == MsgResultYes) {
            Analyse();
        }
    });
}

} // namespace window
