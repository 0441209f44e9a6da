#pragma once

#include "ui/SecondaryWindow.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

struct HelpTextMetrics;

// The program's own help viewer. It shows one HTML document; its links lead only to places in that document, and it
// loads pictures and style sheets only from the document's own folder. Nothing in it starts another program.
class HelpViewer final : public SecondaryWindow<QTextBrowser> {
    Q_DECLARE_TR_FUNCTIONS(HelpViewer)

public:
    explicit HelpViewer(QWidget* owner);
    // At its contents, or at the place of that name where it has one.
    void ShowDocument(const QString& name, const QString& place = QString());
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void showEvent(QShowEvent* event) override;
    // At another scale the viewer's font is another size, which the document is checked at again.
    void Rescale(double scale) override;

private:
    bool Fits(const QString& html);
    void Show(const QString& html);
    void SayTooLarge();
    HelpTextMetrics Metrics() const;
    QString StyleSheet(const QUrl& name);
    QUrl Resolved(const QUrl& name) const;
    void OpenAtContents();
    void FollowLink(const QUrl& link);
    QTextBlock PlaceBlock(const QString& name) const;
    bool HasPlace(const QString& name) const;
    bool InDocumentFolder(const QString& canonicalPath) const;
    QVariant LoadFromFolder(int type, const QUrl& name);
    QPixmap Picture(const QUrl& name);

    QString name_;      // of the document, as the player's sentences give it
    QString document_;  // the document shown, canonical; empty when none could be read
    QString folder_;    // its folder, canonical
    QString html_;      // its text, checked at every scale; empty when none could be shown
    bool shown_ = false;  // whether it is in the viewer, as it keeps its bounds at the scale now
    bool openAtContents_ = false;  // once the viewer is on screen and the document laid out at its width
    QString place_;                // where it opens instead of the contents
    // What the document shown may still load.
    qint64 resourceBudget_ = 0;
    int resourcesLeft_ = 0;
    QHash<QUrl, QPixmap> pictures_;  // each picture once, by its full name, as answered
    QHash<QUrl, QString> sheets_;    // each style sheet once, as the document was checked with it (empty: refused)
};

// Opens owner's help viewer, made when none is open, on the help document at its contents (or at `place`, where the
// document has it); shown or brought forward.
void OpenHelpViewer(WindowSlot<HelpViewer>& viewer, QWidget* owner, const QString& document,
                    const QString& place = QString());
