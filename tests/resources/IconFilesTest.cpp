// The program icon as each platform gets it: the XPM sources, the .ico and
// PNGs the build makes from them, and the copies compiled into the program.
// The pictures are decoded with Qt's own readers, so the converter is held
// against an implementation that shares none of its code.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The standard 16-colour Windows palette, in colour-table order.
const QList<QRgb> kPalette = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
    qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
};

struct Picture {
    int size;
    const char* xpm;
    const char* png;
};

// In the order the .ico holds them.
const Picture kPictures[] = {
    {32, BREVANTA_XPM_32, BREVANTA_PNG_32},
    {16, BREVANTA_XPM_16, BREVANTA_PNG_16},
};

QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage loadXpm(const QString& path)
{
    return argb(QImage(path, "XPM"));
}

// "" when both show the same pixels; transparent pixels match whatever
// colour they hide.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            if (qAlpha(a) == 0 && qAlpha(e) == 0)
                continue;
            if (a != e)
                return QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                    .arg(x).arg(y).arg(a, 8, 16, QLatin1Char('0')).arg(e, 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

quint32 le(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<quint8>(bytes.at(at + i));
    return value;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray xpm(const QByteArray& values, const QList<QByteArray>& lines)
{
    QByteArray text = "/* XPM */\nstatic const char *const test[] = {\n\"" + values + "\"";
    for (const QByteArray& line : lines)
        text += ",\n\"" + line + "\"";
    return text + "\n};\n";
}

} // namespace

class IconFilesTest : public QObject {
    Q_OBJECT

private slots:
    void sourcesUseOnlyThePaletteAndTransparency_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("path");
        for (const Picture& picture : kPictures)
            QTest::addRow("%dx%d", picture.size, picture.size) << picture.size << QString(picture.xpm);
    }

    void sourcesUseOnlyThePaletteAndTransparency()
    {
        QFETCH(int, size);
        QFETCH(QString, path);
        const QImage image = loadXpm(path);
        QCOMPARE(image.size(), QSize(size, size));
        int transparent = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0) {
                    ++transparent;
                    continue;
                }
                QVERIFY2(qAlpha(pixel) == 255 && kPalette.contains(pixel),
                         qPrintable(QStringLiteral("(%1, %2) is #%3").arg(x).arg(y).arg(pixel, 8, 16, QLatin1Char('0'))));
            }
        }
        QVERIFY2(transparent > 0, "the screen shape leaves the icon's corners transparent");
    }

    void icoDecodesToTheSources()
    {
        QImageReader reader(BREVANTA_ICO, "ico");
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QCOMPARE(reader.imageCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = argb(reader.read());
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            const QString difference = firstDifference(image, loadXpm(kPictures[i].xpm));
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("image %1: ").arg(i) + difference));
        }
    }

    // What Windows' loader relies on and a forgiving decoder would not
    // notice: directory fields, 4-bit DIBs of double height with the standard
    // colour table, black under every masked pixel (the AND mask clears the
    // background, the XOR bitmap is then drawn over it), zeroed row padding.
    void icoHasTheWindowsLayout()
    {
        const QByteArray ico = readAll(BREVANTA_ICO);
        QVERIFY(ico.size() >= 6 + 2 * 16);
        QCOMPARE(le(ico, 0, 2), 0u); // reserved
        QCOMPARE(le(ico, 2, 2), 1u); // icon, not cursor
        QCOMPARE(le(ico, 4, 2), 2u); // images

        quint32 expectedOffset = 6 + 2 * 16;
        for (int i = 0; i < 2; ++i) {
            const int size = kPictures[i].size;
            const qsizetype entry = 6 + 16 * i;
            const int xorStride = (size * 4 + 31) / 32 * 4;
            const int andStride = (size + 31) / 32 * 4;
            const quint32 bytes = 40 + 16 * 4 + static_cast<quint32>((xorStride + andStride) * size);
            QCOMPARE(le(ico, entry + 0, 1), quint32(size)); // width
            QCOMPARE(le(ico, entry + 1, 1), quint32(size)); // height
            QCOMPARE(le(ico, entry + 2, 1), 16u);           // colours
            QCOMPARE(le(ico, entry + 3, 1), 0u);            // reserved
            QCOMPARE(le(ico, entry + 4, 2), 1u);            // planes
            QCOMPARE(le(ico, entry + 6, 2), 4u);            // bits per pixel
            QCOMPARE(le(ico, entry + 8, 4), bytes);
            QCOMPARE(le(ico, entry + 12, 4), expectedOffset);
            QVERIFY(qsizetype(expectedOffset + bytes) <= ico.size());

            const qsizetype dib = expectedOffset;
            QCOMPARE(le(ico, dib + 0, 4), 40u);                  // BITMAPINFOHEADER
            QCOMPARE(le(ico, dib + 4, 4), quint32(size));
            QCOMPARE(le(ico, dib + 8, 4), quint32(2 * size));    // XOR bitmap and AND mask
            QCOMPARE(le(ico, dib + 12, 2), 1u);
            QCOMPARE(le(ico, dib + 14, 2), 4u);
            QCOMPARE(le(ico, dib + 16, 4), 0u);                  // BI_RGB
            QVERIFY(le(ico, dib + 32, 4) == 0 || le(ico, dib + 32, 4) == 16); // colours used
            for (int c = 0; c < 16; ++c) {
                const qsizetype at = dib + 40 + 4 * c;
                const QRgb colour = qRgb(le(ico, at + 2, 1), le(ico, at + 1, 1), le(ico, at, 1));
                QCOMPARE(colour, kPalette[c]);
                QCOMPARE(le(ico, at + 3, 1), 0u);
            }

            const QImage source = loadXpm(kPictures[i].xpm);
            const qsizetype xorBits = dib + 40 + 16 * 4;
            const qsizetype andBits = xorBits + qsizetype(xorStride) * size;
            for (int row = 0; row < size; ++row) {
                const int y = size - 1 - row; // bottom-up
                const qsizetype xorRow = xorBits + qsizetype(row) * xorStride;
                const qsizetype andRow = andBits + qsizetype(row) * andStride;
                for (int x = 0; x < size; ++x) {
                    const quint32 pair = le(ico, xorRow + x / 2, 1);
                    const quint32 index = x % 2 == 0 ? pair >> 4 : pair & 0xF;
                    const bool masked = (le(ico, andRow + x / 8, 1) >> (7 - x % 8)) & 1;
                    const QRgb expected = source.pixel(x, y);
                    const QString where = QStringLiteral("image %1 pixel (%2, %3)").arg(i).arg(x).arg(y);
                    QVERIFY2(masked == (qAlpha(expected) == 0), qPrintable(where));
                    QVERIFY2(masked ? index == 0 : kPalette[int(index)] == expected, qPrintable(where));
                }
                for (int x = size; x < xorStride * 2; ++x)
                    QVERIFY2(((le(ico, xorRow + x / 2, 1) >> (x % 2 == 0 ? 4 : 0)) & 0xF) == 0, "XOR row padding");
                for (int x = size; x < andStride * 8; ++x)
                    QVERIFY2(((le(ico, andRow + x / 8, 1) >> (7 - x % 8)) & 1) == 0, "AND row padding");
            }
            expectedOffset += bytes;
        }
        QCOMPARE(qsizetype(expectedOffset), ico.size());
    }

    void pngsDecodeToTheSources_data()
    {
        QTest::addColumn<QString>("png");
        QTest::addColumn<QString>("xpm");
        for (const Picture& picture : kPictures)
            QTest::addRow("%dx%d", picture.size, picture.size) << QString(picture.png) << QString(picture.xpm);
    }

    void pngsDecodeToTheSources()
    {
        QFETCH(QString, png);
        QFETCH(QString, xpm);
        const QImage image(png, "PNG");
        QVERIFY(!image.isNull());
        QVERIFY(image.hasAlphaChannel());
        const QString difference = firstDifference(argb(image), loadXpm(xpm));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The program loads its window icon and the About picture from here.
    void sourcesAreCompiledIntoTheProgram_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("source");
        QTest::newRow("32x32") << QStringLiteral(":/icons/brevanta-32.xpm") << QStringLiteral(BREVANTA_XPM_32);
        QTest::newRow("16x16") << QStringLiteral(":/icons/brevanta-16.xpm") << QStringLiteral(BREVANTA_XPM_16);
    }

    void sourcesAreCompiledIntoTheProgram()
    {
        QFETCH(QString, resource);
        QFETCH(QString, source);
        const QByteArray compiled = readAll(resource);
        QVERIFY2(!compiled.isEmpty(), qPrintable(resource));
        QCOMPARE(compiled, readAll(source));
        QVERIFY(!QImage(resource).isNull());
    }

    // The converter reads more of XPM than the sources use today, and the
    // whole palette; where it accepts a picture, both of its outputs must
    // show the pixels Qt sees.
    void converterReadsXpmVariants()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath("variants.xpm");
        QFile in(input);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("/* XPM */\n/* two characters per pixel, comments between strings,\n"
                 "   lower-case hex, several contexts per colour */\n"
                 "static const char *const v[] = {\n\"4 2 4 2 XPMEXT\",\n"
                 "\"..\tc none\",\n\"#a m black c #800000\",\n/* colour */ \"x  s shade c #0000ff\",\n"
                 "\"o c #808000\",\n"
                 "\"..#ax o \",\n\"o x ..#a\",\n\"XPMEXT ext\", \"XPMENDEXT\"\n};\n");
        in.close();
        const QImage expected = loadXpm(input);
        QCOMPARE(expected.size(), QSize(4, 2));
        for (const char* format : {"png", "ico"}) {
            const QString out = dir.filePath(QStringLiteral("variants.") + format);
            QProcess converter;
            converter.start(BREVANTA_XPM2ICO, {format, out, input});
            QVERIFY(converter.waitForFinished(30000));
            QVERIFY2(converter.exitCode() == 0, converter.readAllStandardError().constData());
            const QString difference = firstDifference(argb(QImage(out, format)), expected);
            QVERIFY2(difference.isEmpty(), qPrintable(format + (": " + difference)));
        }
    }

    void converterRefusesFaultyPictures_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray none = "  c None";
        const QByteArray black = "k c #000000";
        QTest::newRow("colour off the palette")
            << xpm("2 1 2 1", {none, "k c #C0C0C1", "k "}) << "colour \"#C0C0C1\" of key \"k\" is not in the standard 16-colour palette";
        QTest::newRow("colour by name")
            << xpm("2 1 2 1", {none, "k c black", "k "}) << "colour \"black\" of key \"k\" is neither None nor #RRGGBB";
        QTest::newRow("no colour context")
            << xpm("2 1 2 1", {none, "k m #000000", "k "}) << "key \"k\" has no colour (c) entry";
        QTest::newRow("key defined twice")
            << xpm("2 1 3 1", {none, black, "k c #FFFFFF", "k "}) << "key \"k\" is defined twice";
        QTest::newRow("undefined key")
            << xpm("2 1 2 1", {none, black, "kx"}) << "pixel row 1 uses the undefined key \"x\"";
        QTest::newRow("short row")
            << xpm("2 2 2 1", {none, black, "k ", "k"}) << "pixel row 2 has 1 characters, expected 2";
        QTest::newRow("missing row")
            << xpm("2 2 2 1", {none, black, "k "}) << "expected 2 pixel rows, found 1";
        QTest::newRow("extra row")
            << xpm("2 1 2 1", {none, black, "k ", " k"}) << "expected 1 pixel rows, found 2";
        QTest::newRow("too large for an icon")
            << xpm("257 1 2 1", {none, black, QByteArray(257, 'k')}) << "size 257 x 1 is outside 1 to 256 pixels";
        QTest::newRow("not XPM")
            << xpm("2 1 2 1", {none, black, "k "}).mid(10) << "not an XPM file";
    }

    void converterRefusesFaultyPictures()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath("faulty.xpm");
        QFile in(input);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(text);
        in.close();

        for (const char* mode : {"png", "ico"}) {
            const QString out = dir.filePath(QStringLiteral("out.") + mode);
            QStringList arguments{mode, out};
            if (QByteArray(mode) == "ico")
                arguments << BREVANTA_XPM_32; // a good picture first: nothing may be written all the same
            arguments << input;
            QProcess converter;
            converter.start(BREVANTA_XPM2ICO, arguments);
            QVERIFY(converter.waitForFinished(30000));
            const QString errors = QString::fromUtf8(converter.readAllStandardError());
            QCOMPARE(converter.exitStatus(), QProcess::NormalExit);
            QCOMPARE(converter.exitCode(), 1);
            QVERIFY2(errors.contains(input + ": " + message), qPrintable(errors));
            QVERIFY(!QFile::exists(out));
            QVERIFY(!QFile::exists(out + ".tmp"));
        }
    }
};

QTEST_GUILESS_MAIN(IconFilesTest)
#include "IconFilesTest.moc"
