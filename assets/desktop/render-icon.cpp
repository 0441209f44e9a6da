// render-icon: turns the program icon's SVG source into a square PNG of a given size.
// Used at build time to make the hicolor PNG icons:
//     render-icon SOURCE.svg SIZE OUTPUT.png
// The picture keeps its proportions and is centred on a transparent square.
// Run with QT_QPA_PLATFORM=offscreen so that no display is needed.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSaveFile>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 4096;

int fail(const QString &message)
{
    std::fprintf(stderr, "render-icon: %s\n", message.toLocal8Bit().constData());
    return 1;
}

// The largest rectangle of the picture's proportions that fits the square, centred in it.
QRectF fitted(const QSizeF &picture, int side)
{
    if (picture.isEmpty())
        return QRectF(0, 0, side, side);
    const QSizeF scaled = picture.scaled(side, side, Qt::KeepAspectRatio);
    return QRectF((side - scaled.width()) / 2.0, (side - scaled.height()) / 2.0,
                  scaled.width(), scaled.height());
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt complains on stderr when there is no runtime directory, as in most build
    // environments; a private one for this short run keeps the build output clean.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));

    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: render-icon SOURCE.svg SIZE OUTPUT.png"));

    const QString source = args.at(1);
    bool isNumber = false;
    const int side = args.at(2).toInt(&isNumber);
    const QString output = args.at(3);
    if (!isNumber || side < kMinSize || side > kMaxSize)
        return fail(QStringLiteral("size must be a whole number from %1 to %2, not \"%3\"")
                        .arg(kMinSize).arg(kMaxSize).arg(args.at(2)));

    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read the SVG picture \"%1\"").arg(source));

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, fitted(renderer.viewBoxF().size(), side));
    }

    // Written whole or not at all, so an interrupted build never leaves half an icon behind.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(output, file.errorString()));
    if (!image.save(&file, "PNG"))
        return fail(QStringLiteral("cannot encode the PNG picture \"%1\"").arg(output));
    if (!file.commit())
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(output, file.errorString()));
    return 0;
}
