/*
 * Turns the core's UTF-8 strings into QStrings, keeping or dropping a leading U+FEFF as the header
 * describes.
 */
#include "windows/base/CellText.h"

#include <QStringDecoder>

namespace brevanta {

QString CellText(const std::string& text)
{
    // ConvertInitialBom makes the decoder keep a leading U+FEFF as a character instead of skipping
    // it.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace brevanta
