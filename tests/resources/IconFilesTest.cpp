// The program icon as each platform gets it: the XPM sources, the .ico and
// PNGs the build makes from them with Debian's image tools, and the copies
// compiled into the program. The pictures are decoded with Qt's own readers
// and the .ico also byte by byte, so each tool's output is held against
// code that shares none of it.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QImageReader>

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
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            if (qAlpha(a) == 0 && qAlpha(e) == 0) continue;
            if (a != e)
                return QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(a, 8, 16, QLatin1Char('0'))
                    .arg(e, 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

quint32 le(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<quint8>(bytes.at(at + i));
    return value;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
                QVERIFY2(
                    qAlpha(pixel) == 255 && kPalette.contains(pixel),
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
    // notice: directory fields, 4-bit DIBs of double height with a 16-entry
    // colour table, black under every masked pixel (the AND mask clears the
    // background, the XOR bitmap is then drawn over it), zeroed row padding.
    // The table holds only colours of the standard 16-colour palette, so that
    // a 16-colour display shows the icon exactly; their order is the
    // writer's choice (icotool's is not the palette's).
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
            QCOMPARE(le(ico, entry + 2, 1), 16u); // colours
            QCOMPARE(le(ico, entry + 3, 1), 0u); // reserved
            QCOMPARE(le(ico, entry + 4, 2), 1u); // planes
            QCOMPARE(le(ico, entry + 6, 2), 4u); // bits per pixel
            QCOMPARE(le(ico, entry + 8, 4), bytes);
            QCOMPARE(le(ico, entry + 12, 4), expectedOffset);
            QVERIFY(qsizetype(expectedOffset + bytes) <= ico.size());

            const qsizetype dib = expectedOffset;
            QCOMPARE(le(ico, dib + 0, 4), 40u); // BITMAPINFOHEADER
            QCOMPARE(le(ico, dib + 4, 4), quint32(size));
            QCOMPARE(le(ico, dib + 8, 4), quint32(2 * size)); // XOR bitmap and AND mask
            QCOMPARE(le(ico, dib + 12, 2), 1u);
            QCOMPARE(le(ico, dib + 14, 2), 4u);
            QCOMPARE(le(ico, dib + 16, 4), 0u); // BI_RGB
            QVERIFY(le(ico, dib + 32, 4) == 0 || le(ico, dib + 32, 4) == 16); // colours used
            QList<QRgb> table;
            for (int c = 0; c < 16; ++c) {
                const qsizetype at = dib + 40 + 4 * c;
                const QRgb colour = qRgb(le(ico, at + 2, 1), le(ico, at + 1, 1), le(ico, at, 1));
                QVERIFY2(kPalette.contains(colour),
                         qPrintable(QStringLiteral("colour %1 is #%2").arg(c).arg(colour, 8, 16, QLatin1Char('0'))));
                QCOMPARE(le(ico, at + 3, 1), 0u);
                table.append(colour);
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
                    QVERIFY2(table[int(index)] == (masked ? qRgb(0, 0, 0) : expected), qPrintable(where));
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
};

QTEST_GUILESS_MAIN(IconFilesTest)
#include "IconFilesTest.moc"
