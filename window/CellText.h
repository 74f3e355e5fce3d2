// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

namespace window {

// A cell's text made ready for drawing: the four formatting tags "<B>", "</B>", "<U>" and "</U>"
// taken out and turned into bold and underline ranges, every CR, LF or CR LF turned into a line
// break. Nothing else in the text is interpreted: any other "<...>" is shown as written.
struct CellText {
    QString text;
    QList<QTextLayout::FormatRange> formats;
};

CellText ParseCellText(const QString& raw);

// The cell's text as escaped HTML for a tooltip, with its bold and underline kept.
QString CellTextToHtml(const QString& raw);

} // namespace window
