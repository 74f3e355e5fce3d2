// SPDX-License-Identifier: MIT
// The texts that navigation takes from grid cells.
#include "window/NavigationRules.h"

#include <QTest>

namespace {

// The rule functions take std::string, so each test byte array is handed over as std::string with
// its bytes unchanged.
std::string Bytes(const QByteArray& a) {
    return a.toStdString();
}

} // namespace

class NavigationRulesTest : public QObject {
    Q_OBJECT
private slots:
    void HrefTarget_data();
    void HrefTarget();
    void SearchPhrase_data();
    void SearchPhrase();
    void EntryText();
};

void NavigationRulesTest::HrefTarget_data() {
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<bool>("isLink");
    QTest::addColumn<QByteArray>("id");
    // A link cell is its indentation, the 19-character prefix "xlink:href = <B><U>", the value and
    // the 8-character end mark "</U></B>". The id is what lies between prefix and mark.
    QTest::newRow("indented href") << QByteArray("      xlink:href = <B><U>PL.PZGiK.1234.DZ_77</U></B>")
                                   << true << QByteArray("PL.PZGiK.1234.DZ_77");
    QTest::newRow("one leading # dropped")
        << QByteArray("xlink:href = <B><U>#obj_1</U></B>") << true << QByteArray("obj_1");
    QTest::newRow("only the first #")
        << QByteArray("xlink:href = <B><U>##obj_1</U></B>") << true << QByteArray("#obj_1");
    QTest::newRow("blanks around the value")
        << QByteArray("xlink:href = <B><U>  #a b  </U></B>") << true << QByteArray("a b");
    QTest::newRow("text after the end mark")
        << QByteArray("xlink:href = <B><U>x</U></B> reszta") << true << QByteArray("x");
    // Any xlink attribute makes a link cell, but only href has a value to follow, so the id comes
    // back empty.
    QTest::newRow("other xlink attribute") << QByteArray("    xlink:type = simple") << true << QByteArray();
    QTest::newRow("no xlink at all") << QByteArray("<egb:EGB_DzialkaEwidencyjna>") << false << QByteArray();
    QTest::newRow("empty value") << QByteArray("xlink:href = <B><U></U></B>") << true << QByteArray();
    // The 19 characters are dropped whatever they are.
    QTest::newRow("other prefix") << QByteArray("xlink:href=<B><U>#abcdefgh</U></B>") << true
                                  << QByteArray("bcdefgh");
    // 19 + 300 + 8 = 327 characters. After the cut to 255 no end mark remains, so no id is found.
    QByteArray longValue(300, 'v');
    QTest::newRow("cut to 255 loses the end mark")
        << (QByteArray("xlink:href = <B><U>") + longValue + "</U></B>") << true << QByteArray();
    // 255 - 19 - 8 = 228 characters. With the blanks around the cell dropped, prefix, value and
    // mark make exactly 255, so the mark survives the cut. The expected id shows the blanks go
    // before the cut.
    QByteArray fits(255 - 19 - 8, 'w');
    QTest::newRow("end mark just inside 255")
        << (QByteArray("  xlink:href = <B><U>") + fits + "</U></B>  ") << true << fits;
}

void NavigationRulesTest::HrefTarget() {
    QFETCH(QByteArray, cell);
    QFETCH(bool, isLink);
    QFETCH(QByteArray, id);
    // Each row checks both rules on the same cell. A cell can be a link yet give no id.
    QCOMPARE(window::IsLinkCell(Bytes(cell)), isLink);
    QCOMPARE(QByteArray::fromStdString(window::HrefTargetId(Bytes(cell))), id);
}

void NavigationRulesTest::SearchPhrase_data() {
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QByteArray>("phrase");
    QTest::newRow("indentation removed")
        << QByteArray("      <egb:idDzialki>") << QByteArray("<egb:idDzialki>");
    QTest::newRow("href value keeps its #")
        << QByteArray("    xlink:href = <B><U>#obj_1</U></B>") << QByteArray("#obj_1");
    // Unlike HrefTargetId, the phrase drops only the blanks before the value and keeps those
    // before the end mark.
    QTest::newRow("blanks before the end mark stay")
        << QByteArray("xlink:href = <B><U>  ab  </U></B>") << QByteArray("ab  ");
    // Without an end mark, the phrase is the rest of the cell after the prefix, with its leading
    // blanks removed.
    QTest::newRow("href without end mark") << QByteArray("xlink:href = <B><U>  abc") << QByteArray("abc");
    // The prefix counts only at the start of the cell. Anywhere else the whole line is the phrase.
    QTest::newRow("prefix not at the start")
        << QByteArray("x xlink:href = <B><U>a</U></B>") << QByteArray("x xlink:href = <B><U>a</U></B>");
    QTest::newRow("empty line") << QByteArray("   ") << QByteArray();
    QTest::newRow("cut to 255") << QByteArray(300, 'z') << QByteArray(255, 'z');
    // The value is taken before the cut: a long link value loses nothing of its own up to 255
    // characters and takes no piece of the end mark.
    const QByteArray value230 = "#PL.PZGiK.179.EGiB_" + QByteArray(211, 'v');
    // The cell holds 6 + 19 + 230 + 8 = 263 characters, yet all 230 of the value come back.
    QTest::newRow("230-character href value")
        << (QByteArray("      xlink:href = <B><U>") + value230 + "</U></B>") << value230;
    QTest::newRow("href value over 255 cut")
        << (QByteArray("xlink:href = <B><U>") + QByteArray(300, 'v') + "</U></B>") << QByteArray(255, 'v');
    QTest::newRow("href value of exactly 255")
        << (QByteArray("xlink:href = <B><U>") + QByteArray(255, 'v') + "</U></B>") << QByteArray(255, 'v');
}

void NavigationRulesTest::SearchPhrase() {
    QFETCH(QByteArray, cell);
    QFETCH(QByteArray, phrase);
    QCOMPARE(QByteArray::fromStdString(window::PhraseOfObjectLine(Bytes(cell))), phrase);
}

void NavigationRulesTest::EntryText() {
    // Each lone carriage return becomes a CR LF pair. Two in a row give an empty line between "b"
    // and "c".
    QCOMPARE(window::EntryTextForInfo("a\rb\r\rc"), std::string("a\r\nb\r\n\r\nc"));
    QCOMPARE(window::EntryTextForInfo("jedna linia"), std::string("jedna linia"));
}

// The rules are plain functions on strings, so no GUI application is created.
QTEST_GUILESS_MAIN(NavigationRulesTest)
#include "NavigationRulesTest.moc"
