#pragma once

#include "ui/SecondaryWindow.h"

#include <QCoreApplication>
#include <QDialog>

class QImage;
class QLabel;
class QString;
struct GameState;

// The About window: the title logo, the leprechaun, a short description and the version, on light green. The logo and
// the description that the settings file configured replace the designed ones. Modeless; Enter and Esc close it.
class frmAbout final : public SecondaryWindow<QDialog> {
    Q_DECLARE_TR_FUNCTIONS(frmAbout)

public:
    frmAbout(QWidget* owner, const GameState& state, const QImage& configuredLogo);

protected:
    // The pictures are drawn again from their sources at the size they are shown at.
    void Rescale(double scale) override;
    // Centred on the owner's screen, not on the owner.
    void PlaceOn(const QWidget& owner) override { CentreOnOwnersScreen(*this, owner); }

private:
    void Form_Load(const GameState& state, const QImage& configuredLogo);
    void RenderPictures();

    bool designedLogo_ = true;  // until a configured logo replaces it
    QLabel* image1_ = nullptr;
    QLabel* image2_ = nullptr;
    QLabel* lblDescription_ = nullptr;
};

// Opens owner's About window, centred on the screen, when none is open; one that is open already is left as it is.
void OpenAboutWindow(WindowSlot<frmAbout>& window, QWidget* owner, const GameState& state,
                     const QImage& configuredLogo);
