#include "ui/dialogs/Form6.h"

#include "ui/FittedText.h"
#include "ui/Pictures.h"
#include "ui/Scaling.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace {
constexpr int kCellIndent = 3;  // pixels

// A name longer than its box is cut there, with the whole name in the tooltip. Only the start of a huge name (a
// damaged or hand-made file) is laid out, so that the window still opens at once.
void SetText(QLabel* label, const QString& text)
{
    constexpr qsizetype kShownLimit = 500;  // far more than a box can show
    const QString shown = text.size() > kShownLimit ? text.left(kShownLimit) : text;
    label->setText(shown);
    const QRect room = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(room, Qt::AlignLeft | Qt::AlignTop, shown);
    const bool complete =
        shown.size() == text.size() && needed.width() <= room.width() && needed.height() <= room.height();
    label->setToolTip(TooltipFor(text, complete));
}
}  // namespace

Form6::Form6(QWidget* owner, const GameState& state)
    : SecondaryWindow(owner, kSizableDialog, Pictures::Icon(QStringLiteral("icon-figure")), Escape::Closes)
{
    setObjectName(QStringLiteral("Form6"));
    //: Window title until the game's title and the score file's name replace it.
    setWindowTitle(tr("High Scores"));
    Scaling::SetClientSize(*this, TwipsSize(6795, 4305));

    for (int i = 0; i < GameState::kTableEntries; ++i) {
        names_[static_cast<size_t>(i)] =
            MakeLabel(QStringLiteral("lblHighScores(%1)").arg(i), Twips(720, 120 + 240 * i, 4215, 255));
        scores_[static_cast<size_t>(i)] =
            MakeLabel(QStringLiteral("lblScores(%1)").arg(i), Twips(5040, 120 + 240 * i, 1095, 255));
    }
    //: Fits a 65 x 25 px button at 8.25 pt.
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    Scaling::Place(*ok, Twips(3120, 3840, 975, 375));
    ok->setAutoDefault(false);
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    Form_Load(state);
}

void Form6::Form_Load(const GameState& state)
{
    setWindowTitle(state.gameTitle + QStringLiteral("--") + state.scoreFile);
    for (size_t i = 0; i < GameState::kTableEntries; ++i) {
        SetText(names_[i], state.highNames[i]);
        SetText(scores_[i], QString::number(state.highScores[i]));
    }
}

QLabel* Form6::MakeLabel(const QString& name, const QRect& geometry)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    // A few pixels between the text and the left border, the line centred in the box's height. (Not contents
    // margins: a frame keeps its own border in them.)
    label->setIndent(kCellIndent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Scaling::Place(*label, geometry);
    return label;
}

void OpenHighScoreWindow(WindowSlot<Form6>& window, QWidget* owner, const GameState& state, const QString& caption)
{
    bool made = false;
    Form6& scores = window.Open([&] { return new Form6(owner, state); }, &made);
    if (made)
        scores.FollowOwner();
    scores.setWindowTitle(caption);
    window.Show();
}
