#include "ProgramFeatures.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/brevanta-32.xpm"));
    icon.addFile(QStringLiteral(":/icons/brevanta-16.xpm"));
    application.setWindowIcon(icon);
    // Lets desktops match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tolvey.brevanta"));

    brevanta::TForm1 form1;
    brevanta::TForm2 form2;
    form1.SetAboutWindow(&form2);
    brevanta::AddProgramFeatures(form1, form2);
    form1.show();
    return application.exec();
}
