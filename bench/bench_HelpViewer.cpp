// The help viewer on documents of every shape that makes Qt's rich-text engine slow, each made as large as the
// viewer's bounds allow (store/HelpMarkup.h), and on hostile ones beyond them. For each: the height the census
// counts for its text and style (HelpMarkupCensus::height, against HelpMarkupLimits::kHeight; the pictures are
// bounded apart), the height Qt lays it out at in the viewer (when shown), whether it is shown, and the time from
// opening the viewer until the whole document is laid out and painted once (the fastest of three openings). The
// bounds are right when every shown document takes well under a second.
//   bench_HelpViewer [HELP_DOCUMENT]   also times the given document (the shipped help), also at full-screen scales
// Prints "SHAPE  BYTES  COUNTED-PX  LAID-OUT-PX  shown|refused  MS" per line.

#include "store/HelpMarkup.h"
#include "ui/Scaling.h"
#include "ui/dialogs/HelpViewer.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {
using L = HelpMarkupLimits;

QByteArray Repeat(const QByteArray& unit, qint64 times)
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(unit.size() * times));
    for (qint64 i = 0; i < times; ++i)
        out += unit;
    return out;
}

// As many copies of `unit` as fit in `bytes` next to `head` and `tail`.
QByteArray Fill(const QByteArray& head, const QByteArray& unit, const QByteArray& tail, qint64 bytes = L::kBytes)
{
    const qint64 room = bytes - head.size() - tail.size();
    return head + Repeat(unit, room / unit.size()) + tail;
}

QByteArray Nest(const QByteArray& open, const QByteArray& close, qint64 depth, const QByteArray& inside = "x")
{
    return Repeat(open, depth) + inside + Repeat(close, depth);
}

QByteArray TableTree(int depth, int branches)
{
    if (depth == 0)
        return "leaf text";
    QByteArray cells;
    for (int i = 0; i < branches; ++i)
        cells += "<td>" + TableTree(depth - 1, branches) + "</td>";
    return "<table border=1><tr>" + cells + "</tr></table>";
}

QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Shape {
    std::string name;
    QByteArray html;
    double scale = 1;  // of the main window, which the viewer is drawn at
};

std::vector<Shape> Shapes()
{
    const qint64 cellsPerTree = 3 + 9 * 2 + 27 * 4;  // three levels of three cells, each level counting double
    std::vector<Shape> shapes = {
        {"paragraphs", Fill("", "<p>The leprechaun hides behind the hill and peeks out now and then, watch out.</p>\n", "")},
        {"one line of words", Fill("<p>", "word ", "</p>")},
        {"one word", Fill("<p>", "x", "</p>")},
        {"line breaks", Fill("<p>", "a<br>", "</p>", (L::kBlocks - 1) * 5 + 7)},
        {"empty paragraphs", Fill("", "<p></p>", "", (L::kBlocks - 1) * 7)},
        {"rules (hr)", Fill("", "<hr>", "", L::kBlocks * 4)},
        {"preformatted line ends", "<pre>" + Repeat("\n", L::kBlocks - 2) + "</pre>"},
        {"nested div", Repeat(Nest("<div>", "</div>", L::kDepth), L::kBlocks / L::kDepth)},
        {"nested b and i", Fill("", Nest("<b><i>", "</i></b>", L::kDepth / 2), "")},
        {"nested span with style", Fill("", Nest("<span style='color:red'>", "</span>", L::kDepth), "")},
        {"nested lists", Repeat(Nest("<ul><li>", "</li></ul>", L::kDepth / 2), L::kListItems / (L::kDepth / 2))},
        {"nested blockquote", Fill("", Nest("<blockquote>", "</blockquote>", L::kDepth), "")},
        {"nested tables", Repeat(Nest("<table><tr><td>", "</td></tr></table>", L::kTableDepth), L::kCells / 7)},
        {"table trees", Repeat(TableTree(static_cast<int>(L::kTableDepth), 3), L::kCells / cellsPerTree)},
        {"one large table", "<table border=1>" + Repeat("<tr><td>a</td><td>b</td><td>c</td><td>d</td></tr>", L::kCells / 4) + "</table>"},
        {"list items", "<ul>" + Repeat("<li>x", L::kListItems) + "</ul>"},
        {"style rules", "<style>" + Repeat("p.c { color: red; margin: 2px }\n", L::kStyleWork / 2000) + "</style>" + Repeat("<p class=c>x</p>", 2000 - 2)},
        {"universal style rules", "<style>" + Repeat("* { color: red }\n", L::kStyleWork / 2000) + "</style>" + Repeat("<p>x</p>", 2000 - 2)},
        {"pictures", Repeat("<img src=\"picture.png\">", L::kPictures)},
        {"distinct pictures", [] { QByteArray h; for (qint64 i = 0; i < L::kPictures; ++i) h += "<img src=\"picture.png?" + QByteArray::number(i) + "\">"; return h; }()},
        {"refused pictures", Repeat("<img src=\"/no/such/picture.png\">", L::kPictures)},
        {"a picture blown up", "<img src=\"picture.png\" width=100000 height=100000>"},
        {"256 full-HD screenshots", Repeat("<p><img src=\"screenshot.png\"></p>\n", 256)},
        {"pictures stacked to the bound",
         Repeat("<img src=\"picture.png\" width=600 height=100000><br>", L::kPictureHeight / 100000)},
        {"a huge font", "<p style=\"font-size: 100000px\">Huge</p>"},
        {"cell spans", "<table><tr><td colspan=40 rowspan=50>x</td></tr></table>"},
        {"everything at once", "<style>" + Repeat("td { color: red }\n", 15) + "</style>" +
                                   "<table border=1>" + Repeat("<tr><td>a</td><td>b</td><td>c</td><td>d</td></tr>", L::kCells / 4) + "</table>" +
                                   "<ul>" + Repeat("<li>x", L::kListItems) + "</ul>" + "<p>" + Repeat("a<br>", 5000) + "</p>" +
                                   Repeat(Nest("<b><i>", "</i></b>", L::kDepth / 2), 60)},
        // Beyond the bounds: these are refused.
        {"20 nested tables", Nest("<table><tr><td>", "</td></tr></table>", 20)},
        {"5000 nested tables", Nest("<table><tr><td>", "</td></tr></table>", 5000)},
        {"200000 nested div", Nest("<div>", "</div>", 200000)},
        {"200000 nested b and i", Nest("<b><i>", "</i></b>", 100000)},
        {"deep, then stray end tags", Fill(Repeat("<a>", 13000), "</x>", "")},
        {"cells that end their tables", Fill(Repeat("<a>", 13000), "<td></table>", "")},
        {"a cell spanning 20480 columns", "<table><tr><td colspan=20480>x</td></tr></table>"},
        {"a cell padding of 100000000", "<table cellpadding=100000000><tr><td>x</td></tr></table>"},
        {"a 2000000000-row span", "<table><tr><td rowspan=2000000000>x</td></tr></table>"},
        {"85 pictures of 99999 pixels", Repeat("<img src=\"picture.png\" height=99999>", 85)},
        {"85 pictures tall by shape", Repeat("<img src=\"picture.png\" width=99999>", 85)},
        // What a style asks of the height: up to the bound, and past it (each of these never ended in Qt's layout).
        {"margins of 99999 px", Repeat("<p style=\"margin-top: 99999px\">x</p>", 39)},
        {"lines 99999 px high", "<p style=\"line-height: 99999px\">" + Repeat("x<br>", 19) + "</p>"},
        {"cell paddings of 99999 px", "<table cellpadding=99999>" + Repeat("<tr><td>x</td></tr>", 19) + "</table>"},
        {"margins by a style sheet", "<style>p { margin: 1em 0 } h2 { margin-top: 2em }</style>" +
                                         Repeat("<h2>Part</h2><p>The leprechaun hides behind the hill.</p>", 1000)},
        {"lines of 150 % in 128 KiB", Fill("<body style=\"line-height: 150%\">",
                                           "<p>The leprechaun hides behind the hill and peeks out now and then.</p>\n",
                                           "</body>")},
        {"85 margins of 99999 px", Repeat("<p style=\"margin-top: 99999px\">x</p>", 85)},
        {"10 margins of 99999 em", Repeat("<p style=\"margin-top: 99999em\">x</p>", 10)},
        {"85 lines 99999 px high", "<p style=\"line-height: 99999px\">" + Repeat("x<br>", 85) + "</p>"},
        {"85 lines of height -99999", "<p style=\"line-height: -99999\">" + Repeat("x<br>", 85) + "</p>"},
        {"85 cell paddings of 99999", "<table cellpadding=99999>" + Repeat("<tr><td>x</td></tr>", 85) + "</table>"},
        {"500 lines of 16000 px", "<p style=\"font-size: 16000px\">" + Repeat("x<br>", 500) + "</p>"},
        {"85 margins by a style sheet", "<style>p { margin-top: 99999px }</style>" + Repeat("<p>x</p>", 85)},
        {"15.6 MB of paragraphs", Fill("", "<p>The leprechaun hides behind the hill and peeks out now and then, watch out.</p>\n", "", 15600000)},
    };
    return shapes;
}

struct Opening {
    bool shown = false;
    double counted = 0;  // pixels, by the census at the viewer's font
    double laidOut = 0;  // pixels, by Qt
};

double OpenOnce(QWidget& owner, const QByteArray& html, Opening* opening)
{
    WindowSlot<HelpViewer> help;
    QElapsedTimer timer;
    timer.start();
    OpenHelpViewer(help, &owner, QStringLiteral("Mirel.hlp"));
    QTextBrowser* viewer = owner.findChild<QTextBrowser*>(QStringLiteral("HelpViewer"));
    if (viewer) {
        viewer->document()->pageCount();  // lays out the whole document
        viewer->grab();                   // and paints what is on screen
        opening->shown = !viewer->toPlainText().startsWith(QStringLiteral("The help document"));
    }
    QCoreApplication::processEvents();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (viewer) {
        HelpTextMetrics metrics;
        metrics.text = QFontInfo(viewer->font()).pixelSize();
        metrics.application = QFontInfo(QFont()).pixelSize();
        metrics.dpi = viewer->viewport()->logicalDpiY();
        opening->counted = TakeHelpMarkupCensus(DecodeHelpDocument(html), metrics).height;
        opening->laidOut = opening->shown ? viewer->document()->size().height() : 0;
    }
    help.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QByteArray shipped;
    if (argc > 1) {
        QFile help(QFile::decodeName(argv[1]));
        if (help.open(QIODevice::ReadOnly))
            shipped = help.readAll();
    }
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    for (const auto& [name, width, height] : {std::tuple{"picture.png", 64, 64}, {"screenshot.png", 1920, 1080}}) {
        QFile picture{QLatin1String(name)};
        picture.open(QIODevice::WriteOnly);
        picture.write(Png(width, height));
    }
    std::vector<Shape> shapes = Shapes();
    if (!shipped.isEmpty()) {
        shapes.insert(shapes.begin(), {"the shipped help at scale 7", shipped, 7});
        shapes.insert(shapes.begin(), {"the shipped help at scale 4", shipped, 4});
        shapes.insert(shapes.begin(), {"the shipped help document", shipped});
    }
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    for (const Shape& shape : shapes) {
        QFile file(QStringLiteral("Mirel.hlp"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(shape.html);
        file.close();
        Scaling::Apply(owner, shape.scale);
        Opening opening;
        double best = 1e18;
        for (int run = 0; run < 3; ++run)
            best = std::min(best, OpenOnce(owner, shape.html, &opening));
        std::printf("%-30s %9lld %12.4g %11.0f %-8s %9.1f\n", shape.name.c_str(),
                    static_cast<long long>(shape.html.size()), opening.counted, opening.laidOut,
                    opening.shown ? "shown" : "refused", best);
        std::fflush(stdout);
    }
    return 0;
}
