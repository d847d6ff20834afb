#include "windows/base/FormParts.h"

#include "workbench/TaskCode.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace brevanta {

QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QComboBox* SizeBox(const char* name, const char* context, const char* accessibleName, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (int size = 1; size <= TaskSpec::kMaxSize; ++size) box->addItem(QString::number(size));
    box->setAccessibleName(QCoreApplication::translate(context, accessibleName));
    return box;
}

} // namespace brevanta
