#include "ui/main/Form1Handlers.h"

#include "engine/Game.h"
#include "store/QuestionRecord.h"
#include "ui/main/Form1.h"

void ConnectHandlers(Form1& form1, Game& game)
{
    Game* const g = &game;
    const auto handle = [&form1](auto event, auto handler) { QObject::connect(&form1, event, &form1, handler); };
    handle(&Form1::beginClicked, [g] { g->btnBegin_Click(); });
    handle(&Form1::exitClicked, [g] { g->Command1_Click(); });
    handle(&Form1::answerClicked, [g](int16_t index) { g->btnAnswer_Click(index); });
    handle(&Form1::leprechaunClicked, [g](int16_t index) { g->lep2_Click(index); });
    handle(&Form1::beginChosen, [g] { g->mnuBegin_Click(); });
    handle(&Form1::newQuestionsChosen, [g] { g->mnuQuiz_Click(); });
    handle(&Form1::exitChosen, [g] { g->mnuExit_Click(); });
    handle(&Form1::gameLengthChosen, [g] { g->mnuGameLength_Click(); });
    handle(&Form1::highScoresChosen, [g] { g->mnuScores_Click(); });
    handle(&Form1::helpChosen, [g] { g->mnuMirelHelp_Click(); });
    handle(&Form1::aboutChosen, [g] { g->mnuAbout_Click(); });
    handle(&Form1::editQuestionsChosen, [g] { g->mnuEdit_Click(); });
    handle(&Form1::questionFileSaved, [g](const QString& file) { g->QuestionEditor_Saved(file); });
    handle(&Form1::questionFilePlayed, [g](const QString& file) { g->QuestionEditor_Play(file); });
    handle(&Form1::onlineQuestionsChosen, [g] { g->mnuOnline_Click(); });
    handle(&Form1::onlineQuestionsFetched, [g](const QString& category, const std::vector<QuestionRecord>& records) {
        g->OnlineQuestions_Fetched(category, records);
    });
    // Queued: Qt never delivers a timer's next event while its handler still runs, and a tick can wait a long time
    // (the name prompt after the clock ran out); the timer must go on ticking meanwhile.
    QObject::connect(&form1, &Form1::timerTicked, &form1, [g] { g->Timer1_Timer(); }, Qt::QueuedConnection);
}
