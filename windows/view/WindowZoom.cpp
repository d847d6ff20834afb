#include "windows/view/WindowZoom.h"

#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/base/FailureReport.h"
#include "windows/base/ProgramActions.h"
#include "windows/view/ZoomLayout.h"
#include "workbench/Exceptions.h"
#include "workbench/view/Zoom.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>

namespace brevanta {

namespace {

int programLevel = kActualSize;

// A window's frame, which the window system draws round the client area and
// no zoom changes. Before a window is first shown its frame is unknown; the
// frame of any shown window of the program stands in for it.
QSize FrameOf(const QWidget& window)
{
    return window.frameGeometry().size() - window.geometry().size();
}

} // namespace

struct Zoom::Follower {
    QPointer<QWidget> window;
    std::unique_ptr<ZoomLayout> layout; // null: the window lays itself out
    SetZoom setZoom;
    QSize designedSize;

    void Apply(int level) const
    {
        if (layout) layout->Apply(level);
        if (setZoom) setZoom(level);
    }
};

Zoom::Zoom(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

Zoom::~Zoom()
{
    programLevel = kActualSize;
}

int Zoom::ProgramLevel()
{
    return programLevel;
}

void Zoom::Follow(QWidget* window, SetZoom setZoom)
{
    auto layout = std::make_unique<ZoomLayout>(*window);
    const QSize designed = layout->DesignedSize();
    Join(std::make_unique<Follower>(Follower{window, std::move(layout), std::move(setZoom), designed}));
}

void Zoom::FollowOwnLayout(QWidget* window, SetZoom setZoom)
{
    // Not shown yet, its layout has not given it its size.
    const QSize designed = window->isVisible() ? window->size() : window->sizeHint().expandedTo(window->minimumSize());
    Join(std::make_unique<Follower>(Follower{window, nullptr, std::move(setZoom), designed}));
}

void Zoom::Join(std::unique_ptr<Follower> follower)
{
    if (level_ != kActualSize) {
        follower->Apply(level_);
        KeepOnScreen(*follower->window);
    }
    followers_.push_back(std::move(follower));
}

bool Zoom::Follows(const QWidget* window) const
{
    return std::any_of(followers_.begin(), followers_.end(),
                       [window](const auto& follower) { return follower->window == window; });
}

void Zoom::SetLevel(int percent)
{
    const int wanted = std::clamp(percent, kZoomLevels.front(), kZoomLevels.back());
    QSize knownFrame(0, 0);
    for (const auto& follower : followers_)
        if (follower->window && follower->window->isVisible())
            knownFrame = knownFrame.expandedTo(FrameOf(*follower->window));
    int level = wanted;
    for (const auto& follower : followers_) {
        QWidget* window = follower->window;
        if (!window || !window->screen()) continue;
        const QSize frame = window->isVisible() ? FrameOf(*window) : knownFrame;
        const QSize designed = follower->designedSize;
        const QRect area = window->screen()->availableGeometry();
        level = LargestFittingZoom(level, {designed.width(), designed.height(), frame.width(), frame.height()},
                                   area.width(), area.height());
    }

    if (level != level_) {
        level_ = level;
        programLevel = level;
        for (const auto& follower : followers_) {
            if (!follower->window) continue;
            follower->Apply(level);
            KeepOnScreen(*follower->window);
        }
        emit LevelChanged(level);
    }
    if (level < wanted) throw Exception(ZoomNoRoomText(wanted, level));
}

void Zoom::ZoomIn()
{
    SetLevel(NextZoomLevel(level_));
}

void Zoom::ZoomOut()
{
    SetLevel(PreviousZoomLevel(level_));
}

void Zoom::ActualSize()
{
    SetLevel(kActualSize);
}

// Where the window is, unless its zoomed frame would leave the screen's
// available area: then up and left just enough.
void Zoom::KeepOnScreen(QWidget& window) const
{
    if (!window.screen()) return;
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QPoint kept(KeptInside(frame.x(), frame.width(), area.x(), area.width()),
                      KeptInside(frame.y(), frame.height(), area.y(), area.height()));
    if (kept != frame.topLeft()) window.move(kept);
}

bool Zoom::eventFilter(QObject* watched, QEvent* event)
{
    // A window shown again at another level than it last showed at, or
    // on a smaller screen, still shows whole.
    if (event->type() == QEvent::Show && watched->isWidgetType() && Follows(static_cast<QWidget*>(watched)))
        KeepOnScreen(*static_cast<QWidget*>(watched));
    // A context menu is a window of its own, built when it opens, which
    // takes no font from the window it belongs to: it gets the zoomed one
    // once, before it first shows.
    if (event->type() == QEvent::Polish) {
        if (auto* menu = qobject_cast<QMenu*>(watched);
            menu && menu->parentWidget() && Follows(menu->parentWidget()->window()))
            ApplyProgramZoom(*menu);
        // So is the error box, whichever window it stands over.
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && box->objectName() == QLatin1String(kErrorBoxName))
            ApplyProgramZoom(*box);
    }
    if (event->type() == QEvent::Wheel && watched->isWidgetType()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() == Qt::ControlModifier && Follows(static_cast<QWidget*>(watched)->window())) {
            // One notch of a wheel is 120; finer wheels and touchpads add up
            // to notches.
            wheelAngle_ += wheel->angleDelta().y();
            while (wheelAngle_ >= 120) {
                wheelAngle_ -= 120;
                RunHandler([this] { ZoomIn(); });
            }
            while (wheelAngle_ <= -120) {
                wheelAngle_ += 120;
                RunHandler([this] { ZoomOut(); });
            }
            wheel->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ApplyProgramZoom(QWidget& window)
{
    const int level = Zoom::ProgramLevel();
    if (level == kActualSize) return;
    QFont font = window.font();
    if (font.pixelSize() > 0) font.setPixelSize(Zoomed(font.pixelSize(), level));
    else font.setPointSizeF(font.pointSizeF() * level / 100.0);
    window.setFont(font);
}

namespace {

struct ZoomAction {
    const char* text;
    QList<QKeySequence> shortcuts;
    void (Zoom::*run)();
};

const QList<ZoomAction>& ZoomActions()
{
    static const QList<ZoomAction> actions{
        // Ctrl+= too: the plus sign is Shift+= on many keyboards.
        {QT_TRANSLATE_NOOP("WindowZoom", "Zoom in"),
         StandardShortcuts(QKeySequence::ZoomIn,
                           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
         &Zoom::ZoomIn},
        {QT_TRANSLATE_NOOP("WindowZoom", "Zoom out"),
         StandardShortcuts(QKeySequence::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}), &Zoom::ZoomOut},
        {QT_TRANSLATE_NOOP("WindowZoom", "Actual size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, &Zoom::ActualSize},
    };
    return actions;
}

} // namespace

void AddZoomShortcuts(Zoom* zoom, QWidget& window)
{
    for (const ZoomAction& zoomAction : ZoomActions()) {
        const auto run = zoomAction.run;
        auto* action = new QAction(QCoreApplication::translate("WindowZoom", zoomAction.text), &window);
        action->setShortcuts(zoomAction.shortcuts);
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, zoom, [zoom, run] { RunHandler([&] { (zoom->*run)(); }); });
        window.addAction(action);
    }
}

Zoom* AddZoomFeature(TForm1& form1, TForm2& form2)
{
    auto* zoom = new Zoom(&form1);
    zoom->setObjectName(QStringLiteral("zoom"));
    zoom->Follow(&form1);
    zoom->Follow(&form2);
    for (const ZoomAction& zoomAction : ZoomActions()) {
        const auto run = zoomAction.run;
        form1.Actions().Add(ProgramActions::Section::View, QCoreApplication::translate("WindowZoom", zoomAction.text),
                            zoomAction.shortcuts, [zoom, run](QWidget*) { (zoom->*run)(); });
    }
    // The About window takes the same keys, for itself.
    AddZoomShortcuts(zoom, form2);
    return zoom;
}

Zoom* ZoomOf(const TForm1& form1)
{
    return form1.findChild<Zoom*>(QStringLiteral("zoom"), Qt::FindDirectChildrenOnly);
}

} // namespace brevanta
