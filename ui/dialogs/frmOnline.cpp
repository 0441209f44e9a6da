#include "ui/dialogs/frmOnline.h"

#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/Scaling.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

namespace {
const QString kLicenceAddress = QStringLiteral("https://creativecommons.org/licenses/by-sa/4.0/");

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry, QWidget* buddy)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    Scaling::Place(*label, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

QComboBox* MakeChoice(QWidget* parent, const char* name, const QString& accessibleName, QRect geometry)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    Scaling::Place(*box, geometry);
    box->setAccessibleName(accessibleName);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    Scaling::Place(*button, geometry);
    button->setAutoDefault(false);
    return button;
}

QString Link(const QString& address, const QString& text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(address, text.toHtmlEscaped());
}
}  // namespace

// Esc closes the window, and a fetch with it.
frmOnline::frmOnline(QWidget* owner, Use use, const QUrl& base, TriviaFetch::Timing timing)
    : SecondaryWindow(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                      Pictures::Icon(QStringLiteral("icon-program")), Escape::Closes),
      use_(use)
{
    setObjectName(QStringLiteral("frmOnline"));
    // The editor's window lives on its caller's stack and is read after it closes.
    if (use == Use::HandOver)
        setAttribute(Qt::WA_DeleteOnClose, false);
    //: Window title until the caller puts the game's title before it.
    setWindowTitle(tr("Get Questions Online"));
    Scaling::SetFont(*this, DesignFont(8.25, false));
    Scaling::SetClientSize(*this, TwipsSize(5610, 4215), true);

    // Created in tab order; each choice is named for screen readers by what it chooses.
    cboCategory_ = MakeChoice(this, "cboCategory", tr("Category"), Twips(1500, 120, 3990, 330));
    //: The first category of the list; fits a combo box of 266 x 22 px at 8.25 pt.
    cboCategory_->addItem(tr("Any category"), 0);
    cboDifficulty_ = MakeChoice(this, "cboDifficulty", tr("Difficulty"), Twips(1500, 540, 3990, 330));
    //: A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.
    cboDifficulty_->addItem(tr("Any difficulty"), static_cast<int>(TriviaDifficulty::Any));
    //: A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.
    cboDifficulty_->addItem(tr("Easy"), static_cast<int>(TriviaDifficulty::Easy));
    //: A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.
    cboDifficulty_->addItem(tr("Medium"), static_cast<int>(TriviaDifficulty::Medium));
    //: A difficulty; fits a combo box of 266 x 22 px at 8.25 pt.
    cboDifficulty_->addItem(tr("Hard"), static_cast<int>(TriviaDifficulty::Hard));
    cboKind_ = MakeChoice(this, "cboKind", tr("Type of question"), Twips(1500, 960, 3990, 330));
    //: A type of question; fits a combo box of 266 x 22 px at 8.25 pt.
    cboKind_->addItem(tr("Multiple choice and true/false"), static_cast<int>(TriviaKind::Any));
    //: A type of question; fits a combo box of 266 x 22 px at 8.25 pt.
    cboKind_->addItem(tr("Multiple choice"), static_cast<int>(TriviaKind::Multiple));
    //: A type of question; fits a combo box of 266 x 22 px at 8.25 pt.
    cboKind_->addItem(tr("True/false"), static_cast<int>(TriviaKind::Boolean));
    spnAmount_ = new QSpinBox(this);
    spnAmount_->setObjectName(QStringLiteral("spnAmount"));
    Scaling::Place(*spnAmount_, Twips(1500, 1380, 1095, 330));
    spnAmount_->setRange(kFewest, kMost);
    spnAmount_->setValue(kUsual);
    spnAmount_->setAccessibleName(tr("How many questions"));

    //: Labels left of the choices, each with its access key, unique in the window; each fits 89 x 17 px at 8.25 pt.
    MakeLabel(this, "lblCategory", tr("&Category:"), Twips(120, 150, 1335, 255), cboCategory_);
    //: Fits 89 x 17 px at 8.25 pt; & marks the access key, unique in the window.
    MakeLabel(this, "lblDifficulty", tr("&Difficulty:"), Twips(120, 570, 1335, 255), cboDifficulty_);
    //: The type of question; fits 89 x 17 px at 8.25 pt; & marks the access key, unique in the window.
    MakeLabel(this, "lblKind", tr("&Type:"), Twips(120, 990, 1335, 255), cboKind_);
    //: How many questions; fits 89 x 17 px at 8.25 pt; & marks the access key, unique in the window.
    MakeLabel(this, "lblAmount", tr("How &many:"), Twips(120, 1410, 1335, 255), spnAmount_);

    prgFetch_ = new QProgressBar(this);
    prgFetch_->setObjectName(QStringLiteral("prgFetch"));
    Scaling::Place(*prgFetch_, Twips(120, 1920, 4095, 300));
    prgFetch_->setRange(0, kUsual);
    prgFetch_->setValue(0);
    prgFetch_->setTextVisible(false);
    prgFetch_->setAccessibleName(tr("Questions fetched"));
    //: Stops a fetch; fits a 78 x 24 px button at 8.25 pt.
    cmdCancel_ = MakeButton(this, "cmdCancel", tr("Cancel"), Twips(4320, 1890, 1170, 360));
    cmdCancel_->setEnabled(false);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmOnline::CancelFetch);

    lblStatus_ = new QLabel(this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblStatus_->setTextFormat(Qt::PlainText);  // sentences that may quote what the service or the system said
    Scaling::Place(*lblStatus_, Twips(120, 2340, 5370, 810));
    lblStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblStatus_->setWordWrap(true);
    lblStatus_->setAccessibleName(tr("Status"));

    // Our own text with our own two links; the only rich text of the window.
    auto* credit = new QLabel(this);
    credit->setObjectName(QStringLiteral("lblCredit"));
    credit->setTextFormat(Qt::RichText);
    //: The credit line, wrapped in a box of 358 x 28 px at 8.25 pt, so at most two lines. %1 is the link "the Open
    //: Trivia Database", %2 the link "CC BY-SA 4.0".
    credit->setText(tr("Questions from %1, under the licence %2.")
                        .arg(Link(QString::fromLatin1(kTriviaServiceHome), tr("the Open Trivia Database")),
                             // The licence's name is never broken across lines: no-break spaces, and a word joiner
                             // after its hyphen.
                             Link(kLicenceAddress, QStringLiteral("CC\u00A0BY-\u2060SA\u00A04.0"))));
    Scaling::Place(*credit, Twips(120, 3240, 5370, 420));
    credit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    credit->setWordWrap(true);
    credit->setOpenExternalLinks(true);
    credit->setTextInteractionFlags(Qt::TextBrowserInteraction);
    credit->setAccessibleName(tr("Questions from the Open Trivia Database, under the licence CC BY-SA 4.0"));

    //: Starts a fetch; fits a 113 x 25 px button at 8.25 pt. & marks the access key, unique in the window.
    cmdGet_ = MakeButton(this, "cmdGet", tr("&Get Questions"), Twips(2400, 3720, 1695, 375));
    cmdGet_->setDefault(true);
    connect(cmdGet_, &QPushButton::clicked, this, &frmOnline::GetQuestions);
    //: Closes the window; fits an 86 x 25 px button at 8.25 pt.
    cmdClose_ = MakeButton(this, "cmdClose", tr("Close"), Twips(4200, 3720, 1290, 375));
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(cboCategory_, cboDifficulty_);
    setTabOrder(cboDifficulty_, cboKind_);
    setTabOrder(cboKind_, spnAmount_);
    setTabOrder(spnAmount_, cmdCancel_);
    setTabOrder(cmdCancel_, credit);
    setTabOrder(credit, cmdGet_);
    setTabOrder(cmdGet_, cmdClose_);
    cmdGet_->setFocus();

    fetch_ = new TriviaFetch(base, timing, this);
    connect(fetch_, &TriviaFetch::categoriesListed, this, &frmOnline::CategoriesListed);
    connect(fetch_, &TriviaFetch::progress, this, &frmOnline::Progress);
    connect(fetch_, &TriviaFetch::fetched, this, &frmOnline::Fetched);
    // The list of categories is the only thing fetched unasked: opening the window is asking for it.
    Say(tr("Fetching the list of categories\u2026"));
    fetch_->ListCategories();
}

void frmOnline::CategoriesListed(const TriviaCategories& list)
{
    if (!list.ok) {
        //: %1 says why, in one sentence.
        Say(tr("%1 Only \"Any category\" can be chosen.").arg(list.error));
        return;
    }
    const int chosen = cboCategory_->currentData().toInt();
    for (const TriviaCategory& c : list.categories)
        cboCategory_->addItem(c.name, c.id);
    ChooseCategory(chosen);
    Say(QString());
}

void frmOnline::ChooseCategory(int id)
{
    const int index = cboCategory_->findData(id);
    cboCategory_->setCurrentIndex(index >= 0 ? index : 0);
}

void frmOnline::ChooseDifficulty(TriviaDifficulty difficulty)
{
    cboDifficulty_->setCurrentIndex(qMax(0, cboDifficulty_->findData(static_cast<int>(difficulty))));
}

void frmOnline::ChooseKind(TriviaKind kind)
{
    cboKind_->setCurrentIndex(qMax(0, cboKind_->findData(static_cast<int>(kind))));
}

void frmOnline::ChooseAmount(int amount) { spnAmount_->setValue(amount); }

TriviaRequest frmOnline::Request() const
{
    TriviaRequest request;
    request.category = cboCategory_->currentData().toInt();
    request.difficulty = static_cast<TriviaDifficulty>(cboDifficulty_->currentData().toInt());
    request.kind = static_cast<TriviaKind>(cboKind_->currentData().toInt());
    request.amount = spnAmount_->value();
    return request;
}

void frmOnline::GetQuestions()
{
    if (fetch_->Busy() && cmdCancel_->isEnabled())
        return;  // a fetch runs already
    const TriviaRequest request = Request();
    SetFetching(true);
    prgFetch_->setRange(0, request.amount);
    prgFetch_->setValue(0);
    //: While a fetch waits for its first answer; the service takes one request every 5 seconds.
    Say(tr("Asking the Open Trivia Database for %n question(s)\u2026", "", request.amount));
    fetch_->Fetch(request);
}

void frmOnline::CancelFetch()
{
    if (!cmdCancel_->isEnabled())
        return;
    fetch_->Cancel();
    SetFetching(false);
    prgFetch_->setValue(0);
    Say(tr("Cancelled: nothing was changed."));
}

void frmOnline::Progress(int received, int asked)
{
    prgFetch_->setValue(received);
    //: %1 is how many were fetched so far, out of %n.
    Say(tr("%1 of %n question(s) fetched\u2026", "", asked).arg(received));
}

void frmOnline::Fetched(const TriviaFetchResult& result)
{
    SetFetching(false);
    if (!result.ok) {
        prgFetch_->setValue(0);
        Say(result.error);
        return;
    }
    prgFetch_->setValue(prgFetch_->maximum());
    result_ = result;
    // The choices stayed as they were during the fetch.
    resultCategory_ = cboCategory_->currentData().toInt() != 0 ? cboCategory_->currentText() : QString();
    Say(QString());
    emit fetched(result_, resultCategory_);
    if (use_ == Use::HandOver)
        accept();
}

void frmOnline::ShowOutcome(bool written, const QString& text)
{
    QStringList sentences{text};
    if (written) {
        if (!result_.shortfall.isEmpty())
            sentences << result_.shortfall;
        if (result_.questions.leftOut > 0)
            sentences << tr("%n question(s) that the game cannot ask were left out.", "", result_.questions.leftOut);
    }
    Say(sentences.join(QLatin1Char(' ')));
}

void frmOnline::SetFetching(bool fetching)
{
    for (QWidget* choice : {static_cast<QWidget*>(cboCategory_), static_cast<QWidget*>(cboDifficulty_),
                            static_cast<QWidget*>(cboKind_), static_cast<QWidget*>(spnAmount_),
                            static_cast<QWidget*>(cmdGet_)})
        choice->setEnabled(!fetching);
    cmdCancel_->setEnabled(fetching);
    if (fetching)
        cmdCancel_->setFocus();
    else
        cmdGet_->setFocus();
}

void frmOnline::Say(const QString& text)
{
    lblStatus_->setText(text);
    lblStatus_->setAccessibleDescription(text);
}

bool OpenOnlineWindow(WindowSlot<frmOnline>& window, QWidget* owner, const QString& caption,
                      TriviaFetch::Timing timing)
{
    bool made = false;
    frmOnline& online =
        window.Open([&] { return new frmOnline(owner, frmOnline::Use::PlayInGame, TriviaServiceBase(), timing); },
                    &made);
    if (made)
        online.FollowOwner();  // at its owner's scale, centred on it
    online.setWindowTitle(caption);
    window.Show();
    return made;
}
