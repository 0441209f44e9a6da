#pragma once

#include "ui/SecondaryWindow.h"

#include <QString>
#include <QTextBrowser>

class QUrl;

// The program's own help viewer. It shows one HTML document; its links lead only to places in that document, and it
// loads pictures and style sheets only from the document's own folder. Nothing in it starts another program.
class HelpViewer final : public SecondaryWindow<QTextBrowser> {
public:
    explicit HelpViewer(QWidget* owner);
    void ShowDocument(const QString& name);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void FollowLink(const QUrl& link);
    bool HasPlace(const QString& name) const;
    bool InDocumentFolder(const QString& canonicalPath) const;

    QString document_;  // the document shown, canonical; empty when none could be read
    QString folder_;    // its folder, canonical
};

// Opens owner's help viewer, made when none is open, on the help document at its contents; shown or brought forward.
void OpenHelpViewer(WindowSlot<HelpViewer>& viewer, QWidget* owner, const QString& document);
