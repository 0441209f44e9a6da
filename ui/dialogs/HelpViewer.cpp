#include "ui/dialogs/HelpViewer.h"

#include "platform/RegularFile.h"
#include "platform/TextFile.h"
#include "platform/Translations.h"
#include "ui/Fonts.h"
#include "ui/UserPicture.h"
#include "ui/dialogs/HelpMarkup.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStringDecoder>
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
class PictureHandler final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit PictureHandler(QObject* parent) : QObject(parent) {}

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override
    {
        const QTextImageFormat picture = format.toImageFormat();
        const bool hasWidth = picture.hasProperty(QTextFormat::ImageWidth);
        const bool hasHeight = picture.hasProperty(QTextFormat::ImageHeight);
        QSizeF size(picture.width(), picture.height());
        if (!hasWidth || !hasHeight) {
            const QSizeF own = Pixmap(doc, picture).deviceIndependentSize();
            if (!hasWidth)
                size.setWidth(hasHeight && own.height() > 0 ? size.height() * own.width() / own.height() : own.width());
            if (!hasHeight)
                size.setHeight(hasWidth && own.width() > 0 ? size.width() * own.height() / own.width() : own.height());
        }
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
    static QPixmap Pixmap(QTextDocument* doc, const QTextImageFormat& picture)
    {
        const QVariant answer = doc->resource(QTextDocument::ImageResource, QUrl(picture.name()));
        if (answer.userType() == QMetaType::QPixmap)
            return qvariant_cast<QPixmap>(answer);
        return NoPicture();
    }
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

// The document's text: in the charset it declares (or its byte-order mark names), else as UTF-8, or as Windows-1252
// when the bytes are not valid UTF-8, so that a document written on another system still reads.
QString Decode(const QByteArray& bytes)
{
    QStringDecoder declared = QStringDecoder::decoderForHtml(bytes);
    if (declared.isValid() && QByteArrayView(declared.name()) != "UTF-8")
        return declared.decode(bytes);
    return DecodeLine(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
}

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
    document()->documentLayout()->registerHandler(QTextFormat::ImageObject, new PictureHandler(this));
    // Lines break between words only: breaking a word longer than the line anywhere costs time that grows with the
    // square of its length.
    setWordWrapMode(QTextOption::WordWrap);
    // The program's face for the text of any document that names none.
    Scaling::SetFont(*this, WithDesignFace(font()));
    Scaling::SetClientSize(*this, QSize(600, 450));
}

// Shows the document from the working directory, else from the installed data directory (the player's language's
// document first), at its contents. A document
// is shown only when it keeps the bounds that let it lay out in well under a second (ui/dialogs/HelpMarkup.h);
// otherwise, as when it cannot be read, the next place is tried and, failing that, the viewer says why in one
// sentence.
void HelpViewer::ShowDocument(const QString& name)
{
    const QDir data(InstalledDataFolder());
    QStringList places = {QDir::current().absoluteFilePath(name)};
    if (!InstalledLanguage().isEmpty())
        places << data.absoluteFilePath(QStringLiteral("i18n/%1/").arg(InstalledLanguage()) + name);
    places << data.absoluteFilePath(name);
    enum Outcome { NotFound, NotRead, TooLarge };
    Outcome outcome = NotFound;
    document_.clear();
    folder_.clear();
    for (const QString& place : places) {
        QByteArray bytes;
        const FileRefusal why = ReadRegularFile(place, HelpMarkupLimits::kBytes, bytes);
        if (why == FileRefusal::Missing)
            continue;
        if (why != FileRefusal::None) {
            outcome = qMax(outcome, why == FileRefusal::TooLarge ? TooLarge : NotRead);
            continue;
        }
        const QString html = Decode(bytes);
        const HelpMarkupCensus census = TakeHelpMarkupCensus(html);
        if (!WithinHelpMarkupLimits(census)) {
            outcome = TooLarge;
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
        elements_ = census.elements;
        styleRules_ = census.styleRules;
        const QuietQt quiet;
        document()->setBaseUrl(QUrl::fromLocalFile(document_));
        setHtml(html);
        openAtContents_ = true;
        if (isVisible())
            OpenAtContents();
        return;
    }
    const QString sentence = outcome == TooLarge ? tr("The help document \"%1\" is too large or too deeply nested to "
                                                      "be shown.")
                             : outcome == NotRead ? tr("The help document \"%1\" could not be read.")
                                                  : tr("The help document \"%1\" could not be found.");
    openAtContents_ = false;
    setPlainText(sentence.arg(name));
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
    const QVariant found = LoadFromFolder(type, name);
    return found.isValid() ? found : QVariant(NoPicture());
}

// A picture or a style sheet inside the document's folder, within what the document may still load; nothing
// otherwise.
QVariant HelpViewer::LoadFromFolder(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return {};
    const QUrl url = name.isRelative() ? QUrl::fromLocalFile(document_).resolved(name) : name;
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
        const QString sheet = Decode(bytes);
        // Each rule is tried on every element.
        const qint64 rules = sheet.count(QLatin1Char('{'));
        if ((styleRules_ + rules) * elements_ > HelpMarkupLimits::kStyleWork || HasHugeLength(sheet))
            return {};
        styleRules_ += rules;
        return sheet;
    }
    const QImage picture = DecodeUserPicture(std::move(bytes), kMaxPictureMegabytes);
    if (picture.isNull() || picture.sizeInBytes() > resourceBudget_)
        return {};
    resourceBudget_ -= picture.sizeInBytes();
    return QPixmap::fromImage(picture);
}

void OpenHelpViewer(WindowSlot<HelpViewer>& viewer, QWidget* owner, const QString& document)
{
    bool made = false;
    HelpViewer& help = viewer.Open([&] { return new HelpViewer(owner); }, &made);
    if (made)
        help.FollowOwner();
    help.ShowDocument(document);
    viewer.Show();
}

#include "HelpViewer.moc"
