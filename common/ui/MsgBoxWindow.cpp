// SPDX-License-Identifier: MIT
#include "common/ui/MsgBoxWindow.h"

#include "common/core/MsgFlags.h"
#include "common/ui/MsgBoxPictures.h"
#include "common/ui/SystemSound.h"
#include "common/ui/Tms.h"
#include "common/ui/TmsMsgBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

const QColor DarkBlue(0x08, 0x37, 0x72);
// This is the line break of a message text; SetPanelText cuts the text at each one.
const QChar Cr(u'\r');

constexpr int ButtonWidth = 86;
constexpr int ButtonHeight = 24;
constexpr int PictureSize = 48;
constexpr int WaitPictureSize = 32;

QFont ArialPixels(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

// Nearest whole number, a tie going to the even one.
int RoundHalfEven(double value) {
    // 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3; PlaceButtons rounds the slot width with it.
    const double lower = std::floor(value);
    const double diff = value - lower;
    auto result = static_cast<int>(lower);
    if (diff > 0.5 || (diff == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return result;
}

// Buttons start hidden and 86 by 24; PlaceButtons shows the wanted ones and centres them by this
// width.
QPushButton* AnswerButton(QWidget* parent, const QString& caption, const QPixmap& picture) {
    auto* button = new QPushButton(caption, parent);
    button->setFont(ArialPixels(12));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, DarkBlue);
    button->setPalette(palette);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->resize(ButtonWidth, ButtonHeight);
    button->hide();
    return button;
}

} // namespace

TF_TmsMsgBox::TF_TmsMsgBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint) {
    setFont(ArialPixels(12));
    // This first size is replaced by FormShow, which fixes the size from the text and the buttons.
    resize(525, 146);

    AdvPanel1 = new TmsPanel(this);
    AdvPanel1->setGeometry(0, 0, 525, 146);
    AdvPanel1->SetStatusBarHeight(StatusBarHeight);
    AdvPanel1->setFont(ArialPixels(13));

    Image1 = new QLabel(AdvPanel1);
    Image1->setGeometry(16, 12, PictureSize, PictureSize);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setAttribute(Qt::WA_TranslucentBackground);

    panelText_ = new QLabel(AdvPanel1);
    panelText_->setTextFormat(Qt::PlainText);
    panelText_->setWordWrap(false);
    panelText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panelText_->move(Indent, TopIndent);

    Label1 = new QLabel(AdvPanel1);
    Label1->setTextFormat(Qt::PlainText);
    Label1->move(80, 28);
    Label1->hide();

    Bevel1 = new QFrame(AdvPanel1);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setFixedHeight(4);

    imgLstBlad_ = ErrorFrames();
    imgLstUwaga_ = WarningFrames();
    imgLstInfo_ = InformationFrames();
    imgLstPytanie_ = QuestionFrames();
    imgLstCzas_ = ClockFrames();

    // The letters after & are the ones keyPressEvent also takes on their own: T, N, O, A and S.
    F_Tak = AnswerButton(AdvPanel1, QStringLiteral("&TAK"), TickPicture());
    F_Nie = AnswerButton(AdvPanel1, QStringLiteral("&Nie"), NoEntryPicture());
    F_Ok = AnswerButton(AdvPanel1, QStringLiteral("&OK"), TickPicture());
    F_Anuluj = AnswerButton(AdvPanel1, QStringLiteral("&Anuluj"), CrossPicture());
    F_Stop = AnswerButton(AdvPanel1, QStringLiteral("&Stop"), CrossPicture());
    F_Stop->setFont(ArialPixels(11));
    // PrepareAsWaitBox later moves it below the clock picture; its height stays 21.
    F_Stop->setGeometry(4, 64, 61, 21);
    setTabOrder(F_Tak, F_Nie);
    setTabOrder(F_Nie, F_Ok);
    setTabOrder(F_Ok, F_Anuluj);
    setTabOrder(F_Anuluj, F_Stop);

    connect(F_Tak, &QPushButton::clicked, this, [this] { SetModalResult(ModalResultYes); });
    connect(F_Nie, &QPushButton::clicked, this, [this] { SetModalResult(ModalResultNo); });
    connect(F_Ok, &QPushButton::clicked, this, [this] { SetModalResult(ModalResultOk); });
    connect(F_Anuluj, &QPushButton::clicked, this, [this] { SetModalResult(ModalResultCancel); });
    connect(F_Stop, &QPushButton::clicked, this, &TF_TmsMsgBox::F_StopClick);

    Timer1 = new QTimer(this);
    // Every 750 ms the timer shows the next frame of the picture. It runs from construction on and
    // shows nothing until a kind with frames is set.
    Timer1->setInterval(750);
    connect(Timer1, &QTimer::timeout, this, &TF_TmsMsgBox::Timer1Timer);

    // FormCreate runs before the timer starts, so the frame counters are zero at the first tick.
    FormCreate();
    Timer1->start();

    // The program's end closes every message window, also one that refuses other closes, and
    // a message window never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    qApp->installEventFilter(this);
}

void TF_TmsMsgBox::FormCreate() {
    // This puts the box back in its empty state: no flags, text, answer buttons or picture kind,
    // and the Stop button hidden and not pressed. shown_ is not reset here, so FormShow's layout
    // runs only before the first show.
    messageFlags_ = 0;
    messageText_.clear();
    setWindowTitle(QStringLiteral("Komunikat"));
    Label1->clear();

    ApplyFormStyle(*this);
    ApplyPanelStyle(*AdvPanel1);
    for (QPushButton* button : {F_Tak, F_Nie, F_Ok, F_Anuluj, F_Stop}) {
        ApplyGlowButtonStyle(*button);
    }
    // The measuring label and the text share the panel's font and colour.
    Label1->setFont(AdvPanel1->font());
    panelText_->setFont(AdvPanel1->font());

    // The separator line above the buttons shows only in the Windows XP panel style.
    Bevel1->setVisible(PanelStyleFor(ProgramStyle) == TAdvPanelStyle::psWindowsXP);
    panelText_->clear();

    showYes_ = showNo_ = showOk_ = showCancel_ = false;
    for (QPushButton* button : {F_Tak, F_Nie, F_Ok, F_Anuluj}) {
        button->hide();
    }
    buttonCount_ = 0;
    frameIndex_ = 0;
    messageKind_ = 0;
    frameCount_ = 0;
    stopPressed_ = false;
    F_Stop->hide();
}

// buttonCount_ is taken as given, not counted from the flags. PlaceButtons divides the width by
// it, and a count of 0 lays the box out without buttons and makes FormCloseQuery refuse every
// close.
void TF_TmsMsgBox::SetAnswerButtons(bool showYes, bool showNo, bool showOk, bool showCancel,
                                    std::uint8_t buttonCount) {
    showYes_ = showYes;
    showNo_ = showNo;
    showOk_ = showOk;
    showCancel_ = showCancel;
    buttonCount_ = buttonCount;
}

void TF_TmsMsgBox::PrepareAsWaitBox() {
    // This turns the box into a wait box: a 32-pixel picture and no close, minimise or system-menu
    // buttons in the title. It also sets the wait cursor and places Stop 4 pixels under the
    // picture, at 12 + 32 + 4 = 48.
    QFont measuring = Label1->font();
    measuring.setPixelSize(16); // 12 points
    Label1->setFont(measuring);
    Image1->resize(WaitPictureSize, WaitPictureSize);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setCursor(Qt::WaitCursor);
    F_Stop->move(F_Stop->x(), Image1->y() + Image1->height() + 4);
}

QPixmap TF_TmsMsgBox::CurrentPicture() const {
    return Image1->pixmap();
}

// Returns the frame list for the current kind, or null for a kind without pictures.
const QList<QPixmap>* TF_TmsMsgBox::FramesOfKind() const {
    switch (messageKind_) {
    case MsgKindWarning:
        return &imgLstUwaga_;
    case MsgKindError:
        return &imgLstBlad_;
    case MsgKindInformation:
        return &imgLstInfo_;
    case MsgKindQuestion:
        return &imgLstPytanie_;
    case MsgKindWait:
        return &imgLstCzas_;
    default:
        return nullptr;
    }
}

void TF_TmsMsgBox::DrawFrame(std::uint8_t index) {
    const QList<QPixmap>* frames = FramesOfKind();
    // An index past the list leaves the previous picture in place.
    if (frames == nullptr || index >= frames->size()) {
        return;
    }
    Image1->setPixmap(frames->at(index));
}

// When measure_ is set it replaces the font metrics. Otherwise "ab\ncd" is as wide as its wider
// piece and two line heights tall.
QSize TF_TmsMsgBox::MeasureLine(const QString& line) const {
    if (measure_) {
        return measure_(Label1->font(), line);
    }
    // A line of a wait box may hold LFs; the label measures each piece as a line of its own.
    const QFontMetrics metrics(Label1->font());
    const QStringList pieces = line.split(u'\n');
    int width = 0;
    for (const QString& piece : pieces) {
        width = std::max(width, metrics.horizontalAdvance(piece));
    }
    return {width, metrics.height() * static_cast<int>(pieces.size())};
}

void TF_TmsMsgBox::FormShow() {
    // The lowest three bits of the flags choose the kind.
    messageKind_ = messageFlags_ & 7;
    // ShowKind comes first: SetPanelText makes the text at least as tall as the picture, and the
    // layout without buttons uses the Stop position set by PrepareAsWaitBox.
    ShowKind();
    const QSize text = SetPanelText();
    const QSize client = buttonCount_ > 0 ? PlaceButtons(text) : PlaceWithoutButtons(text);
    setFixedSize(client);
    AdvPanel1->setGeometry(0, 0, client.width(), client.height());

    static const char* const Sounds[] = {"dialog-warning", "dialog-error", "dialog-information",
                                         "dialog-question"};
    // The sound table has four entries, so any kind past MsgKindQuestion plays none.
    if (messageKind_ <= MsgKindQuestion) {
        PlaySystemSound(Sounds[messageKind_]);
    }
    CentreOverMainWindow(client);
    raise();
}

void TF_TmsMsgBox::ShowKind() {
    static const QString Captions[] = {QStringLiteral(" Uwaga ! "), QStringLiteral(" Błąd ! "),
                                       QStringLiteral(" Informacja "), QStringLiteral(" Potwierdź "),
                                       QStringLiteral(" Czekaj ...")};
    // Caption and frame list come from the same kind; any other kind shows no picture and keeps
    // the title.
    if (messageKind_ <= MsgKindWait) {
        setWindowTitle(Captions[messageKind_]);
        frameCount_ = static_cast<std::uint8_t>(FramesOfKind()->size());
        DrawFrame(frameIndex_);
    } else {
        Image1->clear();
    }
}

// This consumes messageText_, which is empty afterwards. The do-while turns an empty text into one
// empty line. "A\rB" gives the lines "A" and "B", and a closing CR adds no empty last line.
QSize TF_TmsMsgBox::SetPanelText() {
    // Cut the text at each CR and measure the lines with the label's font.
    int textWidth = 0;
    int textHeight = 0;
    panelLines_.clear();
    do {
        QString line;
        const auto cr = messageText_.indexOf(Cr);
        if (cr >= 0) {
            line = messageText_.left(cr);
            messageText_.remove(0, cr + 1);
        } else {
            line = messageText_;
            messageText_.clear();
        }
        panelLines_.append(line);
        const QSize size = MeasureLine(line);
        textWidth = std::max(textWidth, size.width());
        textHeight += size.height();
    } while (!messageText_.isEmpty());
    panelText_->setText(panelLines_.join(u'\n'));
    panelText_->adjustSize();

    // The text gets 8 pixels of room below it, and the height is at least the picture's: 48, or 32
    // in a wait box.
    textHeight += 8;
    return {textWidth, std::max(textHeight, Image1->height())};
}

QSize TF_TmsMsgBox::PlaceButtons(QSize text) {
    // The height adds the text, the top indent, the status bar and 8. The width is the text plus
    // the indent and 8, or 102 pixels per button when that is wider, plus 8 more.
    const int clientHeight = text.height() + TopIndent + StatusBarHeight + 8;
    const int clientWidth = std::max(Indent + text.width() + 8, buttonCount_ * (ButtonWidth + 16)) + 8;
    const int top = clientHeight - 34;
    for (QPushButton* button : {F_Tak, F_Nie, F_Ok, F_Anuluj}) {
        button->move(button->x(), top);
    }
    Bevel1->setGeometry(4, top - 8, clientWidth - 8, Bevel1->height());
    // Visibility is set before the centring loop, which skips the hidden buttons.
    F_Tak->setVisible(showYes_);
    F_Nie->setVisible(showNo_);
    F_Ok->setVisible(showOk_);
    F_Anuluj->setVisible(showCancel_);
    // The shown buttons share the width in equal slots, each centred in its slot.
    const int slot = RoundHalfEven(static_cast<double>(clientWidth) / buttonCount_);
    int position = 0;
    for (QPushButton* button : {F_Tak, F_Nie, F_Ok, F_Anuluj}) {
        if (button->isHidden()) {
            continue;
        }
        button->move(position + slot / 2 - button->width() / 2, top);
        position += slot;
    }
    // Enter answers Yes when Yes is shown, else OK.
    if (showYes_) {
        F_Tak->setDefault(true);
    } else if (showOk_) {
        F_Ok->setDefault(true);
    }
    return {clientWidth, clientHeight};
}

QSize TF_TmsMsgBox::PlaceWithoutButtons(QSize text) {
    // Without buttons the status bar goes, and the box is tall enough for the text or the Stop
    // button, whichever reaches lower.
    AdvPanel1->SetStatusBarHeight(0);
    const int height =
        std::max(text.height() + TopIndent + AdvPanel1->StatusBarHeight(), F_Stop->y() + F_Stop->height());
    return {text.width() + Indent + 8, height + 4};
}

void TF_TmsMsgBox::CentreOverMainWindow(QSize client) {
    // A box that belongs to the application stands over the main window.
    if (parentWidget() == nullptr && !testAttribute(Qt::WA_Moved)) {
        // Only a box with no owner that has not been placed explicitly (WA_Moved unset) is moved
        // over the visible main window.
        if (QWidget* main = MainWindow(); main != nullptr && main != this && main->isVisible()) {
            const QRect frame = main->frameGeometry();
            move(frame.center() - QPoint(client.width() / 2, client.height() / 2));
        }
    }
}

void TF_TmsMsgBox::setVisible(bool visible) {
    // The layout runs only once, just before the first show, so the text and flags must be set
    // before then.
    if (visible && !shown_ && !isVisible()) {
        shown_ = true;
        FormShow();
    }
    QDialog::setVisible(visible);
}

void TF_TmsMsgBox::Timer1Timer() {
    if (messageKind_ <= MsgKindWait && frameCount_ > 0) {
        DrawFrame(frameIndex_);
        Image1->repaint();
    }
    const int next = frameIndex_ + 1;
    // Two frames give 0, 1, 0 and so on. With no frames, frameCount_ - 1 is -1 as an int, so the
    // index stays 0.
    frameIndex_ = next > frameCount_ - 1 ? 0 : static_cast<std::uint8_t>(next);
}

void TF_TmsMsgBox::FormCloseQuery(bool& canClose) const {
    // A box without buttons never closes this way. With buttons it closes when Cancel or OK is
    // shown, or when the answer is Yes or No. A Yes/No box thus refuses Esc and the close button,
    // whose answer is Cancel.
    canClose = buttonCount_ > 0 && (!F_Anuluj->isHidden() || !F_Ok->isHidden() ||
                                    result() == ModalResultYes || result() == ModalResultNo);
}

void TF_TmsMsgBox::SetModalResult(int modalResult) {
    // The result is set before the query because FormCloseQuery reads it; a refused answer is
    // cleared back to 0.
    setResult(modalResult);
    bool canClose = false;
    FormCloseQuery(canClose);
    if (canClose) {
        done(modalResult);
    } else {
        setResult(0);
    }
}

void TF_TmsMsgBox::closeEvent(QCloseEvent* event) {
    // During the program's end the box closes whatever FormCloseQuery says, and answers Cancel.
    if (programEnding_) {
        event->accept();
        done(ModalResultCancel);
        return;
    }
    // Closing by other means than a button (Esc, the close button, Alt+F4) answers cancel.
    const int previous = result();
    setResult(ModalResultCancel);
    bool canClose = false;
    FormCloseQuery(canClose);
    if (!canClose) {
        // A refused close keeps the result the box had before.
        setResult(previous);
        event->ignore();
        return;
    }
    event->accept();
    done(ModalResultCancel);
}

void TF_TmsMsgBox::reject() {
    // QDialog's cancel is routed through close, so closeEvent and FormCloseQuery decide rather
    // than a plain hide.
    close();
}

void TF_TmsMsgBox::Press(QPushButton* button) {
    if (!button->isHidden()) {
        // click runs the button's clicked connection, so a letter key answers just as a mouse
        // click would.
        button->click();
    }
}

void TF_TmsMsgBox::ActionESCExecute() {
    // This is the same condition that lets FormCloseQuery accept a Cancel answer; close then goes
    // the closeEvent path.
    if (buttonCount_ > 0 && (!F_Anuluj->isHidden() || !F_Ok->isHidden())) {
        close();
    }
}

void TF_TmsMsgBox::Action_TExecute() {
    Press(F_Tak);
}
void TF_TmsMsgBox::Action_NExecute() {
    Press(F_Nie);
}
void TF_TmsMsgBox::Action_OExecute() {
    Press(F_Ok);
}
void TF_TmsMsgBox::Action_AExecute() {
    Press(F_Anuluj);
}
void TF_TmsMsgBox::Action_SExecute() {
    Press(F_Stop);
}

void TF_TmsMsgBox::F_StopClick() {
    // The press is only recorded: the box stays open, and the disabled button cannot be pressed
    // twice. FormCreate clears the flag.
    stopPressed_ = true;
    F_Stop->setEnabled(false);
}

void TF_TmsMsgBox::keyPressEvent(QKeyEvent* event) {
    // The key table takes its keys before the buttons: Esc only ever does what
    // ActionESCExecute does, and a letter whose button is hidden does nothing.
    if (event->key() == Qt::Key_Escape) {
        if (event->modifiers() == Qt::NoModifier) {
            ActionESCExecute();
        }
        event->accept();
        return;
    }
    // Only plain letters act here; a letter with a modifier, and any key not handled, goes on to
    // QDialog.
    if (event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_T:
            Action_TExecute();
            return;
        case Qt::Key_N:
            Action_NExecute();
            return;
        case Qt::Key_O:
            Action_OExecute();
            return;
        case Qt::Key_A:
            Action_AExecute();
            return;
        case Qt::Key_S:
            Action_SExecute();
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

bool TF_TmsMsgBox::event(QEvent* event) {
    // Each activation also raises the box over other windows.
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(event);
}

void TF_TmsMsgBox::FormActivate() {
    raise();
}

bool TF_TmsMsgBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::Quit) {
        // The application closes its windows while it handles this event; should a window
        // refuse and the program go on, the next pass of the event loop clears the flag.
        programEnding_ = true;
        QTimer::singleShot(0, this, [this] { programEnding_ = false; });
    }
    // The Quit event is only observed and is passed on unchanged.
    return QDialog::eventFilter(watched, event);
}

void TF_TmsMsgBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // Minimising the box minimises the rest of the application with it, and restoring the box
        // restores those windows.
        if (windowState() & Qt::WindowMinimized) {
            MinimizeApplication();
        } else {
            RestoreApplication();
        }
    }
    QDialog::changeEvent(event);
}

void TF_TmsMsgBox::MinimizeApplication() {
    // Skips this box, hidden or already minimised windows, popups and tooltips. Holding the others
    // in QPointer lets a window deleted in the meantime be skipped on restore.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible() || (window->windowState() & Qt::WindowMinimized)) {
            continue;
        }
        if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) {
            continue;
        }
        minimisedWindows_.append(window);
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
    }
}

void TF_TmsMsgBox::RestoreApplication() {
    // The list is emptied before use, so it only ever holds the windows from the last minimise.
    const QList<QPointer<QWidget>> windows = std::exchange(minimisedWindows_, {});
    for (const QPointer<QWidget>& window : windows) {
        if (window) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        }
    }
}

} // namespace ui
