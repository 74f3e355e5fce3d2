// SPDX-License-Identifier: MIT
// The message box call: result codes, owner, the system box without a main window, wait boxes.
#include "common/ui/TmsMsgBox.h"
#include "common/ui/MsgBoxWindow.h"
#include "common/ui/SystemSound.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace ui;

namespace {

// Sound player that drops every id, so the tests stay silent.
void Silent(const char*) {}

// Runs act on the modal window as soon as it is open (the caller then blocks in its loop).
void WhenModalOpens(std::function<void(QWidget*)> act) {
    // Posted with a zero-delay timer, so it runs only once the caller's call has entered its modal
    // loop. It then polls every 5 ms, because the modal widget may not exist or be shown on the
    // first pass. The timer is stopped before act runs, so act happens once even if it processes
    // events; deleteLater frees the timer afterwards.
    QTimer::singleShot(0, qApp, [act = std::move(act)]() mutable {
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, qApp, [timer, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible())
                return;
            timer->deleteLater();
            timer->stop();
            act(modal);
        });
        timer->start(5);
    });
}

// What the test does to the open message window.
enum class Act { ClickYes, ClickNo, ClickOk, ClickCancel, KeyEscape, KeyT, KeyN, KeyO, KeyA, CloseButton };

// Clicks go to a button, keys to the box, and CloseButton calls close() the way the window's close
// button or Alt+F4 would.
void Do(TF_TmsMsgBox* box, Act act) {
    switch (act) {
    case Act::ClickYes:
        QTest::mouseClick(box->F_Tak, Qt::LeftButton);
        break;
    case Act::ClickNo:
        QTest::mouseClick(box->F_Nie, Qt::LeftButton);
        break;
    case Act::ClickOk:
        QTest::mouseClick(box->F_Ok, Qt::LeftButton);
        break;
    case Act::ClickCancel:
        QTest::mouseClick(box->F_Anuluj, Qt::LeftButton);
        break;
    case Act::KeyEscape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case Act::KeyT:
        QTest::keyClick(box, Qt::Key_T);
        break;
    case Act::KeyN:
        QTest::keyClick(box, Qt::Key_N);
        break;
    case Act::KeyO:
        QTest::keyClick(box, Qt::Key_O);
        break;
    case Act::KeyA:
        QTest::keyClick(box, Qt::Key_A);
        break;
    case Act::CloseButton:
        box->close();
        break;
    }
}

} // namespace

// Lets Act be used as a QTest data column.
Q_DECLARE_METATYPE(Act)

class TmsMsgBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QMainWindow> main_;

    // Registers a fresh shown main window and makes it active, so a box opened by the test has a
    // window to belong to.
    void OpenMainWindow() {
        main_ = std::make_unique<QMainWindow>();
        main_->resize(600, 400);
        main_->show();
        QApplication::setActiveWindow(main_.get());
        SetMainWindow(main_.get());
    }

private slots:
    void initTestCase() { SetSystemSoundPlayer(Silent); }

    void init() { OpenMainWindow(); }

    // The window is unregistered before it is destroyed. Tests that need no main window call this
    // themselves; the framework's later call repeats it without harm.
    void cleanup() {
        SetMainWindow(nullptr);
        main_.reset();
    }

    // TAK and Nie answer with their codes. Esc and the close button answer cancel only in boxes
    // that have OK or Anuluj. In 0x1303 only bit 12 differs from 0x0303, and it is ignored.
    void results_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<Act>("act");
        QTest::addColumn<int>("result");
        QTest::newRow("TAK") << 0x0303 << Act::ClickYes << int(MsgResultYes);
        QTest::newRow("Nie") << 0x0303 << Act::ClickNo << int(MsgResultNo);
        QTest::newRow("key T") << 0x0303 << Act::KeyT << int(MsgResultYes);
        QTest::newRow("key N") << 0x0303 << Act::KeyN << int(MsgResultNo);
        QTest::newRow("OK") << 0x0400 << Act::ClickOk << int(MsgResultOk);
        QTest::newRow("OK box closed by Esc") << 0x0400 << Act::KeyEscape << int(MsgResultCancel);
        QTest::newRow("OK box closed by its close button")
            << 0x0402 << Act::CloseButton << int(MsgResultCancel);
        QTest::newRow("four buttons: OK") << 0x0F03 << Act::KeyO << int(MsgResultOk);
        QTest::newRow("four buttons: Anuluj") << 0x0F03 << Act::ClickCancel << int(MsgResultCancel);
        QTest::newRow("four buttons: key A") << 0x0F03 << Act::KeyA << int(MsgResultCancel);
        QTest::newRow("four buttons: Esc") << 0x0F03 << Act::KeyEscape << int(MsgResultCancel);
        QTest::newRow("four buttons: TAK") << 0x0F03 << Act::ClickYes << int(MsgResultYes);
        QTest::newRow("four buttons: Nie") << 0x0F03 << Act::ClickNo << int(MsgResultNo);
        QTest::newRow("ignored bits: 0x1303 as 0x0303") << 0x1303 << Act::KeyT << int(MsgResultYes);
    }

    void results() {
        QFETCH(int, flags);
        QFETCH(Act, act);
        QFETCH(int, result);
        // QPointer goes null when the box is destroyed, which shows whether the call freed it.
        QPointer<TF_TmsMsgBox> seen;
        WhenModalOpens([&seen, act](QWidget* modal) {
            seen = qobject_cast<TF_TmsMsgBox*>(modal);
            if (seen)
                Do(seen, act);
        });
        // ShowMessageBox blocks in the box's loop until the act answers.
        QCOMPARE(ShowMessageBox(QStringLiteral("Pytanie"), static_cast<std::uint16_t>(flags)), result);
        QVERIFY(seen.isNull()); // freed before the call returned
    }

    // A TAK/Nie box ignores Esc, O and the close button, and answers only through its buttons.
    void yesNoBoxClosesOnlyByAnswer() {
        bool stayedOpen = false;
        WhenModalOpens([&stayedOpen](QWidget* modal) {
            auto* box = qobject_cast<TF_TmsMsgBox*>(modal);
            QVERIFY(box != nullptr);
            Do(box, Act::KeyEscape);
            Do(box, Act::KeyO);
            Do(box, Act::CloseButton);
            // Read after Esc, O and close, and before N answers, so it records whether those three
            // left the box open and unanswered.
            stayedOpen = box->isVisible() && box->ModalResult() == 0;
            Do(box, Act::KeyN);
        });
        QCOMPARE(ShowMessageBox(QStringLiteral("Czy uruchomić analizę ?"), 0x0303), MsgResultNo);
        QVERIFY(stayedOpen);
    }

    // The box belongs to the active window; otherwise to the application, over the main window.
    void owner() {
        // parentSeen starts non-null, so if the act never ran, the null comparison below fails.
        QWidget* parentSeen = main_.get();
        QRect boxGeometry;
        WhenModalOpens([&parentSeen, &boxGeometry](QWidget* modal) {
            parentSeen = modal->parentWidget();
            boxGeometry = modal->geometry();
            Do(qobject_cast<TF_TmsMsgBox*>(modal), Act::ClickOk);
        });
        // The main window and the other window have different centres, so centring on the main
        // window can be told apart from centring on the active one.
        main_->move(200, 150);
        QWidget other;
        other.setGeometry(700, 600, 100, 100);
        other.show();
        QApplication::setActiveWindow(&other);
        QCOMPARE(ShowMessageBoxFor(main_.get(), QStringLiteral("x"), 0x0400), MsgResultOk);
        // The active window is not the main window, so the box gets no parent, yet it is still
        // centred over the main window to within 2 pixels.
        QCOMPARE(parentSeen, nullptr);
        QVERIFY((boxGeometry.center() - main_->geometry().center()).manhattanLength() <= 2);

        QApplication::setActiveWindow(main_.get());
        WhenModalOpens([&parentSeen, &boxGeometry](QWidget* modal) {
            parentSeen = modal->parentWidget();
            boxGeometry = modal->geometry();
            Do(qobject_cast<TF_TmsMsgBox*>(modal), Act::ClickOk);
        });
        QCOMPARE(ShowMessageBox(QStringLiteral("x"), 0x0400), MsgResultOk);
        // With the main window active, the box belongs to it and is centred over it.
        QCOMPARE(parentSeen, main_.get());
        QVERIFY((boxGeometry.center() - main_->geometry().center()).manhattanLength() <= 2);
    }

    // In the wait box CR becomes LF and exactly one leading CR is dropped. Text is cut to 255
    // characters. Everything stays one panel line, since no CR is left.
    void waitBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CR becomes LF")
            << QStringLiteral("Ala\rma\r\rkota") << QStringLiteral("Ala\nma\n\nkota");
        QTest::newRow("one leading CR dropped") << QStringLiteral("\rAla") << QStringLiteral("Ala");
        QTest::newRow("only one leading CR dropped") << QStringLiteral("\r\rAla") << QStringLiteral("\nAla");
        QTest::newRow("cut at 255") << QString(300, u'x') << QString(255, u'x');
        QTest::newRow("empty") << QString() << QString();
    }

    // Without buttons: the wait box, kind 4 whatever the flags say, returning at once.
    void waitBox() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // No button bits turn any request into the non-modal wait box. The flags are rewritten to
        // the wait kind, and the call returns MsgResultNone at once without a loop.
        QCOMPARE(ShowMessageBox(text, MsgKindError), MsgResultNone);
        TF_TmsMsgBox* box = WaitBoxForm();
        QVERIFY(box != nullptr);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->MessageFlags(), MsgKindWait);
        QCOMPARE(box->windowTitle(), QStringLiteral(" Czekaj ..."));
        QCOMPARE(box->PanelLines(), QStringList{shown});
        // The wait box refuses close and stays shown.
        QVERIFY(!box->close());
        QVERIFY(box->isVisible());
    }

    // 0x00F0 has kind bits 0 and no buttons, so it also makes a wait box. The second call destroys
    // the first, and deleting the current one leaves WaitBoxForm null.
    void nextWaitBoxReplacesTheFirst() {
        ShowMessageBox(QStringLiteral("pierwszy"), 0x0000);
        const QPointer<TF_TmsMsgBox> first = WaitBoxForm();
        ShowMessageBox(QStringLiteral("drugi"), 0x00F0);
        QVERIFY(first.isNull());
        QCOMPARE(WaitBoxForm()->PanelLines(), QStringList{QStringLiteral("drugi")});
        delete WaitBoxForm();
        QCOMPARE(WaitBoxForm(), nullptr);
    }

    // Without a registered main window, a shown top-level window that is not a dialog serves.
    void mainWindowFoundWithoutRegistration() {
        // Drops the registration made by init, so MainWindow must search.
        cleanup();
        QCOMPARE(MainWindow(), nullptr);
        QWidget window;
        // A window counts only once shown; a shown dialog never counts.
        QCOMPARE(MainWindow(), nullptr); // not shown yet
        QDialog dialog;
        dialog.show();
        QCOMPARE(MainWindow(), nullptr);
        window.show();
        QCOMPARE(MainWindow(), &window);
    }

    // Without a main window every request is a plain system box that blocks.
    void systemBox_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press"); // a standard button, or 0 for Esc
        QTest::addColumn<int>("result");
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("question yes/no") << 0x0303 << " Potwierdź " << int(QMessageBox::Question) << yesNo
                                         << int(QMessageBox::Yes) << int(MsgResultYes);
        QTest::newRow("yes alone gives OK")
            << 0x0100 << " Uwaga ! " << int(QMessageBox::Warning) << int(QMessageBox::Ok)
            << int(QMessageBox::Ok) << int(MsgResultOk);
        QTest::newRow("yes+no+ok gives yes/no") << 0x0702 << " Informacja " << int(QMessageBox::Information)
                                                << yesNo << int(QMessageBox::No) << int(MsgResultNo);
        QTest::newRow("no buttons gives OK and blocks")
            << 0x0001 << " Błąd ! " << int(QMessageBox::Critical) << int(QMessageBox::Ok)
            << int(QMessageBox::Ok) << int(MsgResultOk);
        QTest::newRow("yes+no+cancel")
            << 0x0B03 << " Potwierdź " << int(QMessageBox::Question) << (yesNo | QMessageBox::Cancel)
            << int(QMessageBox::Cancel) << int(MsgResultCancel);
        QTest::newRow("ok+cancel, Esc")
            << 0x0C00 << " Uwaga ! " << int(QMessageBox::Warning)
            << int(QMessageBox::Ok | QMessageBox::Cancel) << 0 << int(MsgResultCancel);
        QTest::newRow("kind 4 warns") << 0x0404 << " Uwaga ! " << int(QMessageBox::Warning)
                                      << int(QMessageBox::Ok) << int(QMessageBox::Ok) << int(MsgResultOk);
        QTest::newRow("kind 6 warns") << 0x0406 << " Uwaga ! " << int(QMessageBox::Warning)
                                      << int(QMessageBox::Ok) << int(QMessageBox::Ok) << int(MsgResultOk);
    }

    void systemBox() {
        QFETCH(int, flags);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, result);
        cleanup(); // no main window
        QString seenCaption;
        int seenIcon = -1;
        int seenButtons = -1;
        Qt::TextFormat seenFormat = Qt::AutoText;
        // The seen values are captured by reference so the checks after the call can read them;
        // press is captured by value.
        WhenModalOpens([&, press](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            seenCaption = box->windowTitle();
            seenIcon = box->icon();
            seenButtons = box->standardButtons();
            // The text holds tags, so plain text proves they are shown literally.
            seenFormat = box->textFormat();
            if (press == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(static_cast<QMessageBox::StandardButton>(press))->click();
        });
        QCOMPARE(ShowMessageBox(QStringLiteral("<b>Tekst</b>"), static_cast<std::uint16_t>(flags)), result);
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenIcon, icon);
        QCOMPARE(seenButtons, buttons);
        QCOMPARE(seenFormat, Qt::PlainText);
        QCOMPARE(WaitBoxForm(), nullptr);
    }

    // A yes/no system box ignores Esc and its close button, as the desktop's box does.
    void systemYesNoBoxClosesOnlyByAnswer() {
        // A yes/no system box stays open after Esc and close(); only No answers it.
        cleanup();
        bool stayedOpen = false;
        WhenModalOpens([&stayedOpen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();
            stayedOpen = box->isVisible();
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(ShowMessageBox(QStringLiteral("x"), 0x0303), MsgResultNo);
        QVERIFY(stayedOpen);
    }

    // The program ending closes an open box, which answers cancel, and the wait box, although
    // neither closes on request otherwise. Last: the program's end stops every event loop.
    void programEndAnswersCancel() {
        // The wait box must exist before the quit. Without WA_QuitOnClose, closing it does not
        // count toward the application quitting when its last window closes.
        ShowMessageBox(QStringLiteral("Czekaj"), 0x0000);
        const QPointer<TF_TmsMsgBox> waitBox = WaitBoxForm();
        QVERIFY(!waitBox.isNull());
        QVERIFY(!waitBox->testAttribute(Qt::WA_QuitOnClose));
        WhenModalOpens([](QWidget*) {
            // The Quit event is sent while the modal box waits. The call must then return cancel,
            // and the wait box must be gone or hidden.
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        });
        QCOMPARE(ShowMessageBox(QStringLiteral("Czy uruchomić analizę ?"), 0x0303), MsgResultCancel);
        QVERIFY(waitBox.isNull() || !waitBox->isVisible());
    }
};

// Builds the application and runs the slots in order, with init and cleanup around each.
QTEST_MAIN(TmsMsgBoxTest)
#include "TmsMsgBoxTest.moc"
