// SPDX-License-Identifier: MIT
#include "window/CellText.h"

#include <QStringView>

namespace window {

namespace {

// One stretch of text with a single bold and underline state; SplitRuns yields these in text
// order, and both ParseCellText and CellTextToHtml build their output from them.
struct Run {
    QString text;
    bool bold;
    bool underline;
};

// Splits the text into runs of one format, the tags removed and the line breaks unified.
QList<Run> SplitRuns(const QString& raw) {
    QList<Run> runs;
    bool bold = false;
    bool underline = false;
    QString current;
    // Emits the gathered text with the format in force before a tag changes it; empty text gives
    // no run, so back-to-back tags such as "</B><U>" make no empty runs.
    auto flush = [&] {
        if (!current.isEmpty()) {
            runs.push_back({current, bold, underline});
            current.clear();
        }
    };
    const qsizetype n = raw.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = raw.at(i);
        if (c == u'<') {
            const QStringView rest = QStringView(raw).mid(i);
            struct Tag {
                const char16_t* text;
                qsizetype length;
                bool* flag;
                bool value;
            };
            const Tag tags[] = {{u"<B>", 3, &bold, true},
                                {u"</B>", 4, &bold, false},
                                {u"<U>", 3, &underline, true},
                                {u"</U>", 4, &underline, false}};
            bool matched = false;
            for (const Tag& tag : tags) {
                if (rest.startsWith(QStringView(tag.text, tag.length))) {
                    // A tag that repeats the current state, such as "<B>" inside bold text, is
                    // still removed but does not split the run.
                    if (*tag.flag != tag.value) {
                        flush();
                        *tag.flag = tag.value;
                    }
                    // Jumps to the tag's last character so that the loop's ++i lands just past it:
                    // "</B>" found at i = 5 sets i to 8, and the next pass reads index 9.
                    i += tag.length - 1;
                    matched = true;
                    break;
                }
            }
            // A '<' that starts none of the four tags falls through and is kept as ordinary text.
            if (matched) {
                continue;
            }
        }
        if (c == u'\r') {
            current += QChar::LineSeparator;
            // CR LF makes one break, not two: "a\r\nb" becomes "a", one separator, "b".
            if (i + 1 < n && raw.at(i + 1) == u'\n') {
                ++i;
            }
            continue;
        }
        if (c == u'\n') {
            current += QChar::LineSeparator;
            continue;
        }
        current += c;
    }
    flush();
    return runs;
}

} // namespace

CellText ParseCellText(const QString& raw) {
    CellText result;
    // Text with no '<' and no line break has nothing to parse, so it is used as it stands and gets
    // no format ranges.
    if (!raw.contains(u'<') && !raw.contains(u'\r') && !raw.contains(u'\n')) {
        result.text = raw;
        return result;
    }
    for (const Run& run : SplitRuns(raw)) {
        if (run.bold || run.underline) {
            QTextLayout::FormatRange range;
            // Offsets count in the tag-free text built so far: "a<B>bc</B>" gives a bold range
            // with start 1 and length 2.
            range.start = static_cast<int>(result.text.size());
            range.length = static_cast<int>(run.text.size());
            if (run.bold) {
                range.format.setFontWeight(QFont::Bold);
            }
            if (run.underline) {
                range.format.setFontUnderline(true);
            }
            result.formats.push_back(range);
        }
        result.text += run.text;
    }
    return result;
}

QString CellTextToHtml(const QString& raw) {
    QString html = QStringLiteral("<p style='white-space:pre-wrap'>");
    for (const Run& run : SplitRuns(raw)) {
        QString part = run.text.toHtmlEscaped();
        // The separator is swapped only after escaping, so the inserted "<br>" stays markup and is
        // not escaped.
        part.replace(QChar::LineSeparator, QStringLiteral("<br>"));
        if (run.underline) {
            part = QStringLiteral("<u>") + part + QStringLiteral("</u>");
        }
        if (run.bold) {
            part = QStringLiteral("<b>") + part + QStringLiteral("</b>");
        }
        html += part;
    }
    html += QStringLiteral("</p>");
    return html;
}

} // namespace window
