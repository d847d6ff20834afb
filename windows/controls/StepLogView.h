#pragma once

#include "workbench/Listeners.h"

#include <QAbstractListModel>
#include <QListView>

#include <functional>
#include <vector>

namespace brevanta {

class StepLog;

// Presents the workbench's step log to a list view without copying it. Each
// line's accessible description names the cells it is about.
class StepLogModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit StepLogModel(StepLog& log, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    StepLog& log_;
    std::vector<ScopedConnection> connections_;
};

// The step log on screen: a plain list with single selection, 13-pixel
// lines, that stays where the user left it while lines arrive and shows the
// log's font by name. The line the user selects becomes the log's selected
// line; a log emptied for a new product shows from its top again. A double
// click, or Enter for those who work from the keyboard, runs `activate`.
class StepLogView : public QListView {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 13;

    StepLogView(StepLog& log, std::function<void()> activate, QWidget* parent = nullptr);

    // The height of every line: kItemHeight unless a zoomed window sets
    // another.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void FollowFontName();

    StepLog& log_;
    std::function<void()> activate_;
    int itemHeight_ = kItemHeight;
    std::vector<ScopedConnection> connections_;
};

} // namespace brevanta
