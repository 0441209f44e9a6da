// Guards the artwork the game is built with: every picture is in the resources and
// loads at its designed size; the pictures that stand for a piece of the scene are
// opaque, stay inside their box and match the landscape round the places they are
// shown at, so no rectangle edge gives a picture away.

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QSvgRenderer>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// Rendering needs a GUI application; it is made only when the tests run, not when
// they are merely listed.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_Pictures";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app.reset(); }

private:
    std::unique_ptr<QGuiApplication> app;
};
const auto *const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

const QRgb meadow = qRgb(82, 255, 82);
const QRgb aboutGreen = qRgb(128, 255, 128);
// the part of the landscape the main window shows
const QRect clientArea(0, 0, 792, 554);

QString resource(const char *name) { return QStringLiteral(":/pictures/") + QLatin1String(name); }

enum class Ground { Meadow, AboutGreen, Scene, Transparent };

struct Picture {
    const char *name;
    int width;
    int height;
    Ground ground;   // what its corners show
};

std::ostream &operator<<(std::ostream &out, const Picture &p) { return out << p.name; }

const std::vector<Picture> pictures = {
    {"landscape.svg", 800, 600, Ground::Scene},
    {"pot-a.svg", 120, 70, Ground::Meadow},
    {"pot-b.svg", 95, 60, Ground::Meadow},
    {"pot-c.svg", 120, 50, Ground::Meadow},
    {"pot-d.svg", 70, 35, Ground::Meadow},
    {"pot-e.svg", 80, 30, Ground::Meadow},
    {"pot-f.svg", 70, 70, Ground::Meadow},
    {"pot-g.svg", 81, 53, Ground::Meadow},
    {"peek-p1.svg", 52, 65, Ground::Scene},
    {"peek-p2.svg", 63, 40, Ground::Scene},
    {"peek-p3.svg", 34, 64, Ground::Scene},
    {"peek-p4.svg", 51, 71, Ground::Scene},
    {"peek-p5.svg", 103, 41, Ground::Meadow},
    {"peek-p6.svg", 103, 41, Ground::Meadow},
    {"peek-p7.svg", 103, 41, Ground::Meadow},
    {"lep-0.svg", 150, 150, Ground::Meadow},
    {"lep-1.svg", 150, 150, Ground::Meadow},
    {"lep-2.svg", 150, 150, Ground::Meadow},
    {"lep-3.svg", 150, 150, Ground::Meadow},
    {"lep-4.svg", 200, 150, Ground::Meadow},
    {"lep-5.svg", 200, 150, Ground::Meadow},
    {"lep-6.svg", 200, 150, Ground::Meadow},
    {"icon-program.svg", 32, 32, Ground::Transparent},
    {"icon-figure.svg", 32, 32, Ground::Transparent},
    {"about-logo.svg", 166, 112, Ground::AboutGreen},
    {"about-leprechaun.svg", 150, 150, Ground::AboutGreen},
};

QImage render(QSvgRenderer &svg, QSize size, int margin = 0)
{
    QImage img(size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    svg.render(&p, QRectF(QPointF(margin, margin), QSizeF(size)));
    p.end();
    return img;
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

QtMessageHandler previousHandler = nullptr;
QStringList captured;
void capture(QtMsgType, const QMessageLogContext &, const QString &msg) { captured << msg; }

class PictureTest : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureTest, LoadsFromTheResourcesAtItsDesignedSizeWithoutComplaint)
{
    const Picture &pic = GetParam();
    ASSERT_TRUE(QFile::exists(resource(pic.name))) << pic.name << " is not in the resources";

    captured.clear();
    previousHandler = qInstallMessageHandler(capture);
    QSvgRenderer svg(resource(pic.name));
    render(svg, svg.defaultSize());
    qInstallMessageHandler(previousHandler);

    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), QSize(pic.width, pic.height));
    EXPECT_EQ(svg.viewBoxF(), QRectF(0, 0, pic.width, pic.height));
    EXPECT_TRUE(captured.isEmpty()) << "Qt Svg said: " << captured.join("; ").toStdString();
}

// Pictures are drawn as controls of their own size, and the landscape may be drawn in a
// window larger than itself: nothing may spill out of the box.
TEST_P(PictureTest, PaintsNothingOutsideItsBox)
{
    const Picture &pic = GetParam();
    QSvgRenderer svg(resource(pic.name));
    ASSERT_TRUE(svg.isValid());
    const int margin = 12;
    for (int scale : {1, 2}) {
        const QSize size(pic.width * scale, pic.height * scale);
        const QImage img = render(svg, size, margin);
        const QRect box(QPoint(margin, margin), size);
        int spilt = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!box.contains(x, y) && qAlpha(img.pixel(x, y)) != 0)
                    ++spilt;
        EXPECT_EQ(spilt, 0) << pic.name << " at scale " << scale;
    }
}

// The pictures of the scene are opaque rectangles in the colour behind them; the icons
// stand on nothing.
TEST_P(PictureTest, IsOpaqueOnItsGroundOrClearForAnIcon)
{
    const Picture &pic = GetParam();
    QSvgRenderer svg(resource(pic.name));
    ASSERT_TRUE(svg.isValid());
    const QImage img = render(svg, QSize(pic.width, pic.height));
    const QPoint corners[] = {{0, 0}, {pic.width - 1, 0}, {0, pic.height - 1}};

    if (pic.ground == Ground::Transparent) {
        // the rainbow of the program icon may run into a bottom corner; the top is sky
        for (QPoint c : {corners[0], corners[1]})
            EXPECT_EQ(qAlpha(img.pixel(c)), 0) << pic.name << " corner " << c.x() << "," << c.y();
        return;
    }
    int seeThrough = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 255)
                ++seeThrough;
    EXPECT_EQ(seeThrough, 0) << pic.name;

    if (pic.ground == Ground::Meadow || pic.ground == Ground::AboutGreen) {
        const QRgb ground = pic.ground == Ground::Meadow ? meadow : aboutGreen;
        for (QPoint c : corners)
            EXPECT_EQ(img.pixel(c), ground) << pic.name << " corner " << c.x() << "," << c.y();
    }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureTest, ::testing::ValuesIn(pictures),
                         [](const ::testing::TestParamInfo<Picture> &info) {
                             QString n = QString::fromLatin1(info.param.name).chopped(4);
                             return n.replace('-', '_').toStdString();
                         });

// Where the main window shows each picture, in landscape pixels.
struct Placement {
    const char *what;
    QRect rect;
    const char *name;
};

std::ostream &operator<<(std::ostream &out, const Placement &p) { return out << p.what; }

const std::vector<Placement> peekingPlaces = {
    {"peek0", {117, 119, 52, 65}, "peek-p1.svg"},  {"peek1", {173, 240, 63, 40}, "peek-p2.svg"},
    {"peek2", {23, 165, 34, 64}, "peek-p3.svg"},   {"peek3", {537, 144, 51, 71}, "peek-p4.svg"},
    {"peek4", {761, 149, 34, 64}, "peek-p3.svg"},  {"peek5", {27, 529, 63, 40}, "peek-p2.svg"},
    {"peek6", {-21, 138, 52, 65}, "peek-p1.svg"},  {"peek7", {742, 224, 63, 40}, "peek-p2.svg"},
    {"peek8", {565, 527, 76, 43}, "peek-p2.svg"},  {"peek9", {136, 514, 103, 41}, "peek-p5.svg"},
    {"peek10", {8, 525, 103, 41}, "peek-p6.svg"},  {"peek11", {398, 512, 103, 41}, "peek-p7.svg"},
    {"peek12", {653, 436, 200, 150}, "lep-5.svg"},
};

const std::vector<Placement> meadowPlaces = {
    {"gold0", {242, 400, 162, 105}, "pot-a.svg"}, {"gold1", {284, 316, 87, 65}, "pot-b.svg"},
    {"gold2", {687, 295, 98, 96}, "pot-c.svg"},   {"gold3", {24, 264, 60, 43}, "pot-d.svg"},
    {"gold4", {280, 256, 78, 59}, "pot-b.svg"},   {"gold5", {504, 212, 54, 53}, "pot-d.svg"},
    {"gold6", {339, 216, 54, 29}, "pot-e.svg"},   {"gold7", {197, 313, 81, 61}, "pot-b.svg"},
    {"gold8", {407, 202, 64, 44}, "pot-d.svg"},   {"gold9", {261, 220, 60, 37}, "pot-e.svg"},
    {"gold10", {368, 264, 81, 73}, "pot-f.svg"},  {"gold11", {90, 304, 90, 67}, "pot-b.svg"},
    {"gold12", {19, 315, 68, 51}, "pot-g.svg"},   {"gold13", {168, 375, 103, 72}, "pot-g.svg"},
    {"gold14", {23, 376, 132, 109}, "pot-f.svg"},
    // the caught leprechaun in his widest frame
    {"caught", {400, 329, 200, 150}, "lep-4.svg"},
};

const QImage &landscape()
{
    static const QImage img = [] {
        QSvgRenderer svg(resource("landscape.svg"));
        return render(svg, QSize(800, 600));
    }();
    return img;
}

class PlacementTest : public ::testing::TestWithParam<Placement> {};

// The picture's edge must continue the scene around it: compare the outermost ring of
// the picture, as drawn at its place, with the landscape under it, where the window
// shows it. Anti-aliased steps of a shared line may differ a little, a wrong colour,
// a misplaced horizon or trunk edge shows up as a run of mismatches.
TEST_P(PlacementTest, EdgeOfThePictureContinuesTheLandscape)
{
    const Placement &place = GetParam();
    QSvgRenderer svg(resource(place.name));
    ASSERT_TRUE(svg.isValid());
    const QImage pic = render(svg, place.rect.size());
    const QImage &scene = landscape();
    ASSERT_FALSE(scene.isNull());

    int compared = 0;
    int mismatched = 0;
    QString where;
    for (int y = 0; y < pic.height(); ++y) {
        for (int x = 0; x < pic.width(); ++x) {
            const bool edge = x == 0 || y == 0 || x == pic.width() - 1 || y == pic.height() - 1;
            const QPoint at = place.rect.topLeft() + QPoint(x, y);
            if (!edge || !clientArea.contains(at))
                continue;
            ++compared;
            if (channelDistance(pic.pixel(x, y), scene.pixel(at)) > 40) {
                if (++mismatched <= 6)
                    where += QString(" (%1,%2)").arg(x).arg(y);
            }
        }
    }
    ASSERT_GT(compared, 0);
    EXPECT_LE(mismatched, compared / 50)
        << place.what << ": " << mismatched << " of " << compared
        << " edge pixels differ from the scene, in the picture at" << where.toStdString();
}

// Pots and the caught leprechaun are painted on flat meadow, so the scene must be flat
// meadow wherever they stand: no tuft, flower or rock under them.
TEST(Landscape, IsFlatMeadowUnderEveryPotAndTheCaughtLeprechaun)
{
    const QImage &scene = landscape();
    for (const Placement &place : meadowPlaces) {
        const QRect r = place.rect.intersected(clientArea);
        int other = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (channelDistance(scene.pixel(x, y), meadow) > 8)
                    ++other;
        EXPECT_EQ(other, 0) << place.what << ": " << other << " pixels are not meadow";
    }
}

// The status bar covers the top 28 rows of the scene from x 4 on: left of it the scene shows plain sky, and no leaf
// hanging from above the top edge reaches below it, so no green sliver or scallop shows round the bar.
TEST(Landscape, LeavesNothingButSkyRoundTheStatusBar)
{
    const QImage &scene = landscape();
    const QRgb sky = qRgb(82, 82, 255);
    int notSky = 0;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 4; ++x)
            if (channelDistance(scene.pixel(x, y), sky) > 8)
                ++notSky;
    EXPECT_EQ(notSky, 0) << "pixels left of the status bar that are not sky";
    int leaves = 0;
    for (int y = 28; y < 40; ++y)
        for (int x = 0; x < 200; ++x)  // under the leaves of the left tree, clear of the rainbow's green
            for (QRgb leaf : {qRgb(0, 160, 0), qRgb(0, 96, 0)})
                if (channelDistance(scene.pixel(x, y), leaf) <= 24)
                    ++leaves;
    EXPECT_EQ(leaves, 0) << "leaf pixels below the status bar";
}

std::vector<Placement> allPlaces()
{
    std::vector<Placement> all = peekingPlaces;
    all.insert(all.end(), meadowPlaces.begin(), meadowPlaces.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(AtTheirPlaces, PlacementTest, ::testing::ValuesIn(allPlaces()),
                         [](const ::testing::TestParamInfo<Placement> &info) {
                             return std::string(info.param.what);
                         });

} // namespace
