// Preview of the artwork as the player sees it: the landscape with every pot, the caught
// leprechaun and each peeking picture drawn at its place in the main window, plus zoomed
// and high-DPI renders of every picture. Writes PNGs to look at; it checks nothing itself.
//
//   mirel_compose OUTDIR [SVGDIR]
//
// SVGDIR defaults to the compiled-in resources (":/pictures"); pass assets/pictures to
// see edits without rebuilding.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Placed {
    QRect rect;        // in landscape pixels
    QString picture;   // file name without folder
};

// The window shows 792 x 554 pixels of the 800 x 600 landscape.
const QRect clientArea(0, 0, 792, 554);

const std::vector<Placed> pots = {
    {{242, 400, 162, 105}, "pot-a.svg"}, {{284, 316, 87, 65}, "pot-b.svg"},
    {{687, 295, 98, 96}, "pot-c.svg"},   {{24, 264, 60, 43}, "pot-d.svg"},
    {{280, 256, 78, 59}, "pot-b.svg"},   {{504, 212, 54, 53}, "pot-d.svg"},
    {{339, 216, 54, 29}, "pot-e.svg"},   {{197, 313, 81, 61}, "pot-b.svg"},
    {{407, 202, 64, 44}, "pot-d.svg"},   {{261, 220, 60, 37}, "pot-e.svg"},
    {{368, 264, 81, 73}, "pot-f.svg"},   {{90, 304, 90, 67}, "pot-b.svg"},
    {{19, 315, 68, 51}, "pot-g.svg"},    {{168, 375, 103, 72}, "pot-g.svg"},
    {{23, 376, 132, 109}, "pot-f.svg"},
};

const std::vector<Placed> peeks = {
    {{117, 119, 52, 65}, "peek-p1.svg"},  {{173, 240, 63, 40}, "peek-p2.svg"},
    {{23, 165, 34, 64}, "peek-p3.svg"},   {{537, 144, 51, 71}, "peek-p4.svg"},
    {{761, 149, 34, 64}, "peek-p3.svg"},  {{27, 529, 63, 40}, "peek-p2.svg"},
    {{-21, 138, 52, 65}, "peek-p1.svg"},  {{742, 224, 63, 40}, "peek-p2.svg"},
    {{565, 527, 76, 43}, "peek-p2.svg"},  {{136, 514, 103, 41}, "peek-p5.svg"},
    {{8, 525, 103, 41}, "peek-p6.svg"},   {{398, 512, 103, 41}, "peek-p7.svg"},
    {{653, 436, 200, 150}, "lep-5.svg"},
};

const QStringList frames = {"lep-0.svg", "lep-1.svg", "lep-2.svg", "lep-3.svg", "lep-4.svg",
                            "lep-5.svg", "lep-6.svg", "lep-6.svg", "lep-0.svg"};
const QPoint caughtAt(400, 329);
const QRect questionFrame(QPoint(168, 40), QPoint(630, 249));

QString svgDir;
std::map<QString, QSvgRenderer *> renderers;

QSvgRenderer *renderer(const QString &name)
{
    auto it = renderers.find(name);
    if (it != renderers.end())
        return it->second;
    auto *r = new QSvgRenderer(svgDir + "/" + name);
    if (!r->isValid())
        std::fprintf(stderr, "cannot load %s\n", qPrintable(name));
    renderers[name] = r;
    return r;
}

QSize naturalSize(const QString &name) { return renderer(name)->defaultSize(); }

// Each picture is a control of its own size, so nothing of it shows outside its box.
void draw(QPainter &p, const QString &name, const QRectF &where)
{
    p.save();
    p.setClipRect(where, Qt::IntersectClip);
    renderer(name)->render(&p, where);
    p.restore();
}

QImage landscape()
{
    QImage img(800, 600, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    draw(p, "landscape.svg", QRectF(0, 0, 800, 600));
    return img;
}

QImage zoomed(const QImage &img, int factor)
{
    return img.scaled(img.width() * factor, img.height() * factor, Qt::IgnoreAspectRatio,
                      Qt::FastTransformation);
}

void save(const QImage &img, const QString &path)
{
    if (!img.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// The scene with every place outlined, to see where decoration may go.
void writeMap(const QString &out)
{
    QImage img = landscape();
    QPainter p(&img);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::red, 1));
    for (const auto &pot : pots)
        p.drawRect(pot.rect.adjusted(0, 0, -1, -1));
    p.setPen(QPen(Qt::magenta, 1));
    for (const auto &peek : peeks)
        p.drawRect(peek.rect.adjusted(0, 0, -1, -1));
    p.setPen(QPen(Qt::yellow, 1));
    p.drawRect(QRect(caughtAt, QSize(200, 150)).adjusted(0, 0, -1, -1));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(questionFrame);
    p.drawRect(clientArea.adjusted(0, 0, -1, -1));
    p.end();
    save(img, out + "/map.png");
}

// Every pot won and the caught leprechaun in one pose, as in a lucky game.
void writeMeadow(const QString &out)
{
    for (int f = 0; f < 7; ++f) {
        QImage img = landscape();
        QPainter p(&img);
        for (const auto &pot : pots)
            draw(p, pot.picture, pot.rect);
        draw(p, frames[f], QRectF(caughtAt, naturalSize(frames[f])));
        if (f == 0) {
            p.end();
            save(img.copy(clientArea), out + "/meadow.png");
            p.begin(&img);
            p.fillRect(questionFrame, QColor(0, 64, 0));
            p.end();
            save(img.copy(clientArea), out + "/meadow-question.png");
        } else {
            p.end();
            save(img.copy(QRect(300, 200, 400, 354)), out + QString("/meadow-pose%1.png").arg(f));
        }
    }
}

// Each peeking place: the bare landscape beside the landscape with the picture, zoomed.
void writePeeks(const QString &out)
{
    const QImage bare = landscape();
    QImage scene = bare;
    {
        QPainter p(&scene);
        for (int i = 0; i < 12; ++i)   // the bottom right corner one would hide others
            if (i != 6 && i != 4)
                draw(p, peeks[i].picture, peeks[i].rect);
    }
    save(scene.copy(clientArea), out + "/peeks-most.png");

    for (int i = 0; i < int(peeks.size()); ++i) {
        const Placed &place = peeks[i];
        QImage with = bare;
        {
            QPainter p(&with);
            draw(p, place.picture, place.rect);
            // what lies beyond the window is greyed, as the player cannot see it
            p.fillRect(QRect(792, 0, 8, 600), QColor(0, 0, 0, 110));
            p.fillRect(QRect(0, 554, 792, 46), QColor(0, 0, 0, 110));
        }
        QRect crop = place.rect.adjusted(-30, -30, 30, 30).intersected(QRect(0, 0, 800, 600));
        const int zoom = place.rect.width() > 150 ? 2 : 4;
        QImage pair(crop.width() * 2 + 4, crop.height(), QImage::Format_ARGB32);
        pair.fill(Qt::black);
        QPainter p(&pair);
        p.drawImage(0, 0, bare.copy(crop));
        p.drawImage(crop.width() + 4, 0, with.copy(crop));
        p.end();
        save(zoomed(pair, zoom), out + QString("/peek-%1.png").arg(i, 2, 10, QChar('0')));
    }
}

void writePictures(const QString &out)
{
    const QStringList all = QDir(svgDir).entryList({"*.svg"}, QDir::Files, QDir::Name);
    for (const QString &name : all) {
        const QSize size = naturalSize(name);
        const QString base = QString(name).chopped(4);
        for (int scale : {1, 2}) {
            QImage img(size * scale, QImage::Format_ARGB32);
            img.fill(QColor(255, 0, 255));   // shows up wherever a picture is not opaque
            QPainter p(&img);
            draw(p, name, QRectF(QPointF(0, 0), size * scale));
            p.end();
            save(scale == 1 ? zoomed(img, name.startsWith("landscape") ? 1 : 4) : img,
                 out + QString("/%1-%2.png").arg(base, scale == 1 ? "zoom" : "2x"));
        }
    }
    // the icons at the sizes a desktop asks for
    for (const QString name : {"icon-program.svg", "icon-figure.svg"}) {
        QImage strip(16 + 24 + 32 + 48 + 64 + 7 * 6, 64 + 12, QImage::Format_ARGB32);
        strip.fill(QColor(200, 200, 200));
        QPainter p(&strip);
        int x = 6;
        for (int s : {16, 24, 32, 48, 64}) {
            QImage icon(s, s, QImage::Format_ARGB32);
            icon.fill(Qt::transparent);
            QPainter ip(&icon);
            draw(ip, name, QRectF(0, 0, s, s));
            ip.end();
            p.drawImage(x, 6, icon);
            x += s + 6;
        }
        p.end();
        save(zoomed(strip, 3), out + "/" + QString(name).chopped(4) + "-sizes.png");
    }
    // all poses side by side at the place the caught leprechaun stands, to judge the dance
    QImage strip(5 * 204, 2 * 154, QImage::Format_ARGB32);
    strip.fill(Qt::black);
    QPainter p(&strip);
    for (int f = 0; f < 9; ++f) {
        QImage cell(200, 150, QImage::Format_ARGB32);
        cell.fill(QColor(82, 255, 82));
        QPainter cp(&cell);
        draw(cp, frames[f], QRectF(QPointF(0, 0), naturalSize(frames[f])));
        cp.end();
        p.drawImage((f % 5) * 204, (f / 5) * 154, cell);
    }
    p.end();
    save(zoomed(strip, 2), out + "/poses.png");
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [SVGDIR]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    svgDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(":/pictures");
    QDir().mkpath(out);

    writeMap(out);
    if (argc > 3 && QString(argv[3]) == "map")
        return 0;
    writeMeadow(out);
    writePeeks(out);
    writePictures(out);
    return 0;
}
