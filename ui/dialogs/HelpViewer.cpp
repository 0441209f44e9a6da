#include "ui/dialogs/HelpViewer.h"

#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace {
// Far more than any help text needs; a file beyond it is no help document and would only freeze the window.
constexpr qint64 kMaxBytes = qint64(16) * 1024 * 1024;

// Reads a help document or a picture of it whole; false when it is no file, cannot be read, or is far too large.
bool ReadWhole(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes)
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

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
    : SecondaryWindow(owner, Qt::Window, owner ? owner->window()->windowIcon() : QIcon(), Escape::LeavesItOpen)
{
    setObjectName(QStringLiteral("HelpViewer"));
    const QString title = owner ? owner->window()->windowTitle() : QString();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title + QStringLiteral("--Help"));
    // Links are followed here, by FollowLink, never by the browser or the desktop.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
    resize(600, 450);
    if (owner)
        move(owner->window()->frameGeometry().center() - rect().center());
}

// Shows the document from the working directory, else from the installed data directory, at its contents.
void HelpViewer::ShowDocument(const QString& name)
{
    const QStringList places = {QDir::current().absoluteFilePath(name),
                                QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillimor"))
                                    .absoluteFilePath(name)};
    bool found = false;
    for (const QString& place : places) {
        if (!QFileInfo::exists(place))
            continue;
        found = true;
        QByteArray bytes;
        if (!ReadWhole(place, bytes))
            continue;
        const QFileInfo info(place);
        document_ = info.canonicalFilePath();
        folder_ = info.canonicalPath();
        document()->setBaseUrl(QUrl::fromLocalFile(document_));
        setHtml(Decode(bytes));
        scrollToAnchor(QStringLiteral("contents"));  // stays at the top when there is no such place
        return;
    }
    document_.clear();
    folder_.clear();
    setPlainText(found ? QStringLiteral("The help document \"%1\" could not be read.").arg(name)
                       : QStringLiteral("The help document \"%1\" could not be found.").arg(name));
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

// True when the document has a place of that name: an anchor on some text or on a whole block.
bool HelpViewer::HasPlace(const QString& name) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.charFormat().anchorNames().contains(name))
            return true;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return true;
    }
    return false;
}

bool HelpViewer::InDocumentFolder(const QString& canonicalPath) const
{
    if (folder_.isEmpty() || canonicalPath.isEmpty())
        return false;
    const QString prefix = folder_.endsWith(QLatin1Char('/')) ? folder_ : folder_ + QLatin1Char('/');
    return canonicalPath.startsWith(prefix);
}

QVariant HelpViewer::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return {};
    const QUrl url = name.isRelative() ? QUrl::fromLocalFile(document_).resolved(name) : name;
    if (document_.isEmpty() || !url.isLocalFile())
        return {};
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    QByteArray bytes;
    if (!InDocumentFolder(path) || !ReadWhole(path, bytes))
        return {};
    return bytes;
}

void OpenHelpViewer(WindowSlot<HelpViewer>& viewer, QWidget* owner, const QString& document)
{
    viewer.Open([&] { return new HelpViewer(owner); }).ShowDocument(document);
    viewer.Show();
}
