#pragma once

#include "windows/ProgramFeatures.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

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

// Takes both down, the About window first: the main window points to it.
inline void CloseProgram(std::unique_ptr<brevanta::TForm1>& form, std::unique_ptr<brevanta::TForm2>& about)
{
    about.reset();
    form.reset();
}
