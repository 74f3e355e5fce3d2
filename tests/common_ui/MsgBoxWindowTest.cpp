// SPDX-License-Identifier: MIT
// The message window: layout, text lines, captions, pictures, sounds, keys and the close rule.
#include "common/ui/MsgBoxWindow.h"
#include "common/ui/MsgBoxPictures.h"
#include "common/ui/SystemSound.h"
#include "common/ui/Tms.h"
#include "common/ui/TmsMsgBox.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace ui;

namespace {

// Every event id handed to the sound player in call order; init clears it before each test, so
// kinds compares exactly the sounds one show played.
std::vector<std::string> playedSounds;
// Installed once as the system sound player; it keeps its own string copy of each id.
void RecordSound(const char* eventId) {
    playedSounds.emplace_back(eventId);
}

using Widths = QMap<QString, int>;

// A line measure that gives each line the width the test names (0 for others) and 16 pixels
// of height, as the label does for one line of 10-point Arial on the reference screen.
TF_TmsMsgBox::LineMeasure Injected(const Widths& widths) {
    // The widths map is captured by value, so the lambda keeps its own copy. Any line missing from
    // the map measures 0 wide, and every line is 16 high.
    return [widths](const QFont&, const QString& line) { return QSize(widths.value(line, 0), 16); };
}

// Each test of a button bit yields 0 or 1, so the sum is the number of set button bits, e.g.
// 0x0F03 gives 4.
std::uint8_t CountButtons(std::uint16_t flags) {
    return static_cast<std::uint8_t>(((flags & MsgButtonYes) != 0) + ((flags & MsgButtonNo) != 0) +
                                     ((flags & MsgButtonOk) != 0) + ((flags & MsgButtonCancel) != 0));
}

// A message window filled as the message box call fills it.
std::unique_ptr<TF_TmsMsgBox> MakeBox(const QString& text, std::uint16_t flags,
                                      const Widths* widths = nullptr) {
    // The flags drive both the per-button visibility and the count. The line measure is replaced
    // only when widths are given; otherwise the box measures with its own font, which
    // layoutFromFontMetrics relies on.
    auto box = std::make_unique<TF_TmsMsgBox>();
    box->SetMessageText(text);
    box->SetMessageFlags(flags);
    box->SetAnswerButtons((flags & MsgButtonYes) != 0, (flags & MsgButtonNo) != 0, (flags & MsgButtonOk) != 0,
                          (flags & MsgButtonCancel) != 0, CountButtons(flags));
    if (widths != nullptr)
        box->SetLineMeasure(Injected(*widths));
    return box;
}

// Lefts come in the fixed order TAK, Nie, OK, Anuluj, not in screen order. Hidden buttons are
// skipped, so the list is as long as the number of shown buttons.
QList<int> ShownButtonLefts(const TF_TmsMsgBox& box) {
    QList<int> lefts;
    for (const QPushButton* button : {box.F_Tak, box.F_Nie, box.F_Ok, box.F_Anuluj}) {
        if (!button->isHidden())
            lefts.append(button->x());
    }
    return lefts;
}

} // namespace

class MsgBoxWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The recorder stays installed for every test; init only empties the record.
    void initTestCase() { SetSystemSoundPlayer(RecordSound); }
    void init() { playedSounds.clear(); }

    void layout_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<Widths>("widths");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<int>("buttonTop");
        QTest::addColumn<QList<int>>("lefts");

        const QString question = QStringLiteral("Czy uruchomić analizę ?");
        // Each button is centred in a slot of width / buttons: 246 / 2 = 123, so the first left is
        // 18 and the second 123 + 18 = 141.
        QTest::newRow("one-line question")
            << question << 0x0303 << Widths{{question, 150}} << QSize(246, 112) << 78 << QList<int>{18, 141};
        const QString warning = QStringLiteral("Brak pliku GML\r\rOperacja anulowana !");
        QTest::newRow("three-line warning")
            << warning << 0x0400 << Widths{{QStringLiteral("Brak pliku GML"), 200}} << QSize(296, 120) << 86
            << QList<int>{105};
        QTest::newRow("empty OK box")
            << QString() << 0x0400 << Widths{} << QSize(110, 112) << 78 << QList<int>{12};
        // Four slots of 416 / 4 = 104: 104 / 2 - 43 = 9 centres an 86-wide button, and each
        // further left adds 104.
        QTest::newRow("four buttons, short text")
            << QStringLiteral("Tak?") << 0x0F03 << Widths{{QStringLiteral("Tak?"), 30}} << QSize(416, 112)
            << 78 << QList<int>{9, 113, 217, 321};
        QTest::newRow("OK left of Anuluj")
            << QStringLiteral("x") << 0x0C00 << Widths{{QStringLiteral("x"), 50}} << QSize(212, 112) << 78
            << QList<int>{10, 116};
        QTest::newRow("TAK left of Anuluj")
            << QStringLiteral("x") << 0x0903 << Widths{{QStringLiteral("x"), 50}} << QSize(212, 112) << 78
            << QList<int>{10, 116};
        // 247 / 2 = 123.5 and 249 / 2 = 124.5: both slots round to the even 124.
        QTest::newRow("slot 123.5 rounds up to even")
            << QStringLiteral("x") << 0x0303 << Widths{{QStringLiteral("x"), 151}} << QSize(247, 112) << 78
            << QList<int>{19, 143};
        QTest::newRow("slot 124.5 rounds down to even")
            << QStringLiteral("x") << 0x0303 << Widths{{QStringLiteral("x"), 153}} << QSize(249, 112) << 78
            << QList<int>{19, 143};
        // No upper limit on width: 3000 + 96 = 3096, and the single OK button sits at 3096 / 2 -
        // 43 = 1505.
        QTest::newRow("very long line widens without limit")
            << QStringLiteral("long") << 0x0400 << Widths{{QStringLiteral("long"), 3000}} << QSize(3096, 112)
            << 78 << QList<int>{1505};
        // Five lines make 5 × 16 + 8 = 88, which exceeds the 48-pixel picture, so height becomes
        // 152 and the buttons move to 118. Unmeasured lines count as 0, so width falls back to the
        // one-button minimum of 110.
        QTest::newRow("five lines grow past the picture")
            << QStringLiteral("a\rb\rc\rd\re") << 0x0200 << Widths{{QStringLiteral("c"), 10}}
            << QSize(110, 152) << 118 << QList<int>{12};
    }

    // Layout happens on show, so every measurement is taken after it. Hidden buttons are placed
    // too: all four share the top edge and the 86×24 size.
    void layout() {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(Widths, widths);
        QFETCH(QSize, clientSize);
        QFETCH(int, buttonTop);
        QFETCH(QList<int>, lefts);

        auto box = MakeBox(text, static_cast<std::uint16_t>(flags), &widths);
        box->show();
        QCOMPARE(box->size(), clientSize);
        QCOMPARE(box->AdvPanel1->geometry(), QRect(QPoint(0, 0), clientSize));
        QCOMPARE(ShownButtonLefts(*box), lefts);
        for (const QPushButton* button : {box->F_Tak, box->F_Nie, box->F_Ok, box->F_Anuluj}) {
            QCOMPARE(button->y(), buttonTop);
            QCOMPARE(button->size(), QSize(86, 24));
        }
        QVERIFY(box->MessageText().isEmpty()); // used up by showing
        QVERIFY(box->Bevel1->isHidden());
        QVERIFY(box->F_Stop->isHidden());
    }

    // With the font's own metrics: one line is narrower than the picture is high.
    void layoutFromFontMetrics() {
        const QString text = QStringLiteral("Czy uruchomić analizę ?");
        auto box = MakeBox(text, 0x0303);
        box->show();
        const QFontMetrics metrics(box->Label1->font());
        QCOMPARE(box->Label1->font().pixelSize(), 13);
        QCOMPARE(box->size(), QSize(80 + metrics.horizontalAdvance(text) + 16, 112));
        QVERIFY(box->Label1->isHidden());
        QVERIFY(box->Label1->text().isEmpty());
    }

    // Lines are cut only at CR. Empty text still gives one empty line, a trailing CR adds no line,
    // and LF stays inside its line.
    void lines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList{QString()};
        QTest::newRow("two CRs leave an empty line")
            << QStringLiteral("Ala\r\rkot")
            << QStringList{QStringLiteral("Ala"), QString(), QStringLiteral("kot")};
        QTest::newRow("trailing CR adds no line")
            << QStringLiteral("Ala\r") << QStringList{QStringLiteral("Ala")};
        QTest::newRow("leading CR") << QStringLiteral("\rAla")
                                    << QStringList{QString(), QStringLiteral("Ala")};
        QTest::newRow("LF does not cut")
            << QStringLiteral("Ala\nkot") << QStringList{QStringLiteral("Ala\nkot")};
    }

    void lines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        auto box = MakeBox(text, 0x0400);
        box->show();
        QCOMPARE(box->PanelLines(), lines);
    }

    // Characters of the message are never markup: a path with "<" shows as it is.
    void panelShowsPlainText() {
        // The text holds tags and an entity. It must come out literally, with its CR shown as LF
        // inside a single plain-text label without word wrap, so that the drawn width matches the
        // measure.
        const QString text = QStringLiteral("C:\\dane\\<b>plik</b>.gml\r&amp;");
        auto box = MakeBox(text, 0x0400);
        box->show();
        bool found = false;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("C:\\dane\\<b>plik</b>.gml\n&amp;")) {
                QCOMPARE(label->textFormat(), Qt::PlainText);
                QVERIFY(!label->wordWrap());
                found = true;
            }
        }
        QVERIFY(found);
    }

    // The kind is flags & 7 and picks caption, frame count, picture size and sound. Kind 4 still
    // animates the four 32-pixel clock frames silently, even with an OK button. Kinds 5 and 7 keep
    // the default caption and have no frames and no sound. The last row shows that only bits 0–2
    // and 8–11 are read: 0xF4FA reads as information with OK.
    void kinds_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<int>("pictureSize");
        QTest::addColumn<QString>("sound");
        QTest::newRow("warning") << 0x0400 << " Uwaga ! " << 2 << 48 << "dialog-warning";
        QTest::newRow("error") << 0x0401 << " Błąd ! " << 2 << 48 << "dialog-error";
        QTest::newRow("information") << 0x0402 << " Informacja " << 2 << 48 << "dialog-information";
        QTest::newRow("question") << 0x0303 << " Potwierdź " << 2 << 48 << "dialog-question";
        QTest::newRow("wait kind with a button") << 0x0404 << " Czekaj ..." << 4 << 32 << "";
        QTest::newRow("kind 5") << 0x0405 << "Komunikat" << 0 << 0 << "";
        QTest::newRow("kind 7") << 0x0407 << "Komunikat" << 0 << 0 << "";
        QTest::newRow("bits 3-7 and 12-15 ignored")
            << 0xF4FA << " Informacja " << 2 << 48 << "dialog-information";
    }

    void kinds() {
        QFETCH(int, flags);
        QFETCH(QString, caption);
        QFETCH(int, frameCount);
        QFETCH(int, pictureSize);
        QFETCH(QString, sound);
        auto box = MakeBox(QStringLiteral("Tekst"), static_cast<std::uint16_t>(flags));
        // Before show the caption is the default; show replaces it by the kind's caption.
        QCOMPARE(box->windowTitle(), QStringLiteral("Komunikat"));
        box->show();
        QCOMPARE(box->windowTitle(), caption);
        QCOMPARE(box->FrameCount(), frameCount);
        QCOMPARE(box->MessageKind(), flags & 7);
        QCOMPARE(box->CurrentPicture().width(), pictureSize);
        QCOMPARE(box->Image1->size(), QSize(48, 48)); // the clock stands at the top left of it
        if (sound.isEmpty())
            QVERIFY(playedSounds.empty());
        else
            QCOMPARE(playedSounds, std::vector<std::string>{sound.toStdString()});
        // Every kind stays on top and can be minimised but not maximised.
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(box->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Show draws frame 0; the first tick draws it again, then the frames take turns.
    void animation_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QList<int>>("framesDrawn");
        QTest::newRow("two frames") << 0x0401 << QList<int>{0, 0, 1, 0, 1};
        QTest::newRow("clock") << 0x0404 << QList<int>{0, 0, 1, 2, 3, 0};
    }

    // The timer already runs at 750 ms before show. The test calls Timer1Timer directly instead of
    // waiting, so each tick is exact and the run does not depend on time.
    void animation() {
        QFETCH(int, flags);
        QFETCH(QList<int>, framesDrawn);
        // 0x0401 is the error kind, so its expected pictures are the error pair; the wait kind
        // uses the clock.
        const QList<QPixmap> frames = (flags & 7) == MsgKindWait ? ClockFrames() : ErrorFrames();
        auto box = MakeBox(QStringLiteral("x"), static_cast<std::uint16_t>(flags));
        QCOMPARE(box->Timer1->interval(), 750);
        QVERIFY(box->Timer1->isActive());
        box->show();
        for (qsizetype i = 0; i < framesDrawn.size(); ++i) {
            if (i > 0)
                box->Timer1Timer();
            QCOMPARE(box->CurrentPicture().toImage(), frames.at(framesDrawn.at(i)).toImage());
        }
    }

    // Each of the four two-frame sets has 48-pixel frames that differ, so the blinking is visible.
    // The clock has four 32-pixel frames, each pair distinct, with a transparent corner.
    void pictures() {
        for (const auto& frames : {ErrorFrames(), WarningFrames(), InformationFrames(), QuestionFrames()}) {
            QCOMPARE(frames.size(), 2);
            for (const QPixmap& frame : frames)
                QCOMPARE(frame.size(), QSize(48, 48));
            QVERIFY(frames.at(0).toImage() != frames.at(1).toImage());
        }
        const QList<QPixmap> clock = ClockFrames();
        QCOMPARE(clock.size(), 4);
        for (qsizetype i = 0; i < clock.size(); ++i) {
            QCOMPARE(clock.at(i).size(), QSize(32, 32));
            QCOMPARE(clock.at(i).toImage().pixelColor(0, 0).alpha(), 0); // transparent corners
            for (qsizetype j = i + 1; j < clock.size(); ++j)
                QVERIFY(clock.at(i).toImage() != clock.at(j).toImage());
        }
    }

    // Key (plain unless a modifier is named) -> modal result; 0 leaves the window open.
    void keys_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("modalResult");
        const int none = Qt::NoModifier;
        QTest::newRow("T answers TAK") << 0x0303 << int(Qt::Key_T) << none << 6;
        QTest::newRow("N answers Nie") << 0x0303 << int(Qt::Key_N) << none << 7;
        QTest::newRow("O without OK does nothing") << 0x0303 << int(Qt::Key_O) << none << 0;
        QTest::newRow("A without Anuluj does nothing") << 0x0303 << int(Qt::Key_A) << none << 0;
        QTest::newRow("Esc in a TAK/Nie box does nothing") << 0x0303 << int(Qt::Key_Escape) << none << 0;
        QTest::newRow("Esc in a TAK-only box does nothing") << 0x0100 << int(Qt::Key_Escape) << none << 0;
        QTest::newRow("Shift+T is not the key T") << 0x0303 << int(Qt::Key_T) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl+N is not the key N") << 0x0303 << int(Qt::Key_N) << int(Qt::ControlModifier) << 0;
        QTest::newRow("O answers OK") << 0x0F00 << int(Qt::Key_O) << none << 1;
        QTest::newRow("A answers Anuluj") << 0x0F00 << int(Qt::Key_A) << none << 2;
        QTest::newRow("Esc in an OK box answers cancel") << 0x0400 << int(Qt::Key_Escape) << none << 2;
        QTest::newRow("Esc in an Anuluj box answers cancel") << 0x0B00 << int(Qt::Key_Escape) << none << 2;
        QTest::newRow("T in an OK box does nothing") << 0x0400 << int(Qt::Key_T) << none << 0;
        QTest::newRow("S without Stop does nothing") << 0x0400 << int(Qt::Key_S) << none << 0;
    }

    void keys() {
        QFETCH(int, flags);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, modalResult);
        auto box = MakeBox(QStringLiteral("x"), static_cast<std::uint16_t>(flags));
        box->show();
        // The window must be exposed before the key click, or the event may not reach it.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QTest::keyClick(box.get(), static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
        QCOMPARE(box->ModalResult(), modalResult);
        // Any nonzero result hides the window; with 0 it stays shown.
        QCOMPARE(box->isVisible(), modalResult == 0);
        // at() throws for a result missing from this map, so every row's modalResult must be one
        // of these five.
        const std::map<int, std::uint16_t> codes{
            {0, MsgResultNone}, {1, MsgResultOk}, {2, MsgResultCancel}, {6, MsgResultYes}, {7, MsgResultNo}};
        QCOMPARE(MsgResultFromModalResult(box->ModalResult()), codes.at(modalResult));
    }

    // Buttons pressed by the mouse answer with their modal result.
    void buttons_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("modalResult");
        QTest::newRow("TAK") << 0 << 6;
        QTest::newRow("Nie") << 1 << 7;
        QTest::newRow("OK") << 2 << 1;
        QTest::newRow("Anuluj") << 3 << 2;
    }

    void buttons() {
        QFETCH(int, index);
        QFETCH(int, modalResult);
        auto box = MakeBox(QStringLiteral("x"), 0x0F03);
        box->show();
        // Same fixed order as the data rows' index column.
        QPushButton* const all[] = {box->F_Tak, box->F_Nie, box->F_Ok, box->F_Anuluj};
        QTest::mouseClick(all[index], Qt::LeftButton);
        QCOMPARE(box->ModalResult(), modalResult);
        QVERIFY(!box->isVisible());
    }

    // The close rule for every other way of closing (the close button, Alt+F4).
    void closeRule_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("closes");
        QTest::newRow("TAK and Nie") << 0x0303 << false;
        QTest::newRow("Nie only") << 0x0200 << false;
        QTest::newRow("OK") << 0x0400 << true;
        QTest::newRow("Anuluj") << 0x0800 << true;
        QTest::newRow("TAK and Anuluj") << 0x0900 << true;
    }

    // close() is refused, and the window kept open with result 0, unless OK or Anuluj is shown;
    // then it answers ModalResultCancel. TAK with Anuluj closes, while Nie alone does not.
    void closeRule() {
        QFETCH(int, flags);
        QFETCH(bool, closes);
        auto box = MakeBox(QStringLiteral("x"), static_cast<std::uint16_t>(flags));
        box->show();
        QCOMPARE(box->close(), closes);
        QCOMPARE(box->isVisible(), !closes);
        QCOMPARE(box->ModalResult(), closes ? TF_TmsMsgBox::ModalResultCancel : 0);
    }

    // Stop stays hidden in an ordinary box but keeps fixed geometry. It is pressed directly: the
    // press is recorded and the button disabled.
    void stopButton() {
        auto box = MakeBox(QStringLiteral("x"), 0x0400);
        box->show();
        QVERIFY(box->F_Stop->isHidden());
        QCOMPARE(box->F_Stop->geometry(), QRect(4, 64, 61, 21));
        box->F_StopClick();
        QVERIFY(box->StopPressed());
        QVERIFY(!box->F_Stop->isEnabled());
    }

    // PrepareAsWaitBox must come before show. The injected measure records which font is used and
    // returns a 200×19 line, so the width is 200 + 80 + 8 = 288. Stop sits at 48, below the
    // 12-pixel margin and the 32-pixel clock, and its bottom is 48 + 21 = 69.
    void waitBoxLayout() {
        auto box = MakeBox(QStringLiteral("Trwa liczenie"), MsgKindWait);
        QFont measured;
        box->SetLineMeasure([&measured](const QFont& font, const QString&) {
            measured = font;
            return QSize(200, 19);
        });
        box->PrepareAsWaitBox();
        box->show();
        QCOMPARE(measured.pixelSize(), 16); // 12 points
        QCOMPARE(box->Image1->size(), QSize(32, 32));
        QCOMPARE(box->F_Stop->y(), 12 + 32 + 4);
        // Text 19 + 8 = 27, raised to the picture's 32; 32 + 10 = 42 is below the Stop
        // button's bottom edge 69; client height 69 + 4.
        QCOMPARE(box->size(), QSize(200 + 80 + 8, 73));
        QCOMPARE(box->AdvPanel1->StatusBarHeight(), 0);
        QCOMPARE(box->windowTitle(), QStringLiteral(" Czekaj ..."));
        QCOMPARE(box->cursor().shape(), Qt::WaitCursor);
        // The wait box has no close button, system menu or minimise button, yet stays on top. Both
        // close() and Esc leave it open, and it plays no sound.
        QVERIFY(!(box->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(box->windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(!(box->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!box->close());
        QTest::keyClick(box.get(), Qt::Key_Escape);
        QVERIFY(box->isVisible());
        QVERIFY(playedSounds.empty());
    }

    // Minimising the message window minimises the program; restoring brings it back, and the
    // window still waits for its answer.
    void minimiseMinimisesTheProgram() {
        // A shown main window is present, so minimising the box has a window to act on.
        QMainWindow main;
        main.show();
        auto box = MakeBox(QStringLiteral("x"), 0x0303);
        box->show();
        box->setWindowState(Qt::WindowMinimized);
        QVERIFY(main.windowState() & Qt::WindowMinimized);
        QVERIFY(box->isVisible());
        box->setWindowState(Qt::WindowNoState);
        QVERIFY(!(main.windowState() & Qt::WindowMinimized));
        // Minimising and restoring give no answer; the box still takes N as Nie.
        QCOMPARE(box->ModalResult(), 0);
        QTest::keyClick(box.get(), Qt::Key_N);
        QCOMPARE(box->ModalResult(), TF_TmsMsgBox::ModalResultNo);
    }
};

// QTEST_MAIN builds the application and runs the private slots in order, calling init before each
// one.
QTEST_MAIN(MsgBoxWindowTest)
#include "MsgBoxWindowTest.moc"
