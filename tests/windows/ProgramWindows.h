#pragma once

#include "windows/ProgramFeatures.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/practice/PracticeWindow.h"
#include "windows/worksheet/WorksheetWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

// The two windows as the program builds them, with every feature added, the
// main window shown and active: what a person meets at the start.
inline void OpenProgram(std::unique_ptr<brevanta::TForm1>& form, std::unique_ptr<brevanta::TForm2>& about)
{
    form = std::make_unique<brevanta::TForm1>();
    about = std::make_unique<brevanta::TForm2>();
    form->SetAboutWindow(about.get());
    brevanta::AddProgramFeatures(*form, *about);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

// The program's window of type W that shows, if any.
template <typename W>
W* ShownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(widget); window && window->isVisible()) return window;
    return nullptr;
}

// The worksheet window, opened by a click on the practice window's
// "Worksheet…".
inline brevanta::WorksheetWindow* OpenWorksheetFrom(brevanta::PracticeWindow& practice)
{
    if (!practice.worksheet) return nullptr;
    QTest::mouseClick(practice.worksheet, Qt::LeftButton);
    return ShownWindow<brevanta::WorksheetWindow>();
}

// Takes both down, the About window first: the main window points to it.
inline void CloseProgram(std::unique_ptr<brevanta::TForm1>& form, std::unique_ptr<brevanta::TForm2>& about)
{
    about.reset();
    form.reset();
}
