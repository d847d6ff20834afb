#include "windows/Unit1.h"

#include "windows/ZilLine.h"
#include "windows/base/Announcer.h"
#include "windows/base/CellText.h"
#include "windows/base/FailureReport.h"
#include "windows/base/FitText.h"
#include "windows/base/Fonts.h"
#include "windows/base/ProgramActions.h"
#include "windows/base/ProgramColours.h"
#include "windows/controls/DimensionCombo.h"
#include "windows/controls/Frames.h"
#include "windows/controls/MatrixGridView.h"
#include "windows/controls/StepLogView.h"
#include "workbench/Captions.h"
#include "workbench/Spoken.h"
#include "workbench/StepMarks.h"
#include "workbench/UserStep.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brevanta {

namespace {

template <typename W>
W* Place(W* widget, const char* name, QRect geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

enum class Size { Fixed, FitsText };

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, Size size,
                  Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = Place(new QLabel(text, parent), name, geometry);
    label->setAlignment(align | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true); // labels are opaque, as on the designer's screen
    if (size == Size::FitsText) {
        label->adjustSize();
        MarkFitsText(label);
    }
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* button = Place(new QPushButton(text, parent), name, geometry);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// The least room a caption leaves before its box: the room the English
// "Columns" leaves before the columns box.
constexpr int kCaptionRoom = 4;

// A caption longer than the English one (Spanish "Columnas") grows to the
// left, into the free room before it, rather than under its box.
void KeepBeforeBuddy(QLabel& caption)
{
    const int overrun = caption.geometry().right() + 1 + kCaptionRoom - caption.buddy()->x();
    if (overrun > 0) caption.move(caption.x() - overrun, caption.y());
}

// A control's caption as the core words it, in the language of the run.
QString Caption(const char* control)
{
    return Text(WordsOf(MainWindowWords(), control).caption);
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window)
{
    RegisterFontSubstitutions();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption("Form1"));
    // Fixed single border: system menu, minimise and close; no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(LayoutFont("MS Sans Serif", 11));
    setFixedSize(kClientWidth, kClientHeight);
    move(kDesignedPosition);
    setAutoFillBackground(true);

    const auto runs = [](auto handler) { return [handler] { RunHandler(handler); }; };
    // A box's change, typed or chosen, is a step of the user's that Undo
    // takes back.
    const auto textChange = [this](DimensionBox& box, UserStepName step) {
        return [this, &box, step](const QString& text) {
            RunHandler([&] {
                const UserStep userStep(wb_, step);
                box.SetText(text.toStdString());
            });
        };
    };
    // A key filter of the workbench, bound to the control it serves.
    using KeyPress = void (Workbench::*)(Control*, std::uint8_t&);
    const auto keyFilter = [this](KeyPress handler, Control* sender) {
        return [this, handler, sender](std::uint8_t key) {
            RunHandler([&] { (wb_.*handler)(sender, key); });
            return key;
        };
    };
    const auto cFilter = [&](Control* sender) { return keyFilter(&Workbench::cKeyPress, sender); };
    const auto mFilter = [&](Control* sender) { return keyFilter(&Workbench::mKeyPress, sender); };
    const auto follow = [this](TextLabel& field, QLabel* label, Size size) {
        connections_.push_back(field.Changed.ConnectScoped([&field, label, size] {
            label->setText(QString::fromStdString(field.Caption()));
            if (size == Size::FitsText) FitText(label);
        }));
    };
    const auto text = [](const TextLabel& field) { return QString::fromStdString(field.Caption()); };

    Bevel1 = Place(new TBevel(this), "Bevel1", {0, 200, 673, 9});
    Label1 = MakeLabel(this, "Label1", Caption("Label1"), {328, 64, 25, 33}, Size::Fixed, Qt::AlignHCenter);
    Label1->setFont(LayoutFont("MS Sans Serif", 19));
    Bevel2 = Place(new TBevel(this), "Bevel2", {-1, 263, 674, 9});
    stat1 = MakeLabel(this, "stat1", text(wb_.stat1), {208, 208, 265, 13}, Size::FitsText);
    follow(wb_.stat1, stat1, Size::FitsText);
    stat2 = MakeLabel(this, "stat2", text(wb_.stat2), {208, 240, 220, 13}, Size::FitsText);
    follow(wb_.stat2, stat2, Size::FitsText);
    Label10 = MakeLabel(this, "Label10", Caption("Label10"), {8, 168, 27, 13}, Size::FitsText);
    Label11 = MakeLabel(this, "Label11", Caption("Label11"), {200, 168, 40, 13}, Size::FitsText);
    Label12 = MakeLabel(this, "Label12", Caption("Label12"), {360, 168, 27, 13}, Size::FitsText);
    Label13 = MakeLabel(this, "Label13", Caption("Label13"), {552, 168, 40, 13}, Size::FitsText);
    label2 = MakeLabel(this, "label2", Caption("label2"), {272, 432, 97, 13}, Size::Fixed, Qt::AlignRight);
    label2->setFont(LayoutFont("MS Sans Serif", 11, true));
    Label3 = MakeLabel(this, "Label3", Caption("Label3"), {272, 408, 97, 13}, Size::Fixed, Qt::AlignRight);
    Label3->setFont(LayoutFont("MS Sans Serif", 11, true));

    m1 = Place(new MatrixGridView(wb_.m1, mFilter(&wb_.m1), this), "m1", {8, 8, 313, 153});
    m2 = Place(new MatrixGridView(wb_.m2, mFilter(&wb_.m2), this), "m2", {360, 8, 313, 153});
    // Each change of a cell of theirs is a step of the user's that Undo takes
    // back; typing on in one cell adds to the same step.
    for (const auto& [grid, number] : {std::pair{m1, 1}, std::pair{m2, 2}})
        // Captured by a name of its own: a lambda may not capture a structured
        // binding before C++20, and clang 14 still refuses it.
        grid->SetEditStep([this, matrix = number](CellEdit edit, const std::function<void()>& write) {
            RunHandler([&] {
                const UserStep step(wb_, CellEditStep(matrix, edit));
                write();
            });
        });

    Panel1 = Place(new TPanel(this), "Panel1", {0, 200, 194, 65});
    ZilLine2 = Place(new TZilLine(Panel1), "ZilLine2", {23, 24, 153, 25});
    ZilLine2->SetDrawLines({lpLeft, lpRight, lpBottom});
    const QFont dimensionFont = LayoutFont("MS Sans Serif", 13, true);
    const auto dimensionLabel = [&](const char* name, TextLabel& field, int left) {
        QLabel* label = MakeLabel(Panel1, name, text(field), {left, 8, 32, 13}, Size::Fixed, Qt::AlignHCenter);
        label->setFont(dimensionFont);
        follow(field, label, Size::Fixed);
        return label;
    };
    r1 = dimensionLabel("r1", wb_.r1, 8);
    c1 = dimensionLabel("c1", wb_.c1, 40);
    r2 = dimensionLabel("r2", wb_.r2, 128);
    c2 = dimensionLabel("c2", wb_.c2, 160);
    ZilLine1 = Place(new TZilLine(Panel1), "ZilLine1", {54, 23, 89, 10});
    ApplyColours();
    ZilLine1->SetDrawLines({lpLeft, lpRight, lpBottom});
    Label6 = MakeLabel(Panel1, "Label6", Caption("Label6"), {35, 8, 5, 13}, Size::FitsText);
    Label7 = MakeLabel(Panel1, "Label7", Caption("Label7"), {155, 8, 5, 13}, Size::FitsText);

    const auto combo = [&](const char* name, DimensionBox& box, UserStepName step, int left) {
        return Place(new DimensionCombo(box, cFilter(&box), textChange(box, step), this), name, {left, 168, 73, 21});
    };
    rows1 = combo("rows1", wb_.rows1, UserStepName::Rows1Change, 48);
    cols1 = combo("cols1", wb_.cols1, UserStepName::Cols1Change, 248);
    rows2 = combo("rows2", wb_.rows2, UserStepName::Rows2Change, 400);
    cols2 = combo("cols2", wb_.cols2, UserStepName::Cols2Change, 600);

    m3 = Place(new MatrixGridView(wb_.m3, cFilter(&wb_.m3), this), "m3", {376, 272, 297, 177});

    butGo = MakeButton(this, "butGo", Caption("butGo"), {592, 216, 75, 33});
    butGo->setFont(LayoutFont("MS Sans Serif", 11, true));
    butGo->setEnabled(wb_.butGo.Enabled());
    connections_.push_back(wb_.butGo.Changed.ConnectScoped([this] { butGo->setEnabled(wb_.butGo.Enabled()); }));
    connect(butGo, &QPushButton::clicked, this, runs([this] { wb_.butGoClick(&wb_.butGo); }));
    Button1 = MakeButton(this, "Button1", Caption("Button1"), {272, 272, 97, 25});
    connect(Button1, &QPushButton::clicked, this, runs([this] {
                const UserStep step(wb_, UserStepName::CopyToMatrix1);
                wb_.Button1Click();
            }));
    Button2 = MakeButton(this, "Button2", Caption("Button2"), {272, 304, 97, 25});
    connect(Button2, &QPushButton::clicked, this, runs([this] {
                const UserStep step(wb_, UserStepName::CopyToMatrix2);
                wb_.Button2Click();
            }));
    Button3 = MakeButton(this, "Button3", Caption("Button3"), {272, 368, 97, 25});
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    Memo1 = Place(new StepLogView(
                      wb_.Memo1, [this] { Memo1DblClick(); }, this),
                  "Memo1", {0, 272, 265, 177});
    // The selected log line marks the cells it is about in the three grids.
    connections_.push_back(wb_.Memo1.ItemIndexChanged.ConnectScoped([this] {
        const StepMarks marks = SelectedMarks(wb_.Memo1);
        m1->SetMark(marks.m1);
        m2->SetMark(marks.m2);
        m3->SetMark(marks.m3);
    }));
    Button4 = MakeButton(this, "Button4", Caption("Button4"), {272, 336, 97, 25});
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    // A screen reader drops the status lines' changes while the focus is in
    // a box: the verdict is said when it flips, and so is a finished product.
    announcer = new Announcer(this);
    connections_.push_back(
        wb_.VerdictChanged.ConnectScoped([this] { announcer->Say(Text(VerdictAnnouncement(wb_))); }));
    connections_.push_back(wb_.ProductDone.ConnectScoped([this] { announcer->Say(Text(ProductAnnouncement(wb_))); }));

    // What assistive technology says of each control beyond what it shows,
    // in the core's words (workbench/Captions.cpp). A label's name is its
    // caption: a screen reader reads the number or the verdict on screen and
    // hears it change. What a control is about goes into its description;
    // only controls that show no text of their own (grids, boxes, the log,
    // the panel and its brackets) get a name. On Linux Qt names a combo box
    // by its text; the box's context is in its description too, and in the
    // label it is the buddy of.
    for (const ControlWords& control : MainWindowWords()) {
        QWidget* widget = findChild<QWidget*>(
            QString::fromLatin1(control.control.data(), static_cast<qsizetype>(control.control.size())));
        if (!widget) continue; // the window itself
        const ShownWords words = WordsOf(control);
        if (!words.name.empty()) {
            if (auto* grid = qobject_cast<MatrixGridView*>(widget)) grid->SetMatrixName(Text(words.name));
            else widget->setAccessibleName(Text(words.name));
        }
        if (!words.description.empty()) widget->setAccessibleDescription(Text(words.description));
    }
    for (DimensionCombo* box : {rows1, cols1, rows2, cols2}) box->lineEdit()->setAccessibleName(box->accessibleName());
    // No mnemonic in these captions: the buddies only tell assistive
    // technology which label names which box.
    Label10->setBuddy(rows1);
    Label11->setBuddy(cols1);
    Label12->setBuddy(rows2);
    Label13->setBuddy(cols2);
    for (QLabel* caption : {Label10, Label11, Label12, Label13}) KeepBeforeBuddy(*caption);

    QWidget* const tabOrder[] = {m1,    m2,      rows1,   cols1,   rows2, cols2,  m3,
                                 butGo, Button1, Button2, Button3, Memo1, Button4};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    actions_ = new ProgramActions(*this, {m1, m2, m3, Memo1, Panel1}, {m1, m2});

    wb_.FormCreate();
    m1->setFocus();
}

TForm1::~TForm1()
{
    // The controls are views of wb_: take them down while it still exists.
    connections_.clear();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
}

// Blue and red as designed on a light palette; lighter variants on a dark
// one, which the desktop may switch to while the program runs.
void TForm1::ApplyColours()
{
    const ProgramColours colours = ColoursFor(palette());
    SetTextColour(stat1, colours.stat1);
    SetTextColour(stat2, colours.stat2);
    ZilLine1->SetPenColor(colours.zilLine1);
    ZilLine2->SetPenColor(colours.zilLine2);
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) ApplyColours();
}

void TForm1::Memo1DblClick()
{
    RunHandler([this] { wb_.Memo1DblClick(); });
}

void TForm1::Button3Click()
{
    close();
}

void TForm1::Button4Click()
{
    if (!form2_) return;
    form2_->show();
    form2_->raise();
    form2_->activateWindow();
}

} // namespace brevanta
