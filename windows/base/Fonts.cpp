/*
 * Builds layout fonts by face name and pixel height, and registers two face names to render with
 * installed faces, each tried in the order listed, Liberation first.
 */
#include "windows/base/Fonts.h"

#include <QFont>
#include <QStringList>

namespace brevanta {

QFont LayoutFont(const char* family, int pixelHeight, bool bold)
{
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void RegisterFontSubstitutions()
{
    const QStringList sans{QString::fromLatin1("Liberation Sans"), QString::fromLatin1("Arial")};
    const QStringList mono{QString::fromLatin1("Liberation Mono"), QString::fromLatin1("Courier")};
    QFont::insertSubstitutions(QString::fromLatin1("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QString::fromLatin1("Courier New"), mono);
}

} // namespace brevanta
