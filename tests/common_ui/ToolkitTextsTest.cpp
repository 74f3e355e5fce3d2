// SPDX-License-Identifier: MIT
// The toolkit's own texts in Polish: the file dialog's labels and the edits' context menu.
#include "common/ui/ToolkitTexts.h"

#include <QApplication>
#include <QTest>

using namespace ui;

// A single data-driven slot checks several of Qt's own texts against their Polish translations.
class ToolkitTextsTest : public QObject {
    Q_OBJECT
private slots:
    void ToolkitTextsArePolish_data();
    void ToolkitTextsArePolish();
};

// Each row holds a Qt translation context, the English source text with its accelerator ampersand,
// and the Polish text expected back.
void ToolkitTextsTest::ToolkitTextsArePolish_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("polish");
    QTest::newRow("dialog folder") << "QFileDialog"
                                   << "Look in:"
                                   << "Szukaj w:";
    QTest::newRow("dialog file name") << "QFileDialog"
                                      << "File &name:"
                                      << "Nazwa &pliku:";
    QTest::newRow("dialog open") << "QFileDialog"
                                 << "&Open"
                                 << "&Otwórz";
    QTest::newRow("dialog cancel") << "QPlatformTheme"
                                   << "Cancel"
                                   << "Anuluj";
    QTest::newRow("edit undo") << "QLineEdit"
                               << "&Undo"
                               << "&Cofnij";
    QTest::newRow("edit paste") << "QLineEdit"
                                << "&Paste"
                                << "&Wklej";
}

void ToolkitTextsTest::ToolkitTextsArePolish() {
    // Static, so the translations are installed once for the process and not again for every row;
    // the verify still runs per row and names the package to install when loading fails.
    static const bool installed = InstallPolishToolkitTexts(*QCoreApplication::instance());
    QVERIFY2(installed, "the Polish translation of the toolkit (qt6-translations-l10n) is missing");
    QFETCH(QString, context);
    QFETCH(QString, english);
    // QCoreApplication::translate returns the source text when no translation matches, so a
    // missing entry fails showing the English text.
    QTEST(QCoreApplication::translate(context.toUtf8().constData(), english.toUtf8().constData()), "polish");
}

QTEST_MAIN(ToolkitTextsTest)
#include "ToolkitTextsTest.moc"
