#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace brevanta {

class TForm1;
class TForm2;
class ZoomLayout;

// The program's zoom: one level for all of its windows. A window follows
// it with Follow(); from then on it is laid out afresh at every level
// (ZoomLayout) and kept on its screen. The level is changed by the zoom
// actions, Ctrl with the mouse wheel over any following window, or
// SetLevel().
class Zoom : public QObject {
    Q_OBJECT
public:
    // Window-specific work at a level, beyond what ZoomLayout does.
    using SetZoom = std::function<void(int percent)>;

    explicit Zoom(QObject* parent = nullptr);
    ~Zoom() override;

    int Level() const { return level_; }

    // `window` follows the zoom from now on. It must stand at its designed
    // size (100 %) when it starts to follow; it is laid out at the current
    // level at once.
    void Follow(QWidget* window, SetZoom setZoom = {});
    // `window` follows the zoom, laying itself out at each level through
    // `setZoom`; it is counted in the screen's room and kept on the screen.
    // It must stand at 100 % when it starts to follow.
    void FollowOwnLayout(QWidget* window, SetZoom setZoom);

    // Lays every following window out at `percent`, or at the largest
    // level up to it at which each still fits its screen's available area.
    // A window moves up and left just as far as it must to stay inside.
    // When the screen stopped the zoom short, throws the core's Exception
    // with a sentence that says so, after the fitting level is in place.
    void SetLevel(int percent);
    void ZoomIn();
    void ZoomOut();
    void ActualSize();

    // The level of the program's zoom, for what is built on the fly (the
    // error report); 100 when nothing zooms.
    static int ProgramLevel();

signals:
    void LevelChanged(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Follower;
    void Join(std::unique_ptr<Follower> follower);
    void KeepOnScreen(QWidget& window) const;
    bool Follows(const QWidget* window) const;

    int level_ = 100;
    int wheelAngle_ = 0;
    std::vector<std::unique_ptr<Follower>> followers_;
};

// Zooms the font of a window built on the fly (a message box) to the
// program's level.
void ApplyProgramZoom(QWidget& window);

// The zoom of the main and About windows, with its actions in the main
// window's menu and the same shortcuts in the About window. Returns the
// zoom, owned by `form1`; ZoomOf(form1) finds it again.
Zoom* AddZoomFeature(TForm1& form1, TForm2& form2);
// The zoom's shortcuts in another window that follows it.
void AddZoomShortcuts(Zoom* zoom, QWidget& window);
Zoom* ZoomOf(const TForm1& form1);

} // namespace brevanta
