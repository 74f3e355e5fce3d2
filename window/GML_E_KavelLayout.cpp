// SPDX-License-Identifier: MIT
// The main window's components, their places and sizes in pixels, and the width rules.
#include "window/AlignPanel.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"
#include "window/Pager.h"
#include "window/Text.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <algorithm>

namespace window {

namespace {

// The text colour put into the whole window's palette by CreateComponents, so every label and
// panel caption that sets no colour of its own draws in it.
const QColor PanelText(0x08, 0x37, 0x72);

// The panel is a child of parent, so Qt deletes it with its parent. Its size is only the design
// size; the sizes that alignment or the resize handlers set later replace it.
AlignPanel* NewPanel(QWidget* parent, const QString& name, int width, int height) {
    auto* panel = new AlignPanel(parent);
    panel->setObjectName(name);
    panel->resize(width, height);
    return panel;
}

// The hint serves as both the hover tooltip and the status-bar tip. autoDefault is off so the
// button never becomes a default button that Enter would press.
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text,
                       QStyle::StandardPixmap picture, QRect geometry, const QString& hint) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(QApplication::style()->standardIcon(picture));
    button->setGeometry(geometry);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setAutoDefault(false);
    return button;
}

// The help button's picture: a white question mark on a blue disc, 20 pixels across.
QIcon HelpPicture() {
    constexpr int Size = 20;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and left of the disc's centre (10, 10), so the disc's lighter
    // part sits at its top-left.
    QRadialGradient disc(QPointF(7, 6), 14);
    disc.setColorAt(0.0, QColor(0x6F, 0xA8, 0xF0));
    disc.setColorAt(1.0, QColor(0x1C, 0x55, 0xB8));
    p.setPen(QPen(QColor(0x12, 0x3C, 0x86), 1.0));
    p.setBrush(disc);
    // The 0.5 offset and the size of 19 put the 1-pixel outline on pixel centres, so the stroke
    // stays inside the 20-by-20 pixmap.
    p.drawEllipse(QRectF(0.5, 0.5, Size - 1, Size - 1));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    // addText places the glyph on a baseline at the origin, so its box lies mostly above y = 0.
    // Moving the box's centre to (10, 10) centres the mark. For example, a box centred at (4, -5)
    // is moved by (6, 15).
    mark.translate(Size / 2.0 - box.center().x(), Size / 2.0 - box.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(mark);
    return QIcon(pixmap);
}

// An edit with its caption label to its left, vertically centred on it.
QLineEdit* NewLabelledEdit(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                           QLabel*& label) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    label = new QLabel(caption, parent);
    label->setObjectName(name + QStringLiteral("Label"));
    // The label stands 4 pixels left of the edit; where the edit leaves less room, the gap
    // narrows, so that the whole caption stays inside the panel.
    const int width = label->fontMetrics().horizontalAdvance(caption);
    // Example: FPlik's edit starts at x 160. A caption 150 pixels wide gets left = 160 - 4 - 150 =
    // 6. A caption 170 wide would give -14, which is clamped to 0.
    const int left = std::max(geometry.left() - 4 - width, 0);
    // The label gets the edit's top and height, so AlignVCenter centres its text on the edit's
    // middle.
    label->setGeometry(left, geometry.top(), width, geometry.height());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(edit);
    return edit;
}

QPlainTextEdit* NewMemo(QWidget* parent, const QString& name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    // Lines are not wrapped, and both scroll bars always show, so long report lines scroll
    // sideways.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

// A title bar of an object pane: a panel 33 high with its label at (8, 12).
AlignPanel* NewTitleBar(AlignPanel* pane, const QString& name, const QString& labelName, const QString& text,
                        QLabel*& label) {
    // The bar is as wide as its pane and 33 pixels high. Once aligned to the top, it sits above
    // the pane's grid, which fills the rest.
    AlignPanel* bar = NewPanel(pane, name, pane->width(), 33);
    label = new QLabel(text, bar);
    label->setObjectName(labelName);
    label->move(8, 12);
    label->adjustSize();
    pane->SetAlign(bar, Align::Top);
    return bar;
}

} // namespace

// The font and palette are set on the window, and children that set none inherit them.
// CreateReportBand must run before CreateObjectPanes, because CreateObjectPanes sets hints and
// column titles on Br_Szukaj and Br_CSV, which CreateReportBand creates.
void TF_GML_E_Kavel::CreateComponents() {
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPixelSize(13);
    setFont(windowFont);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, PanelText);
    setPalette(pal);

    // The 21 pixels left free are the status bar's height, the same StatusHeight that
    // PlaceChildren keeps at the bottom.
    AdvPanel1 = NewPanel(this, QStringLiteral("AdvPanel1"), DesignWidth, DesignHeight - 21);
    AdvPanel1->SetPadding(QMargins(0, 0, 0, 8));
    CreateToolRow();
    CreateReportBand();
    CreateObjectPanes();
    CreateStatusBar();
    CreateActions();
}

void TF_GML_E_Kavel::CreateToolRow() {
    // The row is 69 high. The edit and buttons sit at y 8 and are 24 to 26 high. The progress bar
    // is at y 40 and 18 high, so it ends at 58.
    AdvPanel_01 = NewPanel(AdvPanel1, QStringLiteral("AdvPanel_01"), DesignWidth, 69);
    AdvPanel1->SetAlign(AdvPanel_01, Align::Top);
    FPlik = NewLabelledEdit(AdvPanel_01, QStringLiteral("FPlik"), QStringLiteral("Plik raportu błędów GML  "),
                            QRect(160, 8, 557, 24), FPlikLabel);
    // Buttons run left to right: 720..793, 816..937, 944..1017 and 1032..1061. The progress bar,
    // from 4 to 1061, ends at the help button's right edge.
    FOtworz_CSV = NewButton(AdvPanel_01, QStringLiteral("FOtworz_CSV"), QStringLiteral("Plik"),
                            QStyle::SP_DialogOpenButton, QRect(720, 8, 73, 26),
                            QStringLiteral("Wskaż plik raportu CSV do analizy"));
    FAnaliza =
        NewButton(AdvPanel_01, QStringLiteral("FAnaliza"), QStringLiteral("Analiza"), QStyle::SP_MediaPlay,
                  QRect(816, 8, 121, 26), QStringLiteral("Uruchamia analizę dla wybranego pliku CSV"));
    F_Stop = NewButton(AdvPanel_01, QStringLiteral("F_Stop"), QStringLiteral("Stop"), QStyle::SP_MediaStop,
                       QRect(944, 8, 73, 26),
                       QStringLiteral("Dla wybranych zadań, pozwala przerwać wykonywanie zadania"));
    FHelp = NewButton(AdvPanel_01, QStringLiteral("FHelp"), QString(), QStyle::SP_DialogHelpButton,
                      QRect(1032, 8, 29, 26), QStringLiteral("Instrukcja i historia zmian w programie"));
    // The standard help icon given to NewButton is replaced by the drawn one. The icon size
    // matches the 20-pixel pixmap, so it is not scaled.
    FHelp->setIcon(HelpPicture());
    FHelp->setIconSize(QSize(20, 20));
    AdvProgress1 = new QProgressBar(AdvPanel_01);
    AdvProgress1->setObjectName(QStringLiteral("AdvProgress1"));
    AdvProgress1->setGeometry(4, 40, 1057, 18);
    // The bar counts 0 to 100 and starts empty. Its percentage text is hidden.
    AdvProgress1->setRange(0, 100);
    AdvProgress1->setValue(0);
    AdvProgress1->setTextVisible(false);
    // Tab order follows the buttons' left-to-right order.
    QWidget::setTabOrder(FPlik, FOtworz_CSV);
    QWidget::setTabOrder(FOtworz_CSV, FAnaliza);
    QWidget::setTabOrder(FAnaliza, F_Stop);
    QWidget::setTabOrder(F_Stop, FHelp);
    // The window is the context object, so these connections end when the window is destroyed.
    connect(FOtworz_CSV, &QPushButton::clicked, this, [this] { FOtworz_CSVClick(); });
    connect(FAnaliza, &QPushButton::clicked, this, [this] { FAnalizaClick(); });
    connect(F_Stop, &QPushButton::clicked, this, [this] { F_StopClick(); });
    connect(FHelp, &QPushButton::clicked, this, [this] { FHelpClick(); });
}

void TF_GML_E_Kavel::CreateReportBand() {
    AdvPanel_02 = NewPanel(AdvPanel1, QStringLiteral("AdvPanel_02"), DesignWidth, 216);
    AdvPanel1->SetAlign(AdvPanel_02, Align::Top);

    Br_CSV = new GridView(ws_.Br_CSV, QStringLiteral("Br_CSV"), AdvPanel_02);
    // 705 is the design width. With the Br_CSV widths below, FitRemainderColumn gives column 3 a
    // width of 705 - (24 + 76 + 322 + 26) - 24 = 233.
    Br_CSV->resize(705, 216);
    AdvPanel_02->SetAlign(Br_CSV, Align::Left);
    AdvSplitter3 = new Splitter(Qt::Vertical, AdvPanel_02);
    AdvSplitter3->setObjectName(QStringLiteral("AdvSplitter3"));
    AdvPanel_02->SetAlign(AdvSplitter3, Align::Left);
    // Moving the splitter changes the widths of Br_CSV and the pager, so AdvSplitter3Moved refits
    // their remainder columns.
    connect(AdvSplitter3, &Splitter::Moved, this, [this] { AdvSplitter3Moved(); });

    AOP1 = new Pager(AdvPanel_02);
    AOP1->setObjectName(QStringLiteral("AOP1"));
    AOP1->resize(358, 216);
    AdvPanel_02->SetAlign(AOP1, Align::Client);

    AOP1_Info = NewPanel(AOP1, QStringLiteral("AOP1_Info"), 352, 189);
    Memo1 = NewMemo(AOP1_Info, QStringLiteral("Memo1"));
    // Memo1 is read-only with its own background colour. Memo2, the notepad, stays editable.
    Memo1->setReadOnly(true);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xEC));
    Memo1->setPalette(memoPalette);
    AOP1_Info->SetAlign(Memo1, Align::Client);
    AOP1->AddPage(AOP1_Info, QStringLiteral("Informacje"));

    AOP1_Szukaj = NewPanel(AOP1, QStringLiteral("AOP1_Szukaj"), 352, 189);
    AdvPanel3 = NewPanel(AOP1_Szukaj, QStringLiteral("AdvPanel3"), 352, 35);
    AOP1_Szukaj->SetAlign(AdvPanel3, Align::Top);
    // The edit spans 39..317 and the button 320..349 in a panel 352 wide. FitSearchRow later keeps
    // this shape for any panel width.
    FFraza = NewLabelledEdit(AdvPanel3, QStringLiteral("FFraza"), QStringLiteral("Fraza "),
                             QRect(39, 8, 278, 24), FFrazaLabel);
    FSzukaj = NewButton(AdvPanel3, QStringLiteral("FSzukaj"), QString(), QStyle::SP_FileDialogContentsView,
                        QRect(320, 8, 29, 24), QStringLiteral("Uruchamia wyszukiwanie frazy w pliku"));
    connect(FSzukaj, &QPushButton::clicked, this, [this] { FSzukajClick(); });
    // Br_Szukaj is created here, on the search page, and CreateObjectPanes relies on it existing
    // already.
    Br_Szukaj = new GridView(ws_.Br_Szukaj, QStringLiteral("Br_Szukaj"), AOP1_Szukaj);
    AOP1_Szukaj->SetAlign(Br_Szukaj, Align::Client);
    AOP1->AddPage(AOP1_Szukaj, QStringLiteral("Szukaj "));

    AOP1_Notatnik = NewPanel(AOP1, QStringLiteral("AOP1_Notatnik"), 352, 189);
    AdvPanel2 = NewPanel(AOP1_Notatnik, QStringLiteral("AdvPanel2"), 42, 189);
    AOP1_Notatnik->SetAlign(AdvPanel2, Align::Right);
    FZapisz = NewButton(AdvPanel2, QStringLiteral("FZapisz"), QString(), QStyle::SP_DialogSaveButton,
                        QRect(7, 64, 26, 26), QStringLiteral("Zapisz notatnik [Ctrl+S]"));
    connect(FZapisz, &QPushButton::clicked, this, [this] { FZapiszClick(); });
    Memo2 = NewMemo(AOP1_Notatnik, QStringLiteral("Memo2"));
    AOP1_Notatnik->SetAlign(Memo2, Align::Client);
    AOP1->AddPage(AOP1_Notatnik, QStringLiteral("Notatnik"));

    AdvSplitter1 = new Splitter(Qt::Horizontal, AdvPanel1);
    AdvSplitter1->setObjectName(QStringLiteral("AdvSplitter1"));
    AdvPanel1->SetAlign(AdvSplitter1, Align::Top);
}

void TF_GML_E_Kavel::CreateObjectPanes() {
    // 553 is only the design width. FormResize resets it to half the window's width, and
    // AdvPanel_04, aligned as Client, takes what is left.
    AdvPanel_03 = NewPanel(AdvPanel1, QStringLiteral("AdvPanel_03"), 553, 600);
    AdvPanel1->SetAlign(AdvPanel_03, Align::Left);
    AdvPanel_03a = NewTitleBar(AdvPanel_03, QStringLiteral("AdvPanel_03a"), QStringLiteral("Label1"),
                               QStringLiteral("Główny węzeł (obiekt)"), Label1);
    Br_GML = new GridView(ws_.Br_GML, QStringLiteral("Br_GML"), AdvPanel_03);
    Br_GML->Delegate().SetShowHints(true);
    AdvPanel_03->SetAlign(Br_GML, Align::Client);

    AdvSplitter2 = new Splitter(Qt::Vertical, AdvPanel1);
    AdvSplitter2->setObjectName(QStringLiteral("AdvSplitter2"));
    AdvPanel1->SetAlign(AdvSplitter2, Align::Left);

    AdvPanel_04 = NewPanel(AdvPanel1, QStringLiteral("AdvPanel_04"), 510, 600);
    AdvPanel1->SetAlign(AdvPanel_04, Align::Client);
    AdvPanel_04a = NewTitleBar(AdvPanel_04, QStringLiteral("AdvPanel_04a"), QStringLiteral("Label2"),
                               QStringLiteral("Podrzędny węzeł (obiekt)"), Label2);
    Br_Link = new GridView(ws_.Br_Link, QStringLiteral("Br_Link"), AdvPanel_04);
    Br_Link->Delegate().SetShowHints(true);
    AdvPanel_04->SetAlign(Br_Link, Align::Client);
    // Br_Szukaj's hints are turned on here, with the other grids' hints.
    Br_Szukaj->Delegate().SetShowHints(true);

    // Titles and design widths of the columns.
    struct Column {
        GridView* grid;
        int col;
        const char* title;
        int width;
    };
    // Each title goes into grid row 0, which GridModel shows as the header. The grids hold code
    // page 1250 text, so the UTF-8 titles are converted with ToCp1250 before storing.
    const Column columns[] = {
        {Br_CSV, 0, "S", 24},           {Br_CSV, 1, "Linia", 76},
        {Br_CSV, 2, "ID Lokalny", 322}, {Br_CSV, 3, "Opis błędu", 235},
        {Br_CSV, 4, "Spr", 26},         {Br_GML, 0, "S", 24},
        {Br_GML, 1, "Linia", 80},       {Br_GML, 2, "Tag", 50},
        {Br_GML, 3, "Treść", 393},      {Br_Link, 0, "S", 24},
        {Br_Link, 1, "Linia", 80},      {Br_Link, 2, "Tag", 50},
        {Br_Link, 3, "Treść", 342},     {Br_Szukaj, 0, "S", 24},
        {Br_Szukaj, 1, "Linia", 76},    {Br_Szukaj, 2, "Znaleziono", 232},
    };
    for (const Column& c : columns) {
        c.grid->Model().Grid().SetCell(c.col, 0, ToCp1250(QString::fromUtf8(c.title)));
        c.grid->SetColumnWidth(c.col, c.width);
    }
    // Design row counts; every fill sets its own.
    ws_.Br_CSV.SetRowCount(10);
    ws_.Br_GML.SetRowCount(10);
    ws_.Br_Link.SetRowCount(10);
    ws_.Br_Szukaj.SetRowCount(2);

    // The window owns the menu. Its copy item and its two search items are split by the separator
    // N1.
    Menu1 = new QMenu(this);
    Menu1->setObjectName(QStringLiteral("Menu1"));
    M_Kopiuj = Menu1->addAction(QStringLiteral("Kopiuj do notatnika"));
    M_Kopiuj->setObjectName(QStringLiteral("M_Kopiuj"));
    N1 = Menu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    M_Szukaj = Menu1->addAction(QStringLiteral("Szukaj"));
    M_Szukaj->setObjectName(QStringLiteral("M_Szukaj"));
    M_Wstaw_do_frazy_szukania = Menu1->addAction(QStringLiteral("Wstaw do frazy szukania"));
    M_Wstaw_do_frazy_szukania->setObjectName(QStringLiteral("M_Wstaw_do_frazy_szukania"));
}

void TF_GML_E_Kavel::CreateStatusBar() {
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // The size grip is off, so nothing is drawn over the clock at the bar's right end.
    StatusBar->setSizeGripEnabled(false);
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setPixelSize(12);
    StatusBar->setFont(statusFont);
    StatusHint = new QLabel(StatusBar);
    StatusHint->setObjectName(QStringLiteral("StatusHint"));
    // StatusHint takes the bar's left part at a fixed width. StatusClock is a permanent widget, so
    // it stays at the right and temporary messages do not cover it.
    StatusHint->setFixedWidth(750);
    StatusBar->addWidget(StatusHint);
    StatusClock = new QLabel(StatusBar);
    StatusClock->setObjectName(QStringLiteral("StatusClock"));
    StatusClock->setFixedWidth(130);
    StatusClock->setAlignment(Qt::AlignCenter);
    StatusBar->addPermanentWidget(StatusClock);
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, [this] { UpdateClock(); });
    // The clock ticks every second while showing only minutes, so a new minute appears within a
    // second of starting. The call right after start fills the label before the first tick.
    clock_->start(1000);
    UpdateClock();
}

void TF_GML_E_Kavel::UpdateClock() {
    StatusClock->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
}

void TF_GML_E_Kavel::PlaceChildren() {
    constexpr int StatusHeight = 21;
    // AdvPanel1 fills everything above the 21-pixel status bar. In a window 15 pixels high, the
    // panel's height clamps to 0 and the bar sits at y 0, still 21 high.
    AdvPanel1->setGeometry(0, 0, width(), std::max(height() - StatusHeight, 0));
    StatusBar->setGeometry(0, std::max(height() - StatusHeight, 0), width(), StatusHeight);
    // Realign runs after the new geometry is set, so the children are laid out in the new size.
    AdvPanel1->Realign();
}

// Width of column col of a grid as the remainder of the grid's width: the grid's width less the
// widths of the other columns (a hidden column counts 0) less 24. A negative remainder shows as 0.
namespace {

// Every column counts, hidden or not, except col. The model's column count comes from the grid, so
// the titles' columns must already exist in the grid.
void FitRemainderColumn(GridView* grid, int col) {
    int others = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (c != col) {
            others += grid->ColumnWidth(c);
        }
    }
    grid->SetColumnWidth(col, grid->width() - others - 24);
}

} // namespace

void TF_GML_E_Kavel::FitSearchRow() {
    // Example with a 352-wide panel: the edit becomes 352 - 29 - 44 = 279 wide (39..318) and the
    // button moves to x 319. The 44 covers the edit's left 39, a 1-pixel gap and the 4-pixel right
    // margin.
    FFraza->resize(AdvPanel3->width() - FSzukaj->width() - 44, FFraza->height());
    FSzukaj->move(AdvPanel3->width() - FSzukaj->width() - 4, FSzukaj->y());
}

void TF_GML_E_Kavel::FormResize() {
    PlaceChildren();
    // PlaceChildren sizes AdvPanel1 first. Half the new window width then goes to AdvPanel_03, for
    // example 600 for a window 1200 wide. A second Realign hands the rest to AdvPanel_04. The
    // columns are fitted only after that, because they read each grid's realigned width.
    AdvPanel_03->resize(width() / 2, AdvPanel_03->height());
    AdvPanel1->Realign();
    FitRemainderColumn(Br_CSV, 3);
    FitRemainderColumn(Br_GML, 3);
    FitRemainderColumn(Br_Link, 3);
    FitRemainderColumn(Br_Szukaj, 2);
    FitSearchRow();
}

// Only Br_CSV and the pager, which holds Br_Szukaj and the search row, border this splitter, so
// only they are refitted.
void TF_GML_E_Kavel::AdvSplitter3Moved() {
    FitRemainderColumn(Br_CSV, 3);
    FitRemainderColumn(Br_Szukaj, 2);
    FitSearchRow();
}

} // namespace window
