#pragma once

#include "engine/TriviaFetch.h"
#include "ui/SecondaryWindow.h"

#include <QDialog>
#include <QString>
#include <QUrl>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

// The window that gets questions from the Open Trivia Database: the category (the service's list, fetched when the
// window opens, "Any category" first), the difficulty, the type of question and how many, a progress bar with
// Cancel, and a line that credits the source and its licence. Nothing from the service is shown as rich text.
//
// The game's window stays open and hands each fetch to the game (fetched), then shows what the game made of it
// (ShowOutcome). The question editor's closes after a fetch, and the editor takes the records from Result():
//     frmOnline online(this, frmOnline::Use::HandOver);
//     if (online.exec() == QDialog::Accepted) ... online.Result().questions ...
class frmOnline final : public SecondaryWindow<QDialog> {
    Q_OBJECT
public:
    enum class Use {
        PlayInGame,  // stays open; the game writes a question file of each fetch
        HandOver,    // accepted and closed after a fetch, its records in Result()
    };

    static constexpr int kFewest = 10, kMost = 100, kUsual = 50;  // how many questions a fetch may ask for

    frmOnline(QWidget* owner, Use use, const QUrl& base = TriviaServiceBase(), TriviaFetch::Timing timing = {});

    // The last fetch that gave questions.
    const TriviaFetchResult& Result() const { return result_; }
    // The name of the category chosen for it, as the service gives it; empty for any category.
    QString ResultCategory() const { return resultCategory_; }

    // What became of the fetched questions (the game's sentence); after a written file, what the fetch found too.
    void ShowOutcome(bool written, const QString& text);

    // The choices, as the controls set them.
    void ChooseCategory(int id);  // 0: any category
    void ChooseDifficulty(TriviaDifficulty difficulty);
    void ChooseKind(TriviaKind kind);
    void ChooseAmount(int amount);
    TriviaRequest Request() const;

    void GetQuestions();  // "Get Questions"
    void CancelFetch();   // "Cancel"

signals:
    // A fetch gave questions (of `category`, empty for any category); in HandOver use the window closes next.
    void fetched(const TriviaFetchResult& result, const QString& category);

private:
    void CategoriesListed(const TriviaCategories& list);
    void Progress(int received, int asked);
    void Fetched(const TriviaFetchResult& result);
    void SetFetching(bool fetching);
    void Say(const QString& text);

    Use use_;
    TriviaFetch* fetch_ = nullptr;
    TriviaFetchResult result_;
    QString resultCategory_;
    QComboBox* cboCategory_ = nullptr;
    QComboBox* cboDifficulty_ = nullptr;
    QComboBox* cboKind_ = nullptr;
    QSpinBox* spnAmount_ = nullptr;
    QProgressBar* prgFetch_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QPushButton* cmdGet_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

// Opens owner's online window when none is open, or brings it forward, with this caption; true when it was made.
bool OpenOnlineWindow(WindowSlot<frmOnline>& window, QWidget* owner, const QString& caption,
                      TriviaFetch::Timing timing = {});
