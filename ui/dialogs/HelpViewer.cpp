#include "ui/dialogs/HelpViewer.h"

#include "platform/RegularFile.h"
#include "platform/Translations.h"
#include "store/HelpMarkup.h"
#include "ui/Fonts.h"
#include "ui/UserPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QUrl>

namespace {
// What the pictures and style sheets of one document may cost: each file, each picture once decoded, and all of
// them together (bytes read plus pictures decoded), and how many distinct ones are loaded at all.
constexpr qint64 kMaxResourceBytes = qint64(4) * 1024 * 1024;
constexpr int kMaxPictureMegabytes = 32;
constexpr qint64 kResourceBudget = qint64(64) * 1024 * 1024;
constexpr int kMaxResources = 256;

// What the viewer answers for anything it refuses, whatever was asked for: one transparent pixel. Given no answer,
// Qt would load the resource itself from wherever its name points; a picture is an answer both where a picture and
// where a style sheet was asked for (Qt keeps one answer per name for both).
QPixmap NoPicture()
{
    QPixmap pixmap(1, 1);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Lays out and draws the document's pictures from what the viewer answered for them, and from nothing else. Qt's own
// picture handler loads a picture by its name, from wherever that points, whenever the answer it finds is no picture.
// The viewer has checked the pictures' height before it showed the document; should a picture still come out
// otherwise than the check found it (a name the check read another way than Qt), the pictures past
// HelpMarkupLimits::kPictureHeight are laid out as nothing, so that the layout ends all the same.
class PictureHandler final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit PictureHandler(QTextDocument* doc) : QObject(doc)
    {
        connect(doc, &QTextDocument::contentsChange, this, [this] {
            sizes_.clear();
            stacked_ = 0;
        });
    }

    QSizeF intrinsicSize(QTextDocument* doc, int position, const QTextFormat& format) override
    {
        QSizeF size = Size(doc, position, format.toImageFormat());
        // Picture sizes are in pixels of a 96 dpi screen, as in Qt's own handler.
        if (QPaintDevice* device = doc->documentLayout()->paintDevice())
            size *= device->logicalDpiY() / 96.0;
        return size;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int, const QTextFormat& format) override
    {
        const QPixmap pixmap = Pixmap(doc, format.toImageFormat());
        painter->drawPixmap(rect, pixmap, pixmap.rect());
    }

private:
    // Each picture once, by its place in the document, by the rule the viewer checked the pictures by.
    QSizeF Size(QTextDocument* doc, int position, const QTextImageFormat& picture)
    {
        const auto known = sizes_.constFind(position);
        if (known != sizes_.constEnd())
            return *known;
        std::optional<double> width, height;
        if (picture.hasProperty(QTextFormat::ImageWidth))
            width = picture.width();
        if (picture.hasProperty(QTextFormat::ImageHeight))
            height = picture.height();
        QSizeF size = HelpPictureSize(width, height,
                                      width && height ? QSizeF() : Pixmap(doc, picture).deviceIndependentSize());
        stacked_ += qAbs(size.height());
        if (!(stacked_ <= HelpMarkupLimits::kPictureHeight))
            size = QSizeF(0, 0);
        sizes_.insert(position, size);
        return size;
    }

    static QPixmap Pixmap(QTextDocument* doc, const QTextImageFormat& picture)
    {
        const QVariant answer = doc->resource(QTextDocument::ImageResource, QUrl(picture.name()));
        if (answer.userType() == QMetaType::QPixmap)
            return qvariant_cast<QPixmap>(answer);
        return NoPicture();
    }

    QHash<int, QSizeF> sizes_;  // of the document shown
    double stacked_ = 0;        // their heights added up
};

// Qt's own remarks on a document's markup (an unknown colour name, say) go nowhere while it reads one: the console
// is not the player's.
class QuietQt {
public:
    QuietQt() : previous_(qInstallMessageHandler(&Drop)) {}
    ~QuietQt() { qInstallMessageHandler(previous_); }
    QuietQt(const QuietQt&) = delete;
    QuietQt& operator=(const QuietQt&) = delete;

private:
    static void Drop(QtMsgType, const QMessageLogContext&, const QString&) {}
    QtMessageHandler previous_;
};

}  // namespace

// The viewer wears its owner's icon.
HelpViewer::HelpViewer(QWidget* owner)
    : SecondaryWindow(owner, kSizableDialog, owner ? owner->window()->windowIcon() : QIcon(), Escape::LeavesItOpen)
{
    setObjectName(QStringLiteral("HelpViewer"));
    const QString title = owner ? owner->window()->windowTitle() : QString();
    setWindowTitle(title.isEmpty() ? tr("Help") : tr("%1--Help", "%1 is the game's title").arg(title));
    // Links are followed here, by FollowLink, never by the browser or the desktop.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
    document()->documentLayout()->registerHandler(QTextFormat::ImageObject, new PictureHandler(document()));
    // Lines break between words only: breaking a word longer than the line anywhere costs time that grows with the
    // square of its length.
    setWordWrapMode(QTextOption::WordWrap);
    // The program's face for the text of any document that names none.
    Scaling::SetFont(*this, WithDesignFace(font()));
    Scaling::SetClientSize(*this, QSize(600, 450));
}

// Shows the document from the working directory, else from the installed data directory (the player's language's
// document first), at its contents (or at `place`). A document is shown only when it keeps the bounds that let it
// lay out in well under a second (store/HelpMarkup.h); otherwise, as when it cannot be read, the next place is tried
// and, failing that, the viewer says why in one sentence.
void HelpViewer::ShowDocument(const QString& name, const QString& place)
{
    place_ = place;
    const QDir data(InstalledDataFolder());
    QStringList places = {QDir::current().absoluteFilePath(name)};
    if (!InstalledLanguage().isEmpty())
        places << data.absoluteFilePath(QStringLiteral("i18n/%1/").arg(InstalledLanguage()) + name);
    places << data.absoluteFilePath(name);
    enum Outcome { NotFound, NotRead, TooLarge };
    Outcome outcome = NotFound;
    auto forget = [this] {
        document_.clear();
        folder_.clear();
        html_.clear();
        pictures_.clear();
        sheets_.clear();
    };
    forget();
    name_ = name;
    for (const QString& place : places) {
        QByteArray bytes;
        const FileRefusal why = ReadRegularFile(place, HelpMarkupLimits::kBytes, bytes);
        if (why == FileRefusal::Missing)
            continue;
        if (why != FileRefusal::None) {
            outcome = qMax(outcome, why == FileRefusal::TooLarge ? TooLarge : NotRead);
            continue;
        }
        const QFileInfo info(place);
        if (info.canonicalFilePath().isEmpty()) {
            outcome = qMax(outcome, NotRead);
            continue;
        }
        document_ = info.canonicalFilePath();
        folder_ = info.canonicalPath();
        resourceBudget_ = kResourceBudget;
        resourcesLeft_ = kMaxResources;
        const QString html = DecodeHelpDocument(bytes);
        if (!Fits(html)) {
            forget();
            outcome = TooLarge;
            continue;
        }
        Show(html);
        openAtContents_ = true;
        if (isVisible())
            OpenAtContents();
        return;
    }
    openAtContents_ = false;
    shown_ = false;
    if (outcome == TooLarge) {
        SayTooLarge();
        return;
    }
    setPlainText((outcome == NotRead ? tr("The help document \"%1\" could not be read.")
                                     : tr("The help document \"%1\" could not be found."))
                     .arg(name));
}

// Whether the document keeps every bound in the viewer's font now: its markup counted first, with the style sheets
// it loads, then the height of its pictures, those whose height follows from their own size loaded for it.
bool HelpViewer::Fits(const QString& html)
{
    const HelpMarkupCensus census =
        TakeHelpMarkupCensus(html, Metrics(), [this](const QString& sheet) { return StyleSheet(QUrl(sheet)); });
    return WithinHelpMarkupLimits(census) &&
           PicturesWithinHelpMarkupLimits(census.pictures, [this](const QString& picture) {
               return Picture(QUrl(picture)).deviceIndependentSize();
           });
}

void HelpViewer::Show(const QString& html)
{
    html_ = html;
    shown_ = true;
    const QuietQt quiet;
    document()->setBaseUrl(QUrl::fromLocalFile(document_));
    setHtml(html);
}

void HelpViewer::SayTooLarge()
{
    shown_ = false;
    setPlainText(tr("The help document \"%1\" is too large or too deeply nested to be shown.").arg(name_));
}

HelpTextMetrics HelpViewer::Metrics() const
{
    HelpTextMetrics metrics;
    metrics.text = QFontInfo(font()).pixelSize();
    metrics.application = QFontInfo(QFont()).pixelSize();
    metrics.dpi = viewport()->logicalDpiY();
    return metrics;
}

// The document leaves the viewer before its font changes, so that Qt never lays it out in a font it was not checked
// in. When it keeps its bounds in the new font it comes back at the same place; otherwise the viewer says it is too
// large, until a scale comes at which it fits again.
void HelpViewer::Rescale(double scale)
{
    if (html_.isEmpty()) {
        SecondaryWindow::Rescale(scale);
        return;
    }
    const QScrollBar* bar = verticalScrollBar();
    const double at = shown_ && bar->maximum() > 0 ? static_cast<double>(bar->value()) / bar->maximum() : 0;
    {
        const QuietQt quiet;
        clear();
    }
    SecondaryWindow::Rescale(scale);
    if (!Fits(html_)) {
        SayTooLarge();
        return;
    }
    Show(html_);
    if (openAtContents_)
        return;  // not on screen yet: it opens at its contents
    document()->pageCount();  // laid out whole, so that the place is found in all of it
    verticalScrollBar()->setValue(static_cast<int>(at * verticalScrollBar()->maximum()));
}

void HelpViewer::showEvent(QShowEvent* event)
{
    SecondaryWindow::showEvent(event);
    if (openAtContents_)
        OpenAtContents();
}

// At the place "contents"; when that begins in the upper half of the first view, the view stays at the top, so that
// the document's title is in view above the contents. Without such a place, at the top.
void HelpViewer::OpenAtContents()
{
    openAtContents_ = false;
    if (!place_.isEmpty() && HasPlace(place_)) {
        scrollToAnchor(place_);
        return;
    }
    const QString contents = QStringLiteral("contents");
    verticalScrollBar()->setValue(0);
    const QTextBlock block = PlaceBlock(contents);
    if (block.isValid() && document()->documentLayout()->blockBoundingRect(block).top() > viewport()->height() / 2)
        scrollToAnchor(contents);
}

void HelpViewer::FollowLink(const QUrl& link)
{
    if (document_.isEmpty())
        return;
    const QUrl target = QUrl::fromLocalFile(document_).resolved(link);
    if (!target.isLocalFile() || QFileInfo(target.toLocalFile()).canonicalFilePath() != document_)
        return;  // another file, a web address, a mail address: not followed
    if (!target.hasFragment())
        moveCursor(QTextCursor::Start);
    else if (HasPlace(target.fragment()))
        scrollToAnchor(target.fragment());
}

// The block that holds the document's place of that name: an anchor on some text or on a whole block.
QTextBlock HelpViewer::PlaceBlock(const QString& name) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.charFormat().anchorNames().contains(name))
            return block;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return block;
    }
    return {};
}

bool HelpViewer::HasPlace(const QString& name) const { return PlaceBlock(name).isValid(); }

bool HelpViewer::InDocumentFolder(const QString& canonicalPath) const
{
    if (folder_.isEmpty() || canonicalPath.isEmpty())
        return false;
    const QString prefix = folder_.endsWith(QLatin1Char('/')) ? folder_ : folder_ + QLatin1Char('/');
    return canonicalPath.startsWith(prefix);
}

QVariant HelpViewer::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource)
        return Picture(name);
    // Only a style sheet the document was checked with.
    const QString sheet = type == QTextDocument::StyleSheetResource ? sheets_.value(Resolved(name)) : QString();
    return sheet.isEmpty() ? QVariant(NoPicture()) : QVariant(sheet);
}

QUrl HelpViewer::Resolved(const QUrl& name) const
{
    return name.isRelative() ? QUrl::fromLocalFile(document_).resolved(name) : name;
}

// A style sheet of the document, loaded once: the one the document was checked with is the one Qt reads.
QString HelpViewer::StyleSheet(const QUrl& name)
{
    const QUrl url = Resolved(name);
    const auto known = sheets_.constFind(url);
    if (known != sheets_.constEnd())
        return *known;
    const QVariant found = LoadFromFolder(QTextDocument::StyleSheetResource, url);
    const QString sheet = found.userType() == QMetaType::QString ? found.toString() : QString();
    sheets_.insert(url, sheet);
    return sheet;
}

// A picture of the document, loaded once: the one the viewer checked the document by is the one Qt lays out.
QPixmap HelpViewer::Picture(const QUrl& name)
{
    const QUrl url = Resolved(name);
    const auto known = pictures_.constFind(url);
    if (known != pictures_.constEnd())
        return *known;
    const QVariant found = LoadFromFolder(QTextDocument::ImageResource, url);
    const QPixmap picture = found.userType() == QMetaType::QPixmap ? qvariant_cast<QPixmap>(found) : NoPicture();
    pictures_.insert(url, picture);
    return picture;
}

// A picture or a style sheet inside the document's folder, within what the document may still load; nothing
// otherwise.
QVariant HelpViewer::LoadFromFolder(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return {};
    const QUrl url = Resolved(name);
    if (document_.isEmpty() || !url.isLocalFile())
        return {};
    // Symbolic links are resolved first, so a link that leads out of the folder leads nowhere.
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (!InDocumentFolder(path) || resourcesLeft_ <= 0)
        return {};
    --resourcesLeft_;
    QByteArray bytes;
    if (ReadRegularFile(path, qMin(kMaxResourceBytes, resourceBudget_), bytes) != FileRefusal::None)
        return {};
    resourceBudget_ -= bytes.size();
    if (type == QTextDocument::StyleSheetResource) {
        // Its rules are counted with the document's; a length too large for Qt's layout it may not hold at all.
        const QString sheet = DecodeHelpDocument(bytes);
        if (HasHugeLength(sheet))
            return {};
        return sheet;
    }
    const QImage picture = DecodeUserPicture(std::move(bytes), kMaxPictureMegabytes);
    if (picture.isNull() || picture.sizeInBytes() > resourceBudget_)
        return {};
    resourceBudget_ -= picture.sizeInBytes();
    return QPixmap::fromImage(picture);
}

void OpenHelpViewer(WindowSlot<HelpViewer>& viewer, QWidget* owner, const QString& document, const QString& place)
{
    bool made = false;
    HelpViewer& help = viewer.Open([&] { return new HelpViewer(owner); }, &made);
    if (made)
        help.FollowOwner();
    help.ShowDocument(document, place);
    viewer.Show();
}

#include "HelpViewer.moc"
