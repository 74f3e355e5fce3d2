// SPDX-License-Identifier: MIT
#include "common/ui/TmsMsgBox.h"

#include "common/ui/MsgBoxWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace ui {

namespace {

QPointer<TF_TmsMsgBox> waitBoxForm;
QPointer<QWidget> mainWindow;

// Keeps a yes/no system box open until one of its two buttons is pressed: Esc and the close
// button do nothing there, as in the desktop's own message box.
class AnswerOnlyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The first WaitBoxTextMax characters of text (never cut inside a surrogate pair).
QString CutToWaitBoxMax(QString text) {
    if (text.size() > WaitBoxTextMax) {
        qsizetype cut = WaitBoxTextMax;
        if (text.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
        text.truncate(cut);
    }
    return text;
}

// A wait box text: every CR an LF, one leading LF dropped, cut to WaitBoxTextMax characters.
QString WaitBoxText(QString text) {
    text.replace(u'\r', u'\n');
    if (text.startsWith(u'\n')) {
        text.remove(0, 1);
    }
    return CutToWaitBoxMax(std::move(text));
}

} // namespace

void SetMainWindow(QWidget* window) {
    mainWindow = window;
}

QWidget* MainWindow() {
    if (mainWindow) {
        return mainWindow;
    }
    // Without a registered one: a shown top-level window of the program's own, not a dialog
    // (message boxes, wait boxes and file dialogs are dialogs) and not a pop-up.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) != nullptr) {
            return window;
        }
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window &&
            qobject_cast<QDialog*>(window) == nullptr) {
            return window;
        }
    }
    return nullptr;
}

TF_TmsMsgBox* WaitBoxForm() {
    return waitBoxForm;
}

std::uint16_t MsgResultFromModalResult(int modalResult) {
    switch (modalResult) {
    case TF_TmsMsgBox::ModalResultOk:
        return MsgResultOk;
    case TF_TmsMsgBox::ModalResultCancel:
        return MsgResultCancel;
    case TF_TmsMsgBox::ModalResultYes:
        return MsgResultYes;
    case TF_TmsMsgBox::ModalResultNo:
        return MsgResultNo;
    default:
        return MsgResultNone;
    }
}

std::uint16_t ShowMessageBox(const QString& text, std::uint16_t flags) {
    // The window that has the focus owns the box; a wait box never does.
    QWidget* owner = QApplication::activeWindow();
    if (owner != nullptr && owner == WaitBoxForm()) {
        owner = nullptr;
    }
    if (owner == nullptr) {
        owner = MainWindow();
    }
    return ShowMessageBoxFor(owner, text, flags);
}

std::uint16_t ShowMessageBoxFor(QWidget* owner, const QString& text, std::uint16_t flags) {
    const bool showYes = (flags & MsgButtonYes) != 0;
    const bool showNo = (flags & MsgButtonNo) != 0;
    const bool showOk = (flags & MsgButtonOk) != 0;
    const bool showCancel = (flags & MsgButtonCancel) != 0;
    const auto buttonCount =
        static_cast<std::uint8_t>(int{showYes} + int{showNo} + int{showOk} + int{showCancel});

    if (MainWindow() == nullptr) {
        return SystemMessageBox(text, flags, showYes, showNo, showOk, showCancel);
    }

    if (buttonCount == 0) {
        ShowWaitBox(WaitBoxText(text));
        return MsgResultNone;
    }

    QWidget* parent = owner != nullptr && owner->isActiveWindow() ? owner : nullptr;
    auto* box = new TF_TmsMsgBox(parent);
    const QPointer<TF_TmsMsgBox> alive(box);
    box->SetMessageText(text);
    box->SetMessageFlags(flags);
    box->SetAnswerButtons(showYes, showNo, showOk, showCancel, buttonCount);
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    if (alive.isNull()) {
        return MsgResultCancel; // the owner went away, and the box with it, while it was open
    }
    // A modal loop that ended without the window closing was ended by the program's end:
    // that answers cancel.
    const std::uint16_t result =
        box->isVisible() ? MsgResultCancel : MsgResultFromModalResult(box->ModalResult());
    delete box;
    return result;
}

std::uint16_t SystemMessageBox(const QString& text, std::uint16_t flags, bool yes, bool no, bool ok,
                               bool cancel) {
    QString caption;
    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (flags & 7) {
    case MsgKindError:
        caption = QStringLiteral(" Błąd ! ");
        icon = QMessageBox::Critical;
        break;
    case MsgKindInformation:
        caption = QStringLiteral(" Informacja ");
        icon = QMessageBox::Information;
        break;
    case MsgKindQuestion:
        caption = QStringLiteral(" Potwierdź ");
        icon = QMessageBox::Question;
        break;
    default:
        caption = QStringLiteral(" Uwaga ! ");
        icon = QMessageBox::Warning;
        break;
    }

    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (yes && no && cancel) {
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    } else if (yes && no) {
        buttons = QMessageBox::Yes | QMessageBox::No;
    } else if (ok && cancel) {
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
    }

    QMessageBox box(icon, caption, text, buttons);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Yes, QStringLiteral("&Tak")},
        {QMessageBox::No, QStringLiteral("&Nie")},
        {QMessageBox::Ok, QStringLiteral("OK")},
        {QMessageBox::Cancel, QStringLiteral("Anuluj")}};
    for (const auto& [which, label] : captions) {
        if (QAbstractButton* button = box.button(which)) {
            button->setText(label);
        }
    }
    AnswerOnlyFilter filter;
    if (buttons == (QMessageBox::Yes | QMessageBox::No)) {
        box.installEventFilter(&filter);
    }

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    const auto answer = clicked != nullptr ? box.standardButton(clicked) : QMessageBox::NoButton;
    switch (answer) {
    case QMessageBox::Ok:
        return MsgResultOk;
    case QMessageBox::Yes:
        return MsgResultYes;
    case QMessageBox::No:
        return MsgResultNo;
    default:
        return MsgResultCancel;
    }
}

void ShowWaitBox(const QString& text) {
    delete waitBoxForm.data();
    auto* box = new TF_TmsMsgBox(nullptr);
    waitBoxForm = box;
    // The application owns the box: it goes when the program ends.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, box, &QObject::deleteLater);
    box->PrepareAsWaitBox();
    box->SetMessageFlags(MsgKindWait);
    box->SetAnswerButtons(false, false, false, false, 0);
    box->SetMessageText(CutToWaitBoxMax(text));
    box->show();
    QCoreApplication::processEvents();
}

} // namespace ui
