// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace ui {

class TmsPanel;

// The program's own message window: caption, animated picture and sound by the kind of message,
// the text cut into lines at each CR, a size that fits the text, and the shown answer buttons
// centred in equal slots along the bottom. Letter keys press the buttons; without OK or Anuluj
// it closes only through an answer. Without buttons it serves as the wait box.
class TF_TmsMsgBox : public QDialog {
    Q_OBJECT
public:
    // Modal results of the answer buttons (read by the caller after the modal loop).
    static constexpr int ModalResultOk = 1;
    static constexpr int ModalResultCancel = 2;
    static constexpr int ModalResultYes = 6;
    static constexpr int ModalResultNo = 7;

    // Creates the window with every button hidden, the caption "Komunikat" and the picture
    // timer running. A null owner stands for the application: the window then centres over
    // the main window.
    explicit TF_TmsMsgBox(QWidget* owner = nullptr);

    // The fields the caller sets before showing.
    void SetMessageText(const QString& text) { messageText_ = text; }
    void SetMessageFlags(std::uint16_t flags) { messageFlags_ = flags; }
    void SetAnswerButtons(bool showYes, bool showNo, bool showOk, bool showCancel, std::uint8_t buttonCount);
    // The wait-box settings: 12-point measuring font, 32 x 32 picture, stay on top, no
    // caption-bar icons, hourglass cursor, the Stop button under the picture.
    void PrepareAsWaitBox();

    QString MessageText() const { return messageText_; }
    std::uint16_t MessageFlags() const { return messageFlags_; }
    std::uint16_t MessageKind() const { return messageKind_; }
    std::uint8_t FrameCount() const { return frameCount_; }
    bool StopPressed() const { return stopPressed_; }
    // The modal result: 0 while unanswered, else ok 1, cancel 2, yes 6, no 7.
    int ModalResult() const { return result(); }
    // The lines that the panel shows (one empty line for an empty message).
    const QStringList& PanelLines() const { return panelLines_; }
    // The frame now shown by Image1 (null for the kinds without a picture).
    QPixmap CurrentPicture() const;

    // Measures one text line in the measuring label's font; by default the font's metrics
    // (width of the widest LF-separated piece, one line height per piece).
    using LineMeasure = std::function<QSize(const QFont& font, const QString& line)>;
    void SetLineMeasure(LineMeasure measure) { measure_ = std::move(measure); }

    // Sets the modal result as a button press does; the window closes when the close rule
    // allows it, else the result returns to 0.
    void SetModalResult(int modalResult);

    // Components.
    TmsPanel* AdvPanel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr; // measures text lines; never shown
    QFrame* Bevel1 = nullptr;
    QPushButton* F_Tak = nullptr;
    QPushButton* F_Nie = nullptr;
    QPushButton* F_Ok = nullptr; // F_OK is taken by a POSIX macro (<unistd.h>)
    QPushButton* F_Anuluj = nullptr;
    QPushButton* F_Stop = nullptr;
    QTimer* Timer1 = nullptr;

    // Left indent and top indent of the panel's text.
    static constexpr int Indent = 80;
    static constexpr int TopIndent = 10;
    // Height of the panel's status bar that carries the buttons.
    static constexpr int StatusBarHeight = 46;

public slots:
    void Timer1Timer();
    void ActionESCExecute();
    void Action_TExecute();
    void Action_NExecute();
    void Action_OExecute();
    void Action_AExecute();
    void Action_SExecute();
    void F_StopClick();

public:
    // The close rule: whether a request to close may close the window now.
    void FormCloseQuery(bool& canClose) const;

    void setVisible(bool visible) override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    // The steps of FormShow: the caption and picture of the message kind; the text cut into
    // lines (returns its size); the buttons placed below it, or the box without buttons
    // (each returns the client size); the box centred over the main window.
    void ShowKind();
    QSize SetPanelText();
    QSize PlaceButtons(QSize text);
    QSize PlaceWithoutButtons(QSize text);
    void CentreOverMainWindow(QSize client);
    void FormActivate();
    // Minimising the message window minimises the whole program; restoring it restores the
    // windows it minimised.
    void MinimizeApplication();
    void RestoreApplication();
    QSize MeasureLine(const QString& line) const;
    const QList<QPixmap>* FramesOfKind() const;
    void DrawFrame(std::uint8_t index);
    static void Press(QPushButton* button);

    std::uint16_t messageKind_ = 0;
    std::uint8_t frameIndex_ = 0;
    std::uint8_t frameCount_ = 0;
    std::uint16_t messageFlags_ = 0;
    QString messageText_;
    bool showYes_ = false;
    bool showNo_ = false;
    bool showOk_ = false;
    bool showCancel_ = false;
    std::uint8_t buttonCount_ = 0;
    bool stopPressed_ = false;

    bool shown_ = false;
    bool programEnding_ = false; // the program is ending: every close is allowed
    QStringList panelLines_;
    QLabel* panelText_ = nullptr;
    LineMeasure measure_;
    QList<QPixmap> imgLstBlad_, imgLstUwaga_, imgLstInfo_, imgLstPytanie_, imgLstCzas_;
    QList<QPointer<QWidget>> minimisedWindows_;
};

} // namespace ui
