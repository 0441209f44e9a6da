#pragma once

// Small pictures made on the spot: the bytes of a picture file of one colour.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// The bytes of a `size` picture filled with `colour`, in the image format `format` ("PNG", "BMP", ...).
inline QByteArray Picture(QColor colour, const char* format = "PNG", QSize size = QSize(8, 6))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
