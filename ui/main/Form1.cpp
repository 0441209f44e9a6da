#include "ui/main/Form1.h"

#include "ui/FittedText.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/Scaling.h"
#include "ui/Twips.h"
#include "ui/dialogs/Form4.h"
#include "ui/dialogs/Form5.h"
#include "ui/dialogs/Form6.h"
#include "ui/dialogs/HelpViewer.h"
#include "ui/dialogs/InputBox.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/UserPicture.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmOnline.h"
#include "ui/editor/QuestionEditor.h"
#include "ui/main/Form1Layout.h"
#include "ui/main/PictureBox.h"
#include "ui/main/QuestionFrame.h"
#include "ui/main/SharedAccessKeys.h"
#include "ui/modMirel.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPointer>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QSvgRenderer>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#define MIREL_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define MIREL_LEAK_CHECK 1
#endif
#endif
#if MIREL_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace {
const QSize kClientArea = TwipsSize(11880, 8310);
const QSize kLandscape(800, 600);
const QColor kSky(82, 82, 255);
const QColor kMeadow(82, 255, 82);
constexpr int kHorizon = 200;  // of the landscape, where a missing surround leaves sky above and meadow below
}  // namespace

// The client area. As designed: white, with the landscape at its natural size from the top-left corner, never
// stretched, drawn from its vector source at every paint, only where the paint reaches, so the window keeps no copy of
// the whole picture in memory. At a scale (full screen): the landscape at that scale from the origin, where the
// designed client area lies, and round it the scene carried on, as one backdrop the size of the window, drawn from
// the sources once and then only copied where the paint reaches, so that the tick's small changes stay cheap.
class Scene final : public QWidget {
public:
    explicit Scene(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Scene"));
        setAccessibleName(Form1::tr("The meadow"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void SetScale(double scale, QPoint origin)
    {
        if (scale == scale_ && origin == origin_)
            return;
        scale_ = scale;
        origin_ = origin;
        backdrop_ = QPixmap();
        update();
    }

    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        backdrop_ = QPixmap();
        if (resized)
            resized();
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (!landscapeSize_.isValid()) {
            landscape_ = Pictures::Source(QStringLiteral("landscape"));
            landscapeSize_ = landscape_ ? landscape_->defaultSize() : kLandscape;
        }
        QPainter painter(this);
        if (scale_ != 1.0 || !origin_.isNull()) {
            const qreal dpr = devicePixelRatioF();
            if (backdrop_.isNull() || backdrop_.size() != size() * dpr)
                backdrop_ = Backdrop(dpr);
            for (const QRect& rect : event->region())
                painter.drawPixmap(rect, backdrop_, QRectF(QPointF(rect.topLeft()) * dpr, QSizeF(rect.size()) * dpr));
            return;
        }
        painter.fillRect(event->rect(), Qt::white);
        const QRect landscape(QPoint(0, 0), landscapeSize_);
        painter.fillRect(landscape & event->rect(), kMeadow);  // what a missing landscape shows
        if (landscape_)
            landscape_->render(&painter, landscape);
    }

private:
    QPixmap Backdrop(qreal dpr)
    {
        QPixmap backdrop(size() * dpr);
        backdrop.setDevicePixelRatio(dpr);
        QPainter painter(&backdrop);
        // Sky above the horizon and meadow below, wherever the sources leave anything.
        const int horizon = origin_.y() + static_cast<int>(std::lround(kHorizon * scale_));
        painter.fillRect(QRect(0, 0, width(), horizon), kSky);
        painter.fillRect(QRect(0, horizon, width(), height() - horizon), kMeadow);
        const QRectF box(origin_, QSizeF(landscapeSize_) * scale_);
        if (const std::unique_ptr<QSvgRenderer> surround = Pictures::Source(QStringLiteral("landscape-surround"))) {
            const QRectF view = surround->viewBoxF();
            surround->render(&painter, QRectF(box.topLeft() + view.topLeft() * scale_, view.size() * scale_));
        }
        painter.setClipRect(box);
        painter.fillRect(box, kMeadow);
        if (landscape_)
            landscape_->render(&painter, box);
        return backdrop;
    }

    std::unique_ptr<QSvgRenderer> landscape_;  // read at the first paint
    QSize landscapeSize_;
    double scale_ = 1.0;
    QPoint origin_;
    QPixmap backdrop_;  // at a scale only: the whole client area without its controls
};

namespace {

// The Full Screen menu item as a screen reader sees it: like any menu item, and its description says whether full
// screen is on (Qt's own menu items have no description).
class FullScreenItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit FullScreenItemAccessible(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ && Menu(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return Menu() ? Menu()->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!action_)
            return QString();
        switch (t) {
        case QAccessible::Name: return QString(action_->text()).remove(QLatin1Char('&'));
        case QAccessible::Description: return action_->statusTip();
        case QAccessible::Accelerator: {
            const qsizetype amp = action_->text().indexOf(QLatin1Char('&'));
            return amp >= 0 && amp + 1 < action_->text().size() ? QStringLiteral("Alt+") + action_->text().at(amp + 1)
                                                                : QString();
        }
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QMenu* menu = Menu();
        if (!menu || !action_)
            return QRect();
        const QRect place = menu->actionGeometry(action_);
        return QRect(menu->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        QMenu* menu = Menu();
        if (!menu || !action_)
            return state;
        state.focusable = true;
        state.disabled = !action_->isEnabled();
        state.invisible = !menu->isVisible() || !action_->isVisible();
        state.focused = state.hotTracked = menu->activeAction() == action_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && action_) {
            if (QMenu* menu = Menu())
                menu->hide();
            action_->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* Menu() const
    {
        if (!action_)
            return nullptr;
        for (QObject* widget : action_->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(widget))
                return menu;
        return nullptr;
    }
    QPointer<QAction> action_;
};

QAccessibleInterface* MakeFullScreenItemAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QAction") && object && object->objectName() == QLatin1String("mnuFullScreen"))
        return new FullScreenItemAccessible(static_cast<QAction*>(object));
    return nullptr;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry, double points)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    Scaling::Place(*label, geometry);
    Scaling::SetFont(*label, DesignFont(points, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry, double points)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    Scaling::Place(*button, geometry);
    Scaling::SetFont(*button, DesignFont(points, true));
    button->setAutoDefault(false);
    return button;
}

// A status value as spoken: the label's number, or "none" once a game has ended and the label is empty.
QString Spoken(const QString& prefix, const QString& value)
{
    //: What a status value is read out as once a game has ended and its label is empty.
    return prefix + (value.isEmpty() ? Form1::tr("none") : value);
}

QString TimeLeftName(const QString& minutes, const QString& seconds)
{
    if (minutes.isEmpty() && seconds.isEmpty())
        return Form1::tr("Time left: none");
    bool minutesOk = false, secondsOk = false;
    const int m = minutes.toInt(&minutesOk);
    const int s = seconds.toInt(&secondsOk);
    if (!minutesOk || !secondsOk)
        return Form1::tr("Time left: %1 min. %2 sec.").arg(minutes, seconds);
    if (m < 0 || s < 0)
        return Form1::tr("Time left: none");
    //: %1 is the minutes ("3 minutes"), %2 the seconds ("1 second").
    return Form1::tr("Time left: %1 %2")
        .arg(Form1::tr("%n minute(s)", "time left, read out", m), Form1::tr("%n second(s)", "time left, read out", s));
}

}  // namespace

Form1::Form1(GameState& state) : state_(state)
{
    setObjectName(QStringLiteral("Form1"));
    // Like every picture, the icon is rendered when the window is first shown, not before it can show.
    QTimer::singleShot(0, this, [this] { setWindowIcon(Pictures::Icon(QStringLiteral("icon-program"))); });
    Scaling::SetFont(*this, DesignFont(8.25, false));

    scene_ = new Scene(this);
    QWidget* scene = scene_;
    scene->setMinimumSize(1, 1);
    setCentralWidget(scene);
    BuildMenus();
    // Pictures first: a picture always lies beneath the frames and buttons.
    BuildPictures(scene);
    BuildStatusBar(scene);
    BuildQuestionFrame(scene);

    BuildAnswerKeys();
    BuildFullScreenKeys();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, &Form1::timerTicked);

    designedBar_ = menuBar()->sizeHint().height();
    resize(kClientArea.width(), kClientArea.height() + designedBar_);
    scene_->resized = [this] { FitToWindow(); };
}

Form1::~Form1() = default;

void Form1::BuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    auto add = [this](QMenu* menu, const char* name, const QString& caption, void (Form1::*chosen)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, chosen);
    };
    //: Menu on the menu bar; & marks the access key, unique among the bar's entries.
    QMenu* files = bar->addMenu(tr("&Files"));
    files->setObjectName(QStringLiteral("mnuFiles"));
    //: Files menu entry; & marks the access key, unique within the Files menu.
    add(files, "mnuBegin", tr("&Begin New Game"), &Form1::beginChosen);
    //: Files menu entry: choose another question file; & marks the access key, unique within the Files menu.
    add(files, "mnuQuiz", tr("&New Questions"), &Form1::newQuestionsChosen);
    //: Files menu entry: opens the window that fetches questions from the Open Trivia Database; & marks the access
    //: key, unique within the Files menu.
    add(files, "mnuOnline", tr("Get Questions &Online..."), &Form1::onlineQuestionsChosen);
    //: Files menu entry: opens the question editor; & marks the access key, unique within the Files menu.
    add(files, "mnuEdit", tr("E&dit Questions"), &Form1::editQuestionsChosen);
    //: Files menu entry: ends the program; & marks the access key, unique within the Files menu.
    add(files, "mnuExit", tr("E&xit"), &Form1::exitChosen);
    //: Menu on the menu bar; & marks the access key, unique among the bar's entries.
    QMenu* options = bar->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    //: Options menu entry: opens the options window; & marks the access key.
    add(options, "mnuGameLength", tr("&Game Length"), &Form1::gameLengthChosen);
    // No shortcut and no check mark, as no item has one: F11 and Esc are keys of the window, and the item tells a
    // screen reader whether full screen is on.
    static const bool accessible = (QAccessible::installFactory(MakeFullScreenItemAccessible), true);
    Q_UNUSED(accessible);
    //: Options menu entry: shows the game over the whole screen, or the window again; & marks the access key,
    //: unique within the Options menu.
    mnuFullScreen_ = options->addAction(tr("&Full Screen"));
    mnuFullScreen_->setObjectName(QStringLiteral("mnuFullScreen"));
    connect(mnuFullScreen_, &QAction::triggered, this, [this] { SetFullScreen(!fullScreen_); });
    // "High Scores" is a command on the bar itself, with no drop-down menu.
    //: Command on the menu bar itself; & marks the access key. In English it shares its letter with the Help menu
    //: on purpose (Alt+H alternates between the two); a translation may give each its own letter.
    QAction* scores = bar->addAction(tr("&High Scores"));
    scores->setObjectName(QStringLiteral("mnuScores"));
    connect(scores, &QAction::triggered, this, &Form1::highScoresChosen);
    //: Menu on the menu bar; & marks the access key.
    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    //: Help menu entry: opens the help document; & marks the access key, unique within the Help menu.
    add(help, "mnuMirelHelp", tr("&Help", "Help menu entry"), &Form1::helpChosen);
    //: Help menu entry: opens the About window; & marks the access key, unique within the Help menu.
    add(help, "mnuAbout", tr("&About"), &Form1::aboutChosen);
    new SharedAccessKeys(bar);
}

void Form1::BuildAnswerKeys()
{
    // Keys 1 to 4 (also on the keypad) press the answer buttons, as long as the window has the keyboard.
    for (int16_t i = 1; i <= 4; ++i) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_1 + (i - 1)), this);
        key->setObjectName(QStringLiteral("keyAnswer(%1)").arg(i));
        key->setAutoRepeat(false);  // a key held down answers once
        connect(key, &QShortcut::activated, this, [this, i] { PressAnswerKey(i); });
    }
}

void Form1::BuildFullScreenKeys()
{
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    f11->setObjectName(QStringLiteral("keyFullScreen"));
    f11->setAutoRepeat(false);
    connect(f11, &QShortcut::activated, this, [this] { SetFullScreen(!fullScreen_); });
    // Esc only leaves full screen, and only while no box or window of the game is open: there it is theirs.
    escapeKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escapeKey_->setObjectName(QStringLiteral("keyLeaveFullScreen"));
    escapeKey_->setAutoRepeat(false);
    escapeKey_->setEnabled(false);
    connect(escapeKey_, &QShortcut::activated, this, [this] {
        if (!AnyWindowOpen())
            SetFullScreen(false);
    });
    SetFullScreen(false);  // names the menu item's state
}

bool Form1::AnyWindowOpen() const
{
    return form4_.Current() || form5_.Current() || form6_.Current() || about_.Current() || help_.Current() ||
           editor_.Current() || online_.Current() || QApplication::activeModalWidget();
}

void Form1::SetFullScreen(bool on)
{
    const bool changed = on != fullScreen_;
    fullScreen_ = on;
    escapeKey_->setEnabled(on);
    //: Read out with the Full Screen menu entry while the game fills the screen.
    const QString state = on ? tr("Full screen is on")
                             //: Read out with the Full Screen menu entry while the game is a window.
                             : tr("Full screen is off");
    mnuFullScreen_->setStatusTip(state);  // what FullScreenItemAccessible reads out as the item's description
    if (!changed)
        return;
    // A window that was maximised is maximised again when it leaves full screen. A window not shown yet takes the
    // state when it is shown.
    setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
    FitToWindow();
    emit fullScreenChanged(on);
}

void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The window manager may end full screen by itself (a key of its own, another window taking the screen).
    if (event->type() == QEvent::WindowStateChange && fullScreen_ && isVisible() &&
        !(windowState() & Qt::WindowFullScreen) && static_cast<QWindowStateChangeEvent*>(event)->oldState() &
                                                        Qt::WindowFullScreen)
        SetFullScreen(false);
}

// Lays the window out for its size: as designed, or in full screen at the largest scale at which the designed window
// fits, the client area centred in the room below the menu bar.
void Form1::FitToWindow()
{
    double scale = 1.0;
    if (fullScreen_) {
        scale = qMin(width() / double(kClientArea.width()),
                     height() / double(kClientArea.height() + designedBar_));
        scale = qMax(scale, 0.5);
    }
    QMenuBar* bar = menuBar();
    if (scale != scale_) {
        // The menu bar and its drop-down menus take the platform's menu font, not the window's: they are given it
        // scaled themselves.
        if (scale == 1.0) {
            bar->setMinimumHeight(0);
            bar->setMaximumHeight(QWIDGETSIZE_MAX);
            bar->setFont(QFont());
        } else {
            bar->setFixedHeight(static_cast<int>(designedBar_ * scale));
            bar->setFont(ScaledFont(QApplication::font(bar), scale));
        }
        for (QMenu* menu : bar->findChildren<QMenu*>())
            menu->setFont(scale == 1.0 ? QFont() : ScaledFont(QApplication::font(menu), scale));
    }
    const QSize designed = ScaledSize(kClientArea, scale);
    const QPoint origin = scale == 1.0 ? QPoint()
                                       : QPoint((scene_->width() - designed.width()) / 2,
                                                qMax(0, scene_->height() - designed.height()) / 2);
    if (scale == scale_ && origin == scene_->property("mirelOrigin").toPoint())
        return;
    scale_ = scale;
    Scaling::SetOrigin(*scene_, origin);
    Scaling::Apply(*this, scale);
    scene_->SetScale(scale, origin);
    // What lies beyond the designed client area is cut off there, as in the designed window: the status bar's end,
    // the pictures at the edges.
    const QRect client(origin, designed);
    for (QWidget* control : scene_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (scale == 1.0 || client.contains(control->geometry()))
            control->clearMask();
        else
            control->setMask(QRegion(client.translated(-control->pos())));
    }
    form4_.FollowOwner();
    form5_.FollowOwner();
    form6_.FollowOwner();
    about_.FollowOwner();
    help_.FollowOwner();
    online_.FollowOwner();
}

void Form1::PressAnswerKey(int16_t index)
{
    // Only a button the player can see: a hidden one, or any while no question is on screen, takes no key.
    AnswerButton* button = btnAnswer_[static_cast<size_t>(index)];
    if (button->isVisible() && button->isEnabled())
        button->click();
}

void Form1::BuildStatusBar(QWidget* scene)
{
    frame1_ = new QFrame(scene);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    Scaling::Place(*frame1_, Twips(60, -30, 11985, 450));
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame1_->setAutoFillBackground(true);
    frame1_->setBackgroundRole(QPalette::Button);

    // Labels first: a label lies beneath a button of the same container, so the message shows only while the
    // "BEGIN NEW GAME" button above it is hidden.
    //: Status bar message during a game; fits 200 x 19 px at 12 pt bold, centred.
    lblMessage_ = MakeLabel(frame1_, "lblMessage", tr("Select the best answer."), Twips(120, 120, 3000, 285), 12);
    lblMessage_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    //: Status bar label; fits 73 px at 9.75 pt bold.
    MakeLabel(frame1_, "Label7", tr("Turns Left:"), Twips(3360, 120, 1095, 255), 9.75);
    lblTurnsLeft_ = MakeLabel(frame1_, "lblTurnsLeft", QStringLiteral("0"), Twips(4560, 120, 300, 255), 9.75);
    //: Status bar label; fits 71 px at 9.75 pt bold.
    MakeLabel(frame1_, "Label1", tr("Time Left:"), Twips(5040, 120, 1065, 225), 9.75);
    lblmin_ = MakeLabel(frame1_, "lblmin", QStringLiteral("0"), Twips(6120, 120, 255, 210), 9.75);
    //: Status bar: abbreviation of minutes after the number; fits 33 px at 9.75 pt bold.
    MakeLabel(frame1_, "Label2", tr("min."), Twips(6360, 120, 495, 195), 9.75);
    lblsec_ = MakeLabel(frame1_, "lblsec", QStringLiteral("0"), Twips(6840, 120, 315, 240), 9.75);
    //: Status bar: abbreviation of seconds after the number; fits 28 px at 9.75 pt bold.
    MakeLabel(frame1_, "Label3", tr("sec."), Twips(7200, 120, 420, 225), 9.75);
    //: Status bar label; fits 43 px at 9.75 pt bold, the width of its label (the score follows 5 px after it). Use
    //: a whole word that fits, not an abbreviation.
    MakeLabel(frame1_, "Label4", tr("Score:"), Twips(7800, 120, 645, 240), 9.75);
    lblScore_ = MakeLabel(frame1_, "lblScore", QStringLiteral("0"), Twips(8520, 120, 810, 225), 9.75);
    //: Status bar label: the time bonus; fits 52 px at 9.75 pt bold.
    MakeLabel(frame1_, "Label5", tr("Bonus:"), Twips(9360, 120, 780, 255), 9.75);
    lblBonus_ = MakeLabel(frame1_, "lblBonus", QStringLiteral("0"), Twips(10200, 120, 825, 210), 9.75);
    frame1_->setAccessibleName(tr("Status bar"));
    for (Control value : {Control::lblTurnsLeft, Control::lblmin, Control::lblScore, Control::lblBonus})
        RefreshAccessibleName(value);

    //: Button in the status bar, in capitals; fits a 220 x 23 px button at 12 pt bold. & marks the access key,
    //: unique in the main window.
    btnBegin_ = MakeButton(frame1_, "btnBegin", tr("&BEGIN NEW GAME"), Twips(-30, 90, 3300, 345), 12);
    connect(btnBegin_, &QPushButton::clicked, this, &Form1::beginClicked);
    //: Button in the status bar: ends the program; a 57 x 22 px button at 12 pt bold. Leave the caption a margin as
    //: the English one has: at most about 30 px of text ("Exit" is 29 px), not the whole button. & marks the access
    //: key, unique in the main window.
    command1_ = MakeButton(frame1_, "Command1", tr("E&xit", "Exit button"), Twips(10965, 105, 855, 330), 12);
    connect(command1_, &QPushButton::clicked, this, &Form1::exitClicked);
}

void Form1::BuildQuestionFrame(QWidget* scene)
{
    frame2_ = new QuestionFrame(scene);
    lblQuestion_ = frame2_->Question();
    for (int16_t i = 1; i <= 4; ++i) {
        AnswerButton* button = frame2_->Answer(i);
        btnAnswer_[static_cast<size_t>(i)] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { emit answerClicked(i); });
    }
    frame2_->hide();
}

void Form1::BuildPictures(QWidget* scene)
{
    for (int k = 0; k < 15; ++k) {
        const PotPlace& p = kPots[k];
        gold_[static_cast<size_t>(k)] = new PictureBox(scene, QStringLiteral("Gold(%1)").arg(k),
                                                       Twips(p.left, p.top, p.width, p.height),
                                                       PictureBox::Drawing::Stretched);
        gold_[static_cast<size_t>(k)]->SetPicture(QLatin1String(p.picture));
        // Gold(k) is the (k + 1)-th pot won.
        gold_[static_cast<size_t>(k)]->setAccessibleName(tr("Pot of gold %1").arg(k + 1));
    }
    for (int16_t i = 0; i < 13; ++i) {
        const PeekPlace& p = kPeeks[i];
        auto* box = new PictureBox(scene, QStringLiteral("lep2(%1)").arg(i), Twips(p.left, p.top, p.width, p.height),
                                   p.stretched ? PictureBox::Drawing::Stretched : PictureBox::Drawing::Natural);
        box->SetPicture(QLatin1String(p.picture));
        box->setAccessibleName(tr(kPeekNames[i]));
        box->setAccessibleDescription(tr("Catch him for a pot of gold and 100 points"));
        connect(box, &PictureBox::clicked, this, [this, i] { emit leprechaunClicked(i); });
        lep2_[static_cast<size_t>(i)] = box;
    }
    // No picture until the first catch.
    leprechaun_ = new PictureBox(scene, QStringLiteral("Leprechaun"), QRect(TwipsPoint(6000, 4935), FrameSize(0)),
                                 PictureBox::Drawing::Natural);
    leprechaun_->setAccessibleName(tr("The caught leprechaun dances on the meadow"));
}

QWidget* Form1::ControlWidget(Control control, int16_t index) const
{
    const auto at = [index](const auto& group) -> QWidget* {
        return index >= 0 && static_cast<size_t>(index) < group.size() ? group[static_cast<size_t>(index)] : nullptr;
    };
    switch (control) {
    case Control::Frame2: return frame2_;
    case Control::lblQuestion: return lblQuestion_;
    case Control::btnAnswer: return index >= 1 ? at(btnAnswer_) : nullptr;
    case Control::btnBegin: return btnBegin_;
    case Control::lblMessage: return lblMessage_;
    case Control::Command1: return command1_;
    case Control::lblTurnsLeft: return lblTurnsLeft_;
    case Control::lblmin: return lblmin_;
    case Control::lblsec: return lblsec_;
    case Control::lblScore: return lblScore_;
    case Control::lblBonus: return lblBonus_;
    case Control::Gold: return at(gold_);
    case Control::lep2: return at(lep2_);
    case Control::Leprechaun: return leprechaun_;
    }
    return nullptr;
}

void Form1::SetCaption(Control control, int16_t index, const QString& text)
{
    QWidget* widget = ControlWidget(control, index);
    if (auto* question = qobject_cast<QuestionLabel*>(widget)) {
        question->SetCaption(text);
        frame2_->Arrange();
    } else if (auto* answer = qobject_cast<AnswerButton*>(widget)) {
        answer->SetCaption(text);
        frame2_->Arrange();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    }
    RefreshAccessibleName(control);
}

void Form1::RefreshAccessibleName(Control control)
{
    // The question and the answers name themselves with their whole texts (FittedText); the status values are read
    // out as sentences.
    switch (control) {
    case Control::lblTurnsLeft:
        lblTurnsLeft_->setAccessibleName(Spoken(tr("Turns left: "), lblTurnsLeft_->text()));
        break;
    case Control::lblmin:
    case Control::lblsec: {
        // The minutes and the seconds are read out together, whichever of the two labels is asked.
        const QString name = TimeLeftName(lblmin_->text(), lblsec_->text());
        lblmin_->setAccessibleName(name);
        lblsec_->setAccessibleName(name);
        break;
    }
    case Control::lblScore:
        lblScore_->setAccessibleName(Spoken(tr("Score: "), lblScore_->text()));
        break;
    case Control::lblBonus:
        lblBonus_->setAccessibleName(Spoken(tr("Bonus: "), lblBonus_->text()));
        break;
    default:
        break;  // the other controls keep the names they were given when the window was built
    }
}

void Form1::SetVisible(Control control, int16_t index, bool visible)
{
    QWidget* widget = ControlWidget(control, index);
    if (!widget)
        return;
    widget->setVisible(visible);
    // A hidden answer keeps its place but not its text's room.
    if (control == Control::btnAnswer)
        frame2_->Arrange();
}

void Form1::SetEnabled(Control control, int16_t index, bool enabled)
{
    if (QWidget* widget = ControlWidget(control, index))
        widget->setEnabled(enabled);
}

void Form1::ShowLeprechaunFrame(int16_t frame)
{
    if (frame < 0 || frame > 8)
        return;
    Scaling::Place(*leprechaun_, QRect(Scaling::Designed(*leprechaun_).topLeft(), FrameSize(frame)));
    leprechaun_->SetPicture(QLatin1String(kFrames[frame]));
}

void Form1::SetMainCaption(const QString& text) { setWindowTitle(text); }

void Form1::SetTimerInterval(int milliseconds)
{
    timer1_->setInterval(milliseconds);
    timer1_->start();
}

// The boxes are modal: when one closes, the keyboard comes back to this window (keys 1 to 4 among it).
void Form1::MessageBox(const QString& title, const QString& text)
{
    const KeyboardComesBack back(this);
    ShowMessageBox(this, title, text);
}

QString Form1::InputBox(const QString& title, const QString& prompt, const QString& initialText)
{
    const KeyboardComesBack back(this);
    return ShowInputBox(this, title, prompt, initialText);
}

void Form1::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Form1::WaitForEvents(double maxSeconds)
{
    // A nested event loop sleeps until an event or the end of the wait; the machine stays idle meanwhile.
    const int milliseconds = qMax(1, static_cast<int>(maxSeconds * 1000.0 + 0.5));
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // Once the application is quitting no event loop runs any more; the rest of the wait is slept instead of spun.
    if (loop.exec() < 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void Form1::OpenOptions()
{
    // The options window's Form_Load hides the question frame.
    if (OpenOptionsWindow(form4_, this, state_))
        frame2_->hide();
}

void Form1::OpenHighScores(const QString& caption) { OpenHighScoreWindow(form6_, this, state_, caption); }

void Form1::PrepareChooser(const QString& caption) { PrepareChooserWindow(form5_, this, state_, caption); }

void Form1::RunChooser() { RunChooserWindow(form5_); }

void Form1::OpenAbout() { OpenAboutWindow(about_, this, state_, aboutLogo_); }

void Form1::OpenHelp(const QString& document) { OpenHelpViewer(help_, this, document); }

bool Form1::LoadAboutLogo(const QString& path) { return LoadConfiguredAboutLogo(path, aboutLogo_); }

void Form1::OpenEditor(const QString& questionFile)
{
    const bool made = !editor_.Current();
    QuestionEditor& editor = OpenQuestionEditor(editor_, this, questionFile);
    if (made)
        ConnectEditor(editor);
    editor.SetTurnsPerGame(state_.turnsPerGame);
}

void Form1::AdoptEditor(QuestionEditor& editor)
{
    if (editor_.Current())
        return;  // the game has its own editor already
    editor_.Open([&editor] { return &editor; });
    ConnectEditor(editor);
    editor.SetTurnsPerGame(state_.turnsPerGame);
}

void Form1::ConnectEditor(QuestionEditor& editor)
{
    connect(&editor, &QuestionEditor::saved, this, &Form1::questionFileSaved);
    connect(&editor, &QuestionEditor::playRequested, this, [this](const QString& file) {
        // The game's window comes forward for the game that starts now.
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        emit questionFilePlayed(file);
    });
}

bool Form1::CloseEditor()
{
    QuestionEditor* editor = editor_.Current();
    return !editor || editor->close();
}

// The close box runs no procedure of the game: the window goes, and the program ends with its last open window. The
// clock stops with it, so that a game left running in the closed window cannot end later and ask for a name.
void Form1::closeEvent(QCloseEvent* event)
{
    if (!CloseEditor()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        timer1_->stop();
}

void Form1::OpenOnlineQuestions(const QString& caption)
{
    if (!OpenOnlineWindow(online_, this, caption, onlineTiming_))
        return;
    connect(online_.Current(), &frmOnline::fetched, this,
            [this](const TriviaFetchResult& result, const QString& category) {
                std::vector<QuestionRecord> records;
                records.reserve(result.questions.records.size());
                for (const ImportedQuestion& q : result.questions.records)
                    records.push_back(q.record);
                emit onlineQuestionsFetched(category, records);
            });
}

void Form1::ShowOnlineOutcome(bool written, const QString& text)
{
    if (frmOnline* online = online_.Current())
        online->ShowOutcome(written, text);
}

void Form1::CloseSecondaryWindows()
{
    form4_.Close();
    form5_.Close();
    form6_.Close();
    about_.Close();
    help_.Close();
    online_.Close();
}

void Form1::MinimizeMainWindow() { modMirel::MinimizeForm(*this); }

void Form1::EndProgram()
{
    // At once: no further handler runs, nothing is saved (the score file is written only when a score enters the
    // table, and that write is complete before it returns).
    if (endProgram_) {
        endProgram_();
        return;
    }
    std::fflush(nullptr);
#if MIREL_LEAK_CHECK
    // _Exit skips the exit handlers, the leak check of a sanitizer build among them: it runs here instead, while
    // everything the program still uses is reachable, and ends the program with its report if anything leaked.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
}
