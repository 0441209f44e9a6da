#include "ui/UserPicture.h"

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
