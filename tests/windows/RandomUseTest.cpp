// A long random walk through the real main window: typed characters of every
// code, navigation and editing keys, drop-down choices, pastes of any text,
// clicks at real positions and double clicks, in a sequence fixed by a seed.
// After every single event the window must still show a consistent
// workbench, every report must be one of the program's own, and every
// product must agree with a computation of our own.
//
//   BREVANTA_RANDOM_EVENTS  number of events (default below)
//   BREVANTA_RANDOM_SEED    seed of the sequence (default below)
#include "WindowTestSupport.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/base/FailureReport.h"
#include "windows/controls/MatrixGridView.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

using namespace brevanta;

namespace {

constexpr std::uint64_t kDefaultSeed = 20000119;
constexpr int kDefaultEvents = 5000;
constexpr std::size_t kEventsShownOnFailure = 20;

// Our own reading of an integer text, written apart from the program's:
// leading spaces, then a sign and decimal digits in the 32-bit range, or "$"
// and hexadecimal digits whose value fits in 32 bits (a two's-complement
// pattern). Only ASCII digits count.
std::optional<std::int64_t> ReadInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    if (i < text.size() && text[i] == u'$') {
        if (++i == text.size()) return std::nullopt;
        std::uint64_t value = 0;
        for (; i < text.size(); ++i) {
            const int digit = QStringLiteral("0123456789abcdef").indexOf(text[i].toLower());
            if (digit < 0 || text[i].unicode() > 0x7f) return std::nullopt;
            value = value * 16 + std::uint64_t(digit);
            if (value > 0xffffffffu) return std::nullopt;
        }
        return value >= 0x80000000u ? std::int64_t(value) - 0x100000000 : std::int64_t(value);
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    if (i == text.size()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
        magnitude = magnitude * 10 + (text[i].unicode() - u'0');
        if (magnitude > 2147483648) return std::nullopt;
    }
    if (!negative && magnitude > 2147483647) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

bool InInt32(std::int64_t value)
{
    return value >= INT32_MIN && value <= INT32_MAX;
}

// The workbench keeps its texts as UTF-8, in which half of a surrogate pair
// (left by an editor's length limit cutting a pasted character in two) has
// no form: it becomes "?".
QString AsStored(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        else if (text[i].isSurrogate()) text[i] = u'?';
    }
    return text;
}

QString Quoted(const QString& text)
{
    QString shown = text.left(40);
    for (QChar& ch : shown)
        if (ch.unicode() < 0x20) ch = QChar(0x2400 + ch.unicode()); // control pictures
    return QStringLiteral("\"%1\"%2")
        .arg(shown, text.size() > 40 ? QStringLiteral("... (%1 chars)").arg(text.size()) : QString());
}

QString Describe(const QObject* object)
{
    if (!object) return QStringLiteral("nowhere");
    QString path;
    for (; object; object = object->parent()) {
        if (!object->objectName().isEmpty() && !object->objectName().startsWith(QLatin1String("qt_"))) {
            path = path.isEmpty() ? object->objectName() : object->objectName() + u'/' + path;
            if (object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow()) break;
        } else if (path.isEmpty()) {
            path = QString::fromLatin1(object->metaObject()->className());
        }
    }
    return path;
}

// Keys go where a person's keys go: to an open drop-down list, else to the
// widget with the keyboard focus.
QWidget* KeyTarget()
{
    QWidget* target = QApplication::activePopupWidget();
    if (target && target->focusWidget()) target = target->focusWidget();
    return target ? target : QApplication::focusWidget();
}

const QRegularExpression kNotAnInteger(QStringLiteral("\\A'(.*)' is not a valid integer value\\.\\z"),
                                       QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression kTermOverflow(QStringLiteral("\\AInteger overflow in (-?\\d+) x (-?\\d+)\\.\\z"));
const QRegularExpression kTotalOverflow(QStringLiteral("\\AInteger overflow in the total (-?\\d+) \\+ (-?\\d+)\\.\\z"));

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomUseKeepsTheWindowConsistent();

private:
    // The program's two windows as its entry makes them.
    void Start();
    void Stop();
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        return Child<T>(*form, name);
    }

    // Random choices.
    std::uint64_t Below(std::uint64_t n) { return rng() % n; }
    bool OneIn(std::uint64_t n) { return Below(n) == 0; }
    QPoint PointIn(const QRect& rect)
    {
        return {rect.left() + int(Below(std::uint64_t(rect.width()))),
                rect.top() + int(Below(std::uint64_t(rect.height())))};
    }
    char32_t RandomCharacter();
    QString RandomText();

    // Events: each sends real events and says what it did.
    QString RandomEvent();
    QString TypeCharacter(char32_t code);
    QString PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    QString PasteText(const QString& text);
    QString ClickAt(QWidget* widget, QPoint pos, bool twice = false);
    QString ClickInside(QWidget* widget, bool twice = false) { return ClickAt(widget, PointIn(widget->rect()), twice); }
    QString ClickCell(MatrixGridView* grid);
    QString GoToCell(MatrixGridView* grid, int col, int row);
    void EnterANumber(MatrixGridView* grid, QPoint cell);
    void FillCells();
    void MatchTheInnerDimensions();
    void SetADimension();
    QString PopupEvent(QWidget* popup);

    // Checks after an event: the first thing wrong, or nothing.
    QString Violation();
    QString ProductViolation();
    QString CopyViolation(const MatrixGridView* target);
    QString ReportViolation(const QString& report);

    std::mt19937_64 rng;
    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;

    // What the event just sent set off, and m3 as it was before it.
    bool productRan = false;
    bool exitPressed = false;
    QList<const MatrixGridView*> copiedInto;
    QPointer<QWidget> typedInto; // null unless the event typed a character into a box or grid
    QString textBefore;
    bool mustBeDropped = false;
    QString logFontBefore; // set when the event double-clicked the step log
    QStringList m3Before;
    std::map<QString, int> counts; // what the walk did and met, for the summary
    // Events already decided on, each sent and checked on its own.
    std::deque<std::function<QString()>> pending;
};

namespace {
RandomUseTest* current = nullptr;
QtMessageHandler previousHandler = nullptr;

void RecordWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The offscreen platform has no window manager to raise or grab with,
    // the machine's fonts lack the shaping tables of some scripts, and the
    // test library notes keys and clicks nobody took.
    const bool expected = message.startsWith(QLatin1String("This plugin does not support"))
        || message.contains(QLatin1String("OpenType support missing"))
        || message.contains(QLatin1String("not accepted by receiving widget"));
    if (expected) return;
    if (type != QtDebugMsg && type != QtInfoMsg && current) current->setProperty("warning", message);
    previousHandler(type, context, message);
}
} // namespace

void RandomUseTest::initTestCase()
{
    current = this;
    previousHandler = qInstallMessageHandler(RecordWarning);
}

void RandomUseTest::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    current = nullptr;
}

void RandomUseTest::Start()
{
    form = std::make_unique<TForm1>();
    about = std::make_unique<TForm2>();
    form->SetAboutWindow(about.get());
    connect(Control<QPushButton>("butGo"), &QPushButton::clicked, this, [this] { productRan = true; });
    connect(Control<QPushButton>("Button3"), &QPushButton::clicked, this, [this] { exitPressed = true; });
    connect(Control<QPushButton>("Button1"), &QPushButton::clicked, this,
            [this] { copiedInto << Control<MatrixGridView>("m1"); });
    connect(Control<QPushButton>("Button2"), &QPushButton::clicked, this,
            [this] { copiedInto << Control<MatrixGridView>("m2"); });
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void RandomUseTest::Stop()
{
    about.reset();
    form.reset();
}

char32_t RandomUseTest::RandomCharacter()
{
    static const char32_t kBeyondLatin1[] = {0x0100, 0x0131, 0x03a9,  0x0416,  0x05d0,  0x0663,  0x06f3,
                                             0x0966, 0x0e51, 0x200b,  0x200e,  0x202e,  0x2028,  0x2212,
                                             0x20ac, 0x2460, 0x3007,  0x4e00,  0x6f22,  0xfeff,  0xff10,
                                             0xff13, 0xfffd, 0x1d7ce, 0x1f600, 0x1f1e9, 0x10ffff};
    switch (Below(10)) {
    case 0:
    case 1:
        return U'0' + char32_t(Below(10)); // digits move the walk along
    case 2:
        return U"--+ .,$eEx"[Below(10)]; // what else goes with numbers
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return char32_t(Below(256));
    case 8:
        return kBeyondLatin1[Below(std::size(kBeyondLatin1))];
    default:
        return 0x100 + char32_t(Below(0xd800 - 0x100)); // anywhere below the surrogates
    }
}

QString RandomUseTest::RandomText()
{
    static const QString kPieces[] = {QStringLiteral("<b>7</b>"),
                                      QStringLiteral("&lt;"),
                                      QStringLiteral("<img src=x>"),
                                      QStringLiteral("<html><body><a href=\"x\">5</a>"),
                                      QStringLiteral("$FF"),
                                      QStringLiteral("$ffffffff"),
                                      QStringLiteral("$100000000"),
                                      QStringLiteral("$-1"),
                                      QStringLiteral("$"),
                                      QStringLiteral("   12"),
                                      QStringLiteral("12 "),
                                      QStringLiteral("+7"),
                                      QStringLiteral("-"),
                                      QStringLiteral("--5"),
                                      QStringLiteral("2147483647"),
                                      QStringLiteral("-2147483648"),
                                      QStringLiteral("2147483648"),
                                      QStringLiteral("65536"),
                                      QStringLiteral("46341"),
                                      QStringLiteral("\t"),
                                      QStringLiteral("\r\n"),
                                      QStringLiteral("\n"),
                                      QString(QChar(0)),
                                      QStringLiteral("\x1b"),
                                      QStringLiteral("\u00e9"),
                                      QStringLiteral("\u0663"),
                                      QStringLiteral("\uff11"),
                                      QStringLiteral("\U0001F600"),
                                      QStringLiteral("\u202e"),
                                      QStringLiteral("\u6f22\u5b57"),
                                      QStringLiteral("a\u0301\u0301\u0301")};
    QString text;
    switch (Below(8)) {
    case 0: { // a number, sometimes a large one
        text = Below(3) == 0 ? QStringLiteral("-") : QString();
        const int digits = 1 + int(Below(Below(4) == 0 ? 12 : 4));
        for (int i = 0; i < digits; ++i) text += QChar(u'0' + char16_t(Below(10)));
        return text;
    }
    case 1: // hexadecimal, either case
        text = QStringLiteral("$");
        for (int i = 0, digits = 1 + int(Below(10)); i < digits; ++i)
            text += QStringLiteral("0123456789abcdefABCDEF")[qsizetype(Below(22))];
        return text;
    case 2: // very long: up to past what an editor takes
        return QString(QChar(char16_t(RandomCharacter() & 0xffff))).repeated(1 + qsizetype(Below(40000)));
    case 3:
        return QString(); // an empty clipboard
    default: // a few pieces and characters of every kind
        for (int i = 0, pieces = 1 + int(Below(4)); i < pieces; ++i) {
            if (OneIn(2)) text += kPieces[Below(std::size(kPieces))];
            else text += QString::fromUcs4(std::u32string(1, RandomCharacter()).data(), 1);
        }
        return text;
    }
}

// The key a keyboard presses for a character, and the text the key types.
QString RandomUseTest::TypeCharacter(char32_t code)
{
    const QString text = QString::fromUcs4(&code, 1);
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    switch (code) {
    case 8:
        key = Qt::Key_Backspace;
        break;
    case 9:
        key = Qt::Key_Tab;
        break;
    case 13:
        key = Qt::Key_Return;
        break;
    case 27:
        key = Qt::Key_Escape;
        break;
    case 127: // Ctrl+Backspace
        key = Qt::Key_Backspace;
        modifiers = Qt::ControlModifier;
        break;
    default:
        if (code == 0) { // Ctrl+@
            key = Qt::Key_At;
            modifiers = Qt::ControlModifier;
        } else if (code <= 26) { // Ctrl with a letter
            key = Qt::Key(Qt::Key_A + int(code) - 1);
            modifiers = Qt::ControlModifier;
        } else if ((code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code <= 0xff)) {
            const char16_t upper = QChar(char16_t(code)).toUpper().unicode();
            key = Qt::Key(upper <= 0xff ? upper : code);
            if (QChar(char16_t(code)).isUpper()) modifiers = Qt::ShiftModifier;
        }
    }
    // The key filters let digits into every box and cell, and "-" into the
    // input matrices; anything else typed must leave the text alone.
    QWidget* target = KeyTarget();
    const bool digit = code >= U'0' && code <= U'9';
    typedInto = nullptr;
    for (const char* name : {"m1", "m2"}) {
        if (target && target == Control<MatrixGridView>(name)->Editor()) {
            typedInto = target;
            textBefore = Control<MatrixGridView>(name)->Editor()->text();
            mustBeDropped = !digit && code != U'-';
        }
    }
    if (auto* box = qobject_cast<QComboBox*>(target)) {
        typedInto = box;
        textBefore = box->lineEdit()->text();
        mustBeDropped = !digit;
    }
    if (target && target == Control("m3")) {
        typedInto = target;
        mustBeDropped = true; // the result grid takes no character at all
    }
    return QStringLiteral("type U+%1 %2 (%3)")
        .arg(quint32(code), 4, 16, QChar(u'0'))
        .arg(Quoted(text), PressKey(key, modifiers, text));
}

QString RandomUseTest::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWidget* target = KeyTarget();
    if (!target) return QStringLiteral("key %1 went nowhere").arg(int(key), 0, 16);
    const QString where = Describe(target);
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    if (QPointer<QWidget> alive(target); alive) QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
    return QStringLiteral("key %1 mod %2 to %3").arg(int(key), 0, 16).arg(int(modifiers), 0, 16).arg(where);
}

QString RandomUseTest::PasteText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    return QStringLiteral("paste %1: %2").arg(Quoted(text), PressKey(Qt::Key_Insert, Qt::ShiftModifier));
}

// A click as the window system delivers it: to the window at that point, which
// it activates first, and from there to whatever control lies under it.
QString RandomUseTest::ClickAt(QWidget* widget, QPoint pos, bool twice)
{
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, pos);
    QWidget* under = window->childAt(inWindow);
    if (!QApplication::activePopupWidget() && !window->isActiveWindow()) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    if (twice && under && under->parentWidget() == Control("Memo1")) logFontBefore = Control("Memo1")->font().family();
    if (twice) QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, inWindow);
    else QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, inWindow);
    return QStringLiteral("%1 %2 at %3,%4 (on %5)")
        .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"), Describe(window))
        .arg(inWindow.x())
        .arg(inWindow.y())
        .arg(Describe(under ? under : window));
}

QString RandomUseTest::ClickCell(MatrixGridView* grid)
{
    const QAbstractItemModel* model = grid->model();
    const int row = int(Below(std::uint64_t(model->rowCount())));
    const int col = int(Below(std::uint64_t(model->columnCount())));
    const QRect cell = grid->visualRect(model->index(row, col));
    const QRect inside = cell.intersected(grid->viewport()->rect());
    return ClickAt(grid->viewport(), inside.isEmpty() ? PointIn(grid->viewport()->rect()) : PointIn(inside));
}

// Goes to a cell of an input matrix as a person does: clicks it, or, when it
// is scrolled out of view, clicks the nearest cell in view in its column and
// walks there with the arrow keys, one event per key.
QString RandomUseTest::GoToCell(MatrixGridView* grid, int col, int row)
{
    const QAbstractItemModel* model = grid->model();
    const QRect view = grid->viewport()->rect();
    const auto inView = [&](int r) { return view.contains(grid->visualRect(model->index(r, col)).center()); };
    if (row >= model->rowCount() || col >= model->columnCount()) return ClickCell(grid); // the matrix shrank
    if (inView(row)) return ClickAt(grid->viewport(), grid->visualRect(model->index(row, col)).center());
    int nearest = -1;
    for (int r = 0; r < model->rowCount(); ++r)
        if (inView(r) && (nearest < 0 || std::abs(r - row) < std::abs(nearest - row))) nearest = r;
    if (nearest < 0) return ClickCell(grid);
    for (int i = std::abs(row - nearest); i > 0; --i)
        pending.push_front([this, down = row > nearest] { return PressKey(down ? Qt::Key_Down : Qt::Key_Up); });
    return ClickAt(grid->viewport(), grid->visualRect(model->index(nearest, col)).center());
}

// What people mostly do: go to a cell of an input matrix and type a number
// into it, key by key.
void RandomUseTest::EnterANumber(MatrixGridView* grid, QPoint cell)
{
    pending.push_back([this, grid, cell] { return GoToCell(grid, cell.x(), cell.y()); });
    // The text is selected on entry, so the first key replaces it.
    if (OneIn(5)) pending.push_back([this] { return TypeCharacter(U'-'); });
    for (int i = 0, digits = 1 + int(Below(OneIn(20) ? 6 : 3)); i < digits; ++i) {
        const char32_t digit = U'0' + char32_t(Below(10));
        pending.push_back([this, digit] { return TypeCharacter(digit); });
    }
}

// One cell, more often one that holds no number yet or a huge one (copied
// back products grow fast); or, now and then, every such cell of a matrix.
void RandomUseTest::FillCells()
{
    auto* grid = Control<MatrixGridView>(OneIn(2) ? "m1" : "m2");
    QList<QPoint> all, unfilled;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        for (int col = 0; col < grid->model()->columnCount(); ++col) {
            all << QPoint(col, row);
            const auto value = ReadInteger(grid->model()->index(row, col).data().toString());
            if (!value || *value > 9999 || *value < -9999) unfilled << QPoint(col, row);
        }
    }
    if (OneIn(10)) {
        for (const QPoint& cell : unfilled) EnterANumber(grid, cell);
        pending.push_back([this] { return ClickInside(Control("butGo")); });
        return;
    }
    const QList<QPoint>& from = !unfilled.isEmpty() && !OneIn(4) ? unfilled : all;
    EnterANumber(grid, from[qsizetype(Below(std::uint64_t(from.size())))]);
}

// Makes the columns of matrix 1 and the rows of matrix 2 agree, as a person
// does before "Do it!", and presses it.
void RandomUseTest::MatchTheInnerDimensions()
{
    const bool rows2 = OneIn(2);
    auto* box = Control<QComboBox>(rows2 ? "rows2" : "cols1");
    const QString digit = Control<QLabel>(rows2 ? "c1" : "r2")->text();
    pending.push_back([this, box] { return ClickInside(box->lineEdit()); });
    pending.push_back([this, digit] { return TypeCharacter(char32_t(digit.at(0).unicode())); });
    pending.push_back([this] { return ClickInside(Control("butGo")); });
}

// Types a new size into a dimension box; small ones more often, so that "0"
// and "1", which give grids of the same size, meet often.
void RandomUseTest::SetADimension()
{
    static const char* const kBoxes[] = {"rows1", "cols1", "rows2", "cols2"};
    auto* box = Control<QComboBox>(kBoxes[Below(4)]);
    const char32_t digit = U'0' + char32_t(OneIn(2) ? Below(3) : Below(10));
    pending.push_back([this, box] { return ClickInside(box->lineEdit()); });
    pending.push_back([this, digit] { return TypeCharacter(digit); });
}

// While a drop-down list is open, a person deals with it first.
QString RandomUseTest::PopupEvent(QWidget* popup)
{
    auto* list = popup->findChild<QAbstractItemView*>();
    switch (Below(6)) {
    case 0:
    case 1:
        if (list) {
            const QRect item = list->visualRect(
                list->model()->index(int(Below(std::uint64_t(list->model()->rowCount()))), 0));
            if (!item.intersected(list->viewport()->rect()).isEmpty())
                return ClickAt(list->viewport(), item.intersected(list->viewport()->rect()).center());
        }
        return ClickInside(popup);
    case 2: { // somewhere else: the list closes
        QWidget* window = form.get();
        return ClickAt(window, PointIn(window->rect()));
    }
    default: {
        static const Qt::Key kKeys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                        Qt::Key_End, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,   Qt::Key_F4};
        if (OneIn(3)) return TypeCharacter(RandomCharacter());
        const Qt::Key key = kKeys[Below(std::size(kKeys))];
        return PressKey(key, {},
                        key == Qt::Key_Return       ? QStringLiteral("\r")
                            : key == Qt::Key_Escape ? QStringLiteral("\x1b")
                                                    : QString());
    }
    }
}

QString RandomUseTest::RandomEvent()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        pending.clear();
        return PopupEvent(popup);
    }
    if (pending.empty() && OneIn(10)) FillCells();
    if (pending.empty() && OneIn(40)) MatchTheInnerDimensions();
    if (pending.empty() && OneIn(30)) SetADimension();
    if (!pending.empty()) {
        const auto event = std::move(pending.front());
        pending.pop_front();
        return event();
    }
    static const Qt::Key kMoves[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,
                                     Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
    static const char* const kBoxes[] = {"rows1", "cols1", "rows2", "cols2"};
    static const char* const kGrids[] = {"m1", "m2", "m3"};
    // Every random choice in its own statement: the order in which a call's
    // arguments are evaluated differs between compilers, and a seed must give
    // the same walk in every build.
    const std::uint64_t roll = Below(1000);
    const bool coin = OneIn(2);
    const bool otherCoin = OneIn(2);
    if (roll < 330) return TypeCharacter(RandomCharacter());
    if (roll < 400)
        return PressKey(coin ? Qt::Key_Tab : Qt::Key_Backtab, otherCoin ? Qt::NoModifier : Qt::ShiftModifier,
                        QStringLiteral("\t"));
    if (roll < 490)
        return PressKey(kMoves[Below(std::size(kMoves))], coin && otherCoin ? Qt::ShiftModifier : Qt::NoModifier);
    if (roll < 530) return PressKey(Qt::Key_Delete, {}, coin ? QStringLiteral("\x7f") : QString());
    if (roll < 545) return PressKey(coin ? Qt::Key_F4 : Qt::Key_Down, otherCoin ? Qt::NoModifier : Qt::AltModifier);
    if (roll < 610) return PasteText(RandomText());
    if (roll < 700) return ClickCell(Control<MatrixGridView>(kGrids[Below(3)]));
    if (roll < 740) {
        auto* box = Control<QComboBox>(kBoxes[Below(4)]);
        // On its text, or on the arrow at its right end that opens the list.
        return coin ? ClickInside(box->lineEdit()) : ClickAt(box, {box->width() - 6, box->height() / 2});
    }
    if (roll < 800) return ClickInside(Control("butGo"));
    if (roll < 830) return ClickInside(Control(coin ? "Button1" : "Button2"));
    if (roll < 845) return ClickInside(Control("Button4"));
    if (roll < 865) {
        if (about->isVisible()) return ClickInside(about->findChild<QPushButton*>(QStringLiteral("Button1")));
        return ClickInside(Control("Button4"));
    }
    if (roll < 885) return ClickInside(Control<QListView>("Memo1")->viewport(), true);
    if (roll < 895) return ClickInside(Control<QListView>("Memo1")->viewport());
    if (roll < 985) return ClickInside(form.get()); // anywhere, "Exit" included
    if (about->isVisible()) return ClickInside(about.get());
    return ClickInside(form.get());
}

QString RandomUseTest::ReportViolation(const QString& report)
{
    if (const auto match = kNotAnInteger.match(report); match.hasMatch()) {
        if (ReadInteger(match.captured(1)))
            return QStringLiteral("a valid integer reported as invalid: ") + Quoted(report);
        return {};
    }
    if (const auto match = kTermOverflow.match(report); match.hasMatch()) {
        const std::int64_t a = match.captured(1).toLongLong(), b = match.captured(2).toLongLong();
        if (!InInt32(a) || !InInt32(b) || InInt32(a * b)) return QStringLiteral("no such overflow: ") + report;
        return {};
    }
    if (const auto match = kTotalOverflow.match(report); match.hasMatch()) {
        const std::int64_t t = match.captured(1).toLongLong(), p = match.captured(2).toLongLong();
        if (!InInt32(t) || !InInt32(p) || InInt32(t + p)) return QStringLiteral("no such overflow: ") + report;
        return {};
    }
    return QStringLiteral("not one of the program's messages: ") + Quoted(report);
}

// The product as we compute it from the texts m1 and m2 show, against what
// the window shows after "Do it!": m3, the log's length and the report.
QString RandomUseTest::ProductViolation()
{
    const QAbstractItemModel* m1 = Control<MatrixGridView>("m1")->model();
    const QAbstractItemModel* m2 = Control<MatrixGridView>("m2")->model();
    const QAbstractItemModel* m3 = Control<MatrixGridView>("m3")->model();
    const int R = m1->rowCount(), K = m1->columnCount(), C = m2->columnCount();
    if (m2->rowCount() != K)
        return QStringLiteral("product started with m1 %1 columns, m2 %2 rows").arg(K).arg(m2->rowCount());
    if (m3->rowCount() != R || m3->columnCount() != C) return QStringLiteral("m3 is not R x C");

    QStringList expected = m3Before; // cells the product does not reach keep their texts
    QString report;
    int lines = 0;
    for (int r = 0; r < R && report.isEmpty(); ++r) {
        for (int c = 0; c < C && report.isEmpty(); ++c) {
            ++lines;
            std::int64_t t = 0;
            for (int k = 0; k < K; ++k) {
                const QString aText = m1->index(r, k).data().toString();
                const QString bText = m2->index(k, c).data().toString();
                const auto a = ReadInteger(aText);
                const auto b = a ? ReadInteger(bText) : std::nullopt;
                if (!a || !b) {
                    report = QLatin1Char('\'') + AsStored(a ? bText : aText)
                        + QStringLiteral("' is not a valid integer value.");
                    break;
                }
                const std::int64_t p = *a * *b;
                if (!InInt32(p)) {
                    report = QStringLiteral("Integer overflow in %1 x %2.").arg(*a).arg(*b);
                    break;
                }
                if (!InInt32(t + p)) {
                    report = QStringLiteral("Integer overflow in the total %1 + %2.").arg(t).arg(p);
                    break;
                }
                t += p;
                lines += 2;
            }
            if (report.isEmpty()) {
                lines += 2;
                expected[r * C + c] = QString::number(t);
            }
        }
    }
    if (report.isEmpty()) counts[QStringLiteral("products completed")]++;
    else if (report.startsWith(QLatin1String("Integer overflow")))
        counts[QStringLiteral("products stopped by an overflow")]++;
    else if (report.startsWith(QLatin1String("''"))) counts[QStringLiteral("products stopped by an empty cell")]++;
    else counts[QStringLiteral("products stopped by another text")]++;

    const QStringList got = reports->Take();
    if (got != (report.isEmpty() ? QStringList{} : QStringList{report}))
        return QStringLiteral("product reported %1, expected %2").arg(Quoted(got.join(u'|')), Quoted(report));
    for (int i = 0; i < R * C; ++i) {
        const QString shown = m3->index(i / C, i % C).data().toString();
        if (shown != expected[i])
            return QStringLiteral("m3 cell (%1, %2) shows %3, expected %4")
                .arg(i % C)
                .arg(i / C)
                .arg(shown, expected[i]);
    }
    const int logged = Control<QListView>("Memo1")->model()->rowCount();
    if (logged != lines) return QStringLiteral("log has %1 lines, expected %2").arg(logged).arg(lines);
    return {};
}

// Each row of m3 lands in the target's row packed to the left: its non-empty
// texts in order, as many as the target has columns, the rest empty.
QString RandomUseTest::CopyViolation(const MatrixGridView* target)
{
    const QAbstractItemModel* m3 = Control<MatrixGridView>("m3")->model();
    const QAbstractItemModel* t = target->model();
    for (int row = 0; row < std::min(m3->rowCount(), t->rowCount()); ++row) {
        QStringList packed;
        for (int col = 0; col < m3->columnCount(); ++col)
            if (const QString text = m3->index(row, col).data().toString(); !text.isEmpty()) packed << text;
        for (int col = 0; col < t->columnCount(); ++col) {
            const QString shown = t->index(row, col).data().toString();
            if (shown != packed.value(col))
                return QStringLiteral("%1 cell (%2, %3) shows %4 after the copy, expected %5")
                    .arg(target->objectName())
                    .arg(col)
                    .arg(row)
                    .arg(Quoted(shown), Quoted(packed.value(col)));
        }
    }
    return {};
}

QString RandomUseTest::Violation()
{
    if (const QVariant warning = property("warning"); warning.isValid()) {
        setProperty("warning", QVariant());
        return QStringLiteral("Qt warned: ") + warning.toString();
    }
    if (productRan) {
        if (const QString wrong = ProductViolation(); !wrong.isEmpty()) return wrong;
    }
    for (const MatrixGridView* target : copiedInto)
        if (const QString wrong = CopyViolation(target); !wrong.isEmpty()) return wrong;
    if (typedInto && mustBeDropped) {
        if (auto* m3 = qobject_cast<MatrixGridView*>(typedInto.data())) {
            QStringList now;
            for (int row = 0; row < m3->model()->rowCount(); ++row)
                for (int col = 0; col < m3->model()->columnCount(); ++col)
                    now << m3->model()->index(row, col).data().toString();
            if (now != m3Before) return QStringLiteral("a character typed into m3 changed it");
        } else {
            auto* box = qobject_cast<QComboBox*>(typedInto.data());
            const QString now = box ? box->lineEdit()->text() : static_cast<QLineEdit*>(typedInto.data())->text();
            if (now != textBefore)
                return QStringLiteral("a dropped character changed %1 from %2 to %3")
                    .arg(Describe(typedInto), Quoted(textBefore), Quoted(now));
        }
    }

    // A double click on the step log switches its font between the two faces.
    if (!logFontBefore.isEmpty()) {
        const QString now = Control("Memo1")->font().family();
        const bool toggled = (logFontBefore == QLatin1String("MS Sans Serif") && now == QLatin1String("Courier New"))
            || (logFontBefore == QLatin1String("Courier New") && now == QLatin1String("MS Sans Serif"));
        if (!toggled) return QStringLiteral("double click on the log left its font %1 as %2").arg(logFontBefore, now);
        counts[QStringLiteral("log font switches")]++;
    }

    // Reports outside a product come from a dimension box whose new text is
    // not an integer; the box still shows it.
    const QStringList got = reports->Take();
    for (const QString& report : got) {
        if (const QString wrong = ReportViolation(report); !wrong.isEmpty()) return wrong;
        const QString quoted = kNotAnInteger.match(report).captured(1);
        bool fromABox = false;
        for (const char* name : {"rows1", "cols1", "rows2", "cols2"})
            fromABox = fromABox || AsStored(Control<QComboBox>(name)->lineEdit()->text()) == quoted;
        if (!kNotAnInteger.match(report).hasMatch() || !fromABox)
            return QStringLiteral("report %1 outside a product, and no box shows its text").arg(Quoted(report));
        counts[QStringLiteral("reports of a box")]++;
    }

    // Labels: one digit each, and the grids' extents follow them ("0" is 1).
    std::map<QString, int> n;
    for (const char* name : {"r1", "c1", "r2", "c2"}) {
        const QString text = Control<QLabel>(name)->text();
        if (text.size() != 1 || text[0] < u'0' || text[0] > u'9')
            return QStringLiteral("label %1 reads %2").arg(QString::fromLatin1(name), Quoted(text));
        n[QString::fromLatin1(name)] = std::max(1, text.toInt());
    }
    const auto extent = [&](const char* grid, const char* rows, const char* cols) -> QString {
        const QAbstractItemModel* model = Control<MatrixGridView>(grid)->model();
        if (model->rowCount() == n[QString::fromLatin1(rows)] && model->columnCount() == n[QString::fromLatin1(cols)])
            return {};
        return QStringLiteral("%1 is %2 x %3, labels say %4 x %5")
            .arg(grid)
            .arg(model->rowCount())
            .arg(model->columnCount())
            .arg(n[QString::fromLatin1(rows)])
            .arg(n[QString::fromLatin1(cols)]);
    };
    for (const QString& wrong : {extent("m1", "r1", "c1"), extent("m2", "r2", "c2"), extent("m3", "r1", "c2")})
        if (!wrong.isEmpty()) return wrong;

    // A box that holds a digit has handed it to its label.
    const std::pair<const char*, const char*> boxes[] = {
        {"rows1", "r1"}, {"cols1", "c1"}, {"rows2", "r2"}, {"cols2", "c2"}};
    for (const auto& [box, label] : boxes) {
        const QString text = Control<QComboBox>(box)->lineEdit()->text();
        if (text.size() > 1) return QStringLiteral("box %1 holds %2").arg(QString::fromLatin1(box), Quoted(text));
        if (ReadInteger(text) && Control<QLabel>(label)->text() != text)
            return QStringLiteral("box %1 holds %2 but label %3 reads %4")
                .arg(QString::fromLatin1(box), text, QString::fromLatin1(label), Control<QLabel>(label)->text());
    }

    // "Do it!" and the status lines follow the inner dimensions' labels.
    const bool equal = Control<QLabel>("c1")->text() == Control<QLabel>("r2")->text();
    if (Control("butGo")->isEnabled() != equal) return QStringLiteral("Do it! enabled is %1").arg(!equal);
    const QString stat1 = Control<QLabel>("stat1")->text(), stat2 = Control<QLabel>("stat2")->text();
    const bool equalPair = stat1 == QLatin1String("These numbers are equal, the matrices can be multiplied")
        && stat2 == QLatin1String("The resulting Matrix will have these dimensions");
    const bool notEqualPair = stat1 == QLatin1String("These numbers are not equal, the matrices can not be multiplied")
        && stat2 == QLatin1String("Multiplication is impossible");
    if (!(equal ? equalPair : notEqualPair)) return QStringLiteral("status lines read %1 / %2").arg(stat1, stat2);

    // An input grid's editor shows exactly its current cell's text.
    for (const char* name : {"m1", "m2", "m3"}) {
        const auto* grid = Control<MatrixGridView>(name);
        const QModelIndex cell = grid->currentIndex();
        if (!cell.isValid()) return QStringLiteral("%1 has no current cell").arg(name);
        if (QLineEdit* editor = grid->Editor(); editor && AsStored(editor->text()) != cell.data().toString())
            return QStringLiteral("%1 editor shows %2, its cell holds %3")
                .arg(QString::fromLatin1(name), Quoted(editor->text()), Quoted(cell.data().toString()));
    }
    return {};
}

void RandomUseTest::randomUseKeepsTheWindowConsistent()
{
    bool ok = true;
    const QByteArray seedText = qgetenv("BREVANTA_RANDOM_SEED");
    const std::uint64_t seed = seedText.isEmpty() ? kDefaultSeed : seedText.toULongLong(&ok, 0);
    QVERIFY2(ok, "BREVANTA_RANDOM_SEED is not a number");
    const QByteArray eventsText = qgetenv("BREVANTA_RANDOM_EVENTS");
    const long long events = eventsText.isEmpty() ? kDefaultEvents : eventsText.toLongLong(&ok);
    QVERIFY2(ok && events >= 0, "BREVANTA_RANDOM_EVENTS is not a count");
    qInfo("seed %llu, %lld events (BREVANTA_RANDOM_SEED, BREVANTA_RANDOM_EVENTS)",
          static_cast<unsigned long long>(seed), events);
    rng.seed(seed);

    reports = std::make_unique<ReportRecorder>();
    Start();
    if (QTest::currentTestFailed()) return;
    std::deque<QString> recent;
    QElapsedTimer clock;
    clock.start();
    for (long long index = 0; index < events; ++index) {
        productRan = exitPressed = false;
        copiedInto.clear();
        typedInto = nullptr;
        logFontBefore.clear();
        m3Before.clear();
        const QAbstractItemModel* m3 = Control<MatrixGridView>("m3")->model();
        for (int row = 0; row < m3->rowCount(); ++row)
            for (int col = 0; col < m3->columnCount(); ++col) m3Before << m3->index(row, col).data().toString();

        recent.push_back(RandomEvent());
        if (recent.size() > kEventsShownOnFailure) recent.pop_front();
        // Reports come once the event has been dealt with.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        QString wrong;
        if (exitPressed) {
            // "Exit" ends the program; a new one takes up the walk.
            counts[QStringLiteral("exits")]++;
            if (form->isVisible()) wrong = QStringLiteral("Exit left the main window open");
            else if (const QStringList got = reports->Take(); !got.isEmpty())
                wrong = QStringLiteral("Exit reported ") + got.join(u'|');
            else {
                pending.clear();
                Stop();
                Start();
                if (QTest::currentTestFailed()) wrong = QStringLiteral("the program did not start again");
            }
        } else if (!form->isVisible()) {
            wrong = QStringLiteral("the main window closed without Exit");
        } else {
            wrong = Violation();
        }
        if (!wrong.isEmpty()) {
            QString message = QStringLiteral("seed %1, event %2 of %3: %4\nlast events, oldest first:")
                                  .arg(seed)
                                  .arg(index)
                                  .arg(events)
                                  .arg(wrong);
            for (const QString& event : recent) message += QStringLiteral("\n  ") + event;
            Stop();
            reports.reset();
            QFAIL(qPrintable(message));
        }
    }
    QString summary;
    for (const auto& [what, count] : counts) summary += QStringLiteral("%1 %2, ").arg(count).arg(what);
    qInfo("%lld events in %lld ms: %s", events, static_cast<long long>(clock.elapsed()), qPrintable(summary));
    Stop();
    reports.reset();
}

QTEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
