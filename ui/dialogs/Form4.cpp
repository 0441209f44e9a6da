#include "ui/dialogs/Form4.h"

#include "engine/GameState.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/Scaling.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {
// One option button: its place in its frame, its caption (translated where it is shown), and the value it stores.
struct OptionPlace {
    int left, top, width, height;
    const char* caption;
    int16_t value;
};
constexpr std::array<OptionPlace, 8> kOptions = {{
    {0, 0, 0, 0, "", 0},  // slot 0 unused: the buttons are Option1..Option7
    //: Option button; the leading blank lines the digit up under "10". Fits 105 px (with the button's circle) at
    //: 8.25 pt.
    {240, 360, 1575, 255, QT_TRANSLATE_NOOP("Form4", " 5 pots of gold"), 5},
    //: Option button; fits 115 px (with the button's circle) at 8.25 pt.
    {240, 840, 1725, 255, QT_TRANSLATE_NOOP("Form4", "10 pots of gold"), 10},
    //: Option button; fits 111 px (with the button's circle) at 8.25 pt.
    {240, 1305, 1665, 255, QT_TRANSLATE_NOOP("Form4", "15 pots of gold"), 15},
    //: Option button; the leading blank lines the digit up under "10". Fits 105 px (with the button's circle) at
    //: 8.25 pt.
    {120, 360, 1575, 255, QT_TRANSLATE_NOOP("Form4", " 1 minute"), 60},
    //: Option button; the leading blank lines the digit up under "10". Fits 97 px (with the button's circle) at
    //: 8.25 pt.
    {120, 720, 1455, 255, QT_TRANSLATE_NOOP("Form4", " 3 minutes"), 180},
    //: Option button; the leading blank lines the digit up under "10". Fits 105 px (with the button's circle) at
    //: 8.25 pt.
    {120, 1080, 1575, 255, QT_TRANSLATE_NOOP("Form4", " 5 minutes"), 300},
    //: Option button; fits 97 px (with the button's circle) at 8.25 pt.
    {120, 1440, 1455, 255, QT_TRANSLATE_NOOP("Form4", "10 minutes"), 600},
}};
constexpr int kFirstLength = 4;  // Option1..3 choose the turns, Option4..7 the length
}  // namespace

// "OK" is no cancel button, but Esc closes the window as its close box does, and keeps the choices. The frame is the
// sizable one, with its minimise and maximise boxes.
Form4::Form4(QWidget* owner, GameState& state)
    : SecondaryWindow(owner, kSizableDialog, Pictures::Icon(QStringLiteral("icon-program")),
                      Escape::Closes),
      st_(state)
{
    setObjectName(QStringLiteral("Form4"));
    //: Window title until the game's title is put before it.
    setWindowTitle(tr("Options"));
    Scaling::SetFont(*this, DesignFont(8.25, false));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setAutoFillBackground(true);
    Scaling::SetClientSize(*this, TwipsSize(4575, 2580));

    // Created in tab order: the frames take no focus, so the focus starts on "OK".
    //: Frame title; fits 137 px at 8.25 pt.
    auto* frame1 = new QGroupBox(tr("Number of Pots of Gold"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    Scaling::Place(*frame1, Twips(120, 120, 2055, 1815));
    //: Frame title; fits 129 px at 8.25 pt.
    auto* frame2 = new QGroupBox(tr("Length of Game"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    Scaling::Place(*frame2, Twips(2520, 120, 1935, 1815));
    //: Fits a 73 x 25 px button at 8.25 pt.
    auto* command1 = new QPushButton(tr("OK"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    Scaling::Place(*command1, Twips(1680, 2040, 1095, 375));
    command1->setAutoDefault(false);  // neither default nor cancel button
    connect(command1, &QPushButton::clicked, this, &QWidget::close);

    QWidget* previous = command1;
    for (int i = 1; i <= 7; ++i) {
        const OptionPlace& p = kOptions[static_cast<size_t>(i)];
        // Each frame is its own group: a choice clears only the other buttons of its frame.
        auto* button = new QRadioButton(tr(p.caption), i < kFirstLength ? frame1 : frame2);
        button->setObjectName(QStringLiteral("Option%1").arg(i));
        Scaling::Place(*button, Twips(p.left, p.top, p.width, p.height));
        // toggled, not clicked: a choice made with the arrow keys counts as well.
        connect(button, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option_Click(i);
        });
        setTabOrder(previous, button);
        previous = button;
        option_[static_cast<size_t>(i)] = button;
    }
    command1->setFocus();
    Form_Load();
}

void Form4::Form_Load() { setWindowTitle(tr("%1--Options", "%1 is the game's title").arg(st_.gameTitle)); }

void Form4::Option_Click(int index)
{
    const int16_t value = kOptions[static_cast<size_t>(index)].value;
    if (index < kFirstLength)
        st_.turnsPerGame = value;
    else
        st_.gameLength = value;
}

void Form4::ShowCurrentOptions()
{
    Select(1, kFirstLength - 1, st_.turnsPerGame);
    Select(kFirstLength, 7, st_.gameLength);
}

// Checks the button of the frame that stores value; a value no button stores leaves the frame with none checked.
// Checking a button stores its value, which the field already has.
void Form4::Select(int first, int last, int16_t value)
{
    for (int i = first; i <= last; ++i) {
        if (kOptions[static_cast<size_t>(i)].value == value) {
            option_[static_cast<size_t>(i)]->setChecked(true);
            return;
        }
    }
    for (int i = first; i <= last; ++i) {
        QRadioButton* button = option_[static_cast<size_t>(i)];
        button->setAutoExclusive(false);  // an exclusive group never lets its last checked button go
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

bool OpenOptionsWindow(WindowSlot<Form4>& window, QWidget* owner, GameState& state)
{
    bool made = false;
    Form4& options = window.Open([&] { return new Form4(owner, state); }, &made);
    options.ShowCurrentOptions();
    if (made)
        options.FollowOwner();
    window.Show();
    return made;
}
