#include "ui/dialogs/frmAbout.h"

#include "engine/GameState.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/Scaling.h"
#include "ui/Twips.h"
#include "ui/UserPicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#ifndef MIREL_VERSION
#define MIREL_VERSION "1.0.0"
#endif

namespace {
const QColor kBackground(0x80, 0xFF, 0x80);
const QColor kText(0x00, 0x40, 0x00);

//: The About window's description: wrapped in a box of 299 x 54 px at 8.25 pt bold, so at most four lines.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "frmAbout",
    "Answer the multiple-choice questions about Kestrow and collect the leprechaun's pots of gold. But beware: "
    "every wrong answer lets the leprechaun escape with all the gold you have won!");

QLabel* MakePicture(QWidget* parent, const char* name, QRect geometry, bool stretched)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    Scaling::Place(*picture, geometry);
    picture->setScaledContents(stretched);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QLabel* MakeText(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    Scaling::Place(*label, geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kText);
    label->setPalette(palette);
    return label;
}

// One line of the rule below the description, from x1 to x2 at y (twips), thickness in pixels.
void MakeLine(QWidget* parent, const char* name, int x1, int x2, int y, int thickness, QColor colour)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    Scaling::Place(*line, QRect(TwipsToPixels(x1), TwipsToPixels(y), TwipsToPixels(x2) - TwipsToPixels(x1), thickness));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
}
}  // namespace

frmAbout::frmAbout(QWidget* owner, const GameState& state, const QImage& configuredLogo)
    : SecondaryWindow(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                      Pictures::Icon(QStringLiteral("icon-program")), Escape::Closes)
{
    setObjectName(QStringLiteral("frmAbout"));
    //: Window title until the game's title is put after it.
    setWindowTitle(tr("About"));
    Scaling::SetFont(*this, DesignFont(8.25, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);
    Scaling::SetClientSize(*this, TwipsSize(7350, 3555), true);

    image1_ = MakePicture(this, "Image1", Twips(1380, 75, 3585, 1440), true);
    QSize natural = Pictures::NaturalSize(QStringLiteral("about-leprechaun"));
    if (!natural.isValid())
        natural = QSize(150, 150);
    image2_ = MakePicture(this, "Image2", QRect(TwipsPoint(4980, 15), natural), false);
    RenderPictures();

    lblDescription_ = MakeText(this, "lblDescription", tr(kDescription), Twips(480, 1770, 4485, 810));
    //: %1 is the version number, as 1.0.0; fits 150 px at 8.25 pt bold.
    MakeText(this, "lblVersion", tr("Version %1").arg(QStringLiteral(MIREL_VERSION)), Twips(4980, 2325, 2250, 255));
    // White below, grey on top: one etched rule.
    MakeLine(this, "Line1(0)", 120, 5669, 2640, 2, Qt::white);
    MakeLine(this, "Line1(1)", 120, 5684, 2640, 1, QColor(0x80, 0x80, 0x80));

    //: Fits an 84 x 23 px button at 8.25 pt bold.
    auto* cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    Scaling::Place(*cmdOK, Twips(3045, 3105, 1260, 345));
    Scaling::SetFont(*cmdOK, DesignFont(8.25, true));
    QPalette face = cmdOK->palette();
    face.setColor(QPalette::Button, QColor(0x00, 0xC0, 0x00));
    cmdOK->setPalette(face);
    // The default button: Enter presses it, and Esc closes the window as it does.
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    Form_Load(state, configuredLogo);
}

// An empty configured logo is a logo too: the box stays empty.
void frmAbout::Form_Load(const GameState& state, const QImage& configuredLogo)
{
    setWindowTitle(tr("About %1", "%1 is the game's title").arg(state.gameTitle));
    if (state.aboutLogoSet) {
        designedLogo_ = false;
        if (configuredLogo.isNull())
            image1_->clear();
        else
            image1_->setPixmap(QPixmap::fromImage(configuredLogo));
    }
    if (state.aboutDescriptionSet)
        lblDescription_->setText(state.aboutDescription);
}

void frmAbout::RenderPictures()
{
    const qreal dpr = devicePixelRatioF();
    if (designedLogo_)
        image1_->setPixmap(
            Pictures::Render(QStringLiteral("about-logo"), image1_->size(), dpr, kBackground.darker(115)));
    image2_->setPixmap(
        Pictures::Render(QStringLiteral("about-leprechaun"), image2_->size(), dpr, kBackground.darker(115)));
}

void frmAbout::Rescale(double scale)
{
    SecondaryWindow::Rescale(scale);
    RenderPictures();
}

void OpenAboutWindow(WindowSlot<frmAbout>& window, QWidget* owner, const GameState& state,
                     const QImage& configuredLogo)
{
    bool made = false;
    frmAbout& about = window.Open([&] { return new frmAbout(owner, state, configuredLogo); }, &made);
    if (!made)
        return;  // already open: nothing changes
    // Centred on the screen, not on the main window.
    if (owner)
        about.FollowOwner();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        about.move(screen->availableGeometry().center() - QPoint(about.width() / 2, about.height() / 2));
    window.Show();
}

