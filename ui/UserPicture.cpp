#include "ui/UserPicture.h"

#include "platform/RegularFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QXmlStreamReader>

namespace {
// Whether an SVG picture has an <image> that draws another file rather than data it carries itself.
bool NamesOtherFiles(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("image"))
            continue;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (attribute.name() == QLatin1String("href") &&
                !attribute.value().trimmed().startsWith(QLatin1String("data")))
                return true;
        }
    }
    return false;
}
}  // namespace

QImage DecodeUserPicture(QByteArray bytes, int megabytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(megabytes);
    const QByteArray format = reader.format();
    if (format.isEmpty() || format == "svgz" || (format == "svg" && NamesOtherFiles(bytes)))
        return QImage();
    return reader.read();
}

namespace {
// The logo fills a box of 239 x 96 pixels: a picture file beyond these is no logo, and would only cost start-up time
// and memory.
constexpr qint64 kMaxLogoFileBytes = qint64(8) * 1024 * 1024;
constexpr int kMaxLogoMegabytes = 64;  // decoded; 4096 x 4096 pixels of 32 bits
}  // namespace

bool LoadConfiguredAboutLogo(const QString& path, QImage& logo)
{
    if (path.isEmpty()) {
        logo = QImage();
        return true;
    }
    // Read through the program's own opening rule (a regular file, never waiting), then decoded from memory.
    QByteArray bytes;
    if (ReadRegularFile(path, kMaxLogoFileBytes, bytes) != FileRefusal::None)
        return false;  // the earlier logo, if any, stays
    const QImage image = DecodeUserPicture(std::move(bytes), kMaxLogoMegabytes);
    if (image.isNull())
        return false;
    logo = image;
    return true;
}
