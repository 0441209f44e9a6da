/*
 * Recognises the header row of a question sheet in eight languages and tells which column holds
 * what. A cell is first reduced to plain lower-case words, then looked up in the name table as a
 * whole name, as a name with a number or letter after it, and last, for categories and
 * difficulties, word by word. ColumnsFromHeader runs this over a row and gathers the columns by
 * role; a row without both a question and a correct-answer column is no header. AnswerKeys stands
 * apart: it turns a cell such as "1 and 3" into answer numbers.
 */
#include "store/CsvHeader.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

// Every name in every language, grouped by role; within a role the more telling names come first (a column named
// "category" is the category rather than one named "topic"). A new language adds its rows here. Names are written as
// NormalCsvHeaderCell leaves them: small letters, accents dropped, letters without a decomposition (the Polish "ł")
// kept, in UTF-8.
const std::vector<CsvHeaderName> kCsvHeaderNames{
    // The question.
    {"en", CsvRole::Question, "question"},
    {"en", CsvRole::Question, "question text"},
    {"en", CsvRole::Question, "questions"},
    {"en", CsvRole::Question, "prompt"},
    {"en", CsvRole::Question, "text"},
    {"en", CsvRole::Question, "item"},
    {"de", CsvRole::Question, "frage"},
    {"de", CsvRole::Question, "fragetext"},
    {"de", CsvRole::Question, "aufgabe"},
    {"fr", CsvRole::Question, "enonce"},
    {"fr", CsvRole::Question, "intitule"},
    {"fr", CsvRole::Question, "texte"},
    {"es", CsvRole::Question, "pregunta"},
    {"es", CsvRole::Question, "enunciado"},
    {"es", CsvRole::Question, "texto"},
    {"it", CsvRole::Question, "domanda"},
    {"it", CsvRole::Question, "testo della domanda"},
    {"it", CsvRole::Question, "testo"},
    {"pt", CsvRole::Question, "pergunta"},
    {"pt", CsvRole::Question, "questao"},
    {"pt", CsvRole::Question, "enunciado"},
    {"pt", CsvRole::Question, "texto"},
    {"nl", CsvRole::Question, "vraag"},
    {"nl", CsvRole::Question, "vraagtekst"},
    {"nl", CsvRole::Question, "tekst"},
    {"pl", CsvRole::Question, "pytanie"},
    {"pl", CsvRole::Question, "tresc pytania"},
    {"pl", CsvRole::Question, "tresc"},

    // The correct answer, or which answer is correct.
    {"en", CsvRole::Correct, "correct answer"},
    {"en", CsvRole::Correct, "correct"},
    {"en", CsvRole::Correct, "right answer"},
    {"en", CsvRole::Correct, "right"},
    {"en", CsvRole::Correct, "answer"},
    {"en", CsvRole::Correct, "solution"},
    {"en", CsvRole::Correct, "key"},
    {"en", CsvRole::Correct, "answer key"},
    {"en", CsvRole::Correct, "correct choice"},
    {"en", CsvRole::Correct, "correct option"},
    {"de", CsvRole::Correct, "richtige antwort"},
    {"de", CsvRole::Correct, "richtig"},
    {"de", CsvRole::Correct, "korrekte antwort"},
    {"de", CsvRole::Correct, "korrekt"},
    {"de", CsvRole::Correct, "antwort"},
    {"de", CsvRole::Correct, "losung"},
    {"de", CsvRole::Correct, "schlussel"},
    {"fr", CsvRole::Correct, "bonne reponse"},
    {"fr", CsvRole::Correct, "reponse correcte"},
    {"fr", CsvRole::Correct, "correcte"},
    {"fr", CsvRole::Correct, "reponse"},
    {"fr", CsvRole::Correct, "cle"},
    {"es", CsvRole::Correct, "respuesta correcta"},
    {"es", CsvRole::Correct, "correcta"},
    {"es", CsvRole::Correct, "respuesta"},
    {"es", CsvRole::Correct, "solucion"},
    {"es", CsvRole::Correct, "clave"},
    {"it", CsvRole::Correct, "risposta corretta"},
    {"it", CsvRole::Correct, "corretta"},
    {"it", CsvRole::Correct, "risposta esatta"},
    {"it", CsvRole::Correct, "esatta"},
    {"it", CsvRole::Correct, "risposta giusta"},
    {"it", CsvRole::Correct, "giusta"},
    {"it", CsvRole::Correct, "risposta"},
    {"it", CsvRole::Correct, "soluzione"},
    {"it", CsvRole::Correct, "chiave"},
    {"pt", CsvRole::Correct, "resposta correta"},
    {"pt", CsvRole::Correct, "correta"},
    {"pt", CsvRole::Correct, "resposta certa"},
    {"pt", CsvRole::Correct, "certa"},
    {"pt", CsvRole::Correct, "resposta"},
    {"pt", CsvRole::Correct, "gabarito"},
    {"pt", CsvRole::Correct, "solucao"},
    {"pt", CsvRole::Correct, "chave"},
    {"nl", CsvRole::Correct, "juist antwoord"},
    {"nl", CsvRole::Correct, "juiste antwoord"},
    {"nl", CsvRole::Correct, "correct antwoord"},
    {"nl", CsvRole::Correct, "correcte antwoord"},
    {"nl", CsvRole::Correct, "goed antwoord"},
    {"nl", CsvRole::Correct, "goede antwoord"},
    {"nl", CsvRole::Correct, "juist"},
    {"nl", CsvRole::Correct, "antwoord"},
    {"nl", CsvRole::Correct, "oplossing"},
    {"nl", CsvRole::Correct, "sleutel"},
    {"pl", CsvRole::Correct, "poprawna odpowiedz"},
    {"pl", CsvRole::Correct, "poprawna"},
    {"pl", CsvRole::Correct, "prawidłowa odpowiedz"},
    {"pl", CsvRole::Correct, "prawidłowa"},
    {"pl", CsvRole::Correct, "odpowiedz"},
    {"pl", CsvRole::Correct, "rozwiazanie"},
    {"pl", CsvRole::Correct, "klucz"},

    // A wrong answer, numbered or in the order of the columns.
    {"en", CsvRole::Wrong, "wrong #?"},
    {"en", CsvRole::Wrong, "wrong answer #?"},
    {"en", CsvRole::Wrong, "wrong answers"},
    {"en", CsvRole::Wrong, "wrong choice #?"},
    {"en", CsvRole::Wrong, "wrong option #?"},
    {"en", CsvRole::Wrong, "incorrect #?"},
    {"en", CsvRole::Wrong, "incorrect answer #?"},
    {"en", CsvRole::Wrong, "incorrect answers"},
    {"en", CsvRole::Wrong, "incorrect choice #?"},
    {"en", CsvRole::Wrong, "incorrect option #?"},
    {"en", CsvRole::Wrong, "distractor #?"},
    {"en", CsvRole::Wrong, "distractors"},
    {"de", CsvRole::Wrong, "falsch #?"},
    {"de", CsvRole::Wrong, "falsche antwort #?"},
    {"de", CsvRole::Wrong, "falsche antworten"},
    {"de", CsvRole::Wrong, "distraktor #?"},
    {"de", CsvRole::Wrong, "distraktoren"},
    {"fr", CsvRole::Wrong, "mauvaise reponse #?"},
    {"fr", CsvRole::Wrong, "mauvaises reponses"},
    {"fr", CsvRole::Wrong, "reponse fausse #?"},
    {"fr", CsvRole::Wrong, "reponses fausses"},
    {"fr", CsvRole::Wrong, "reponse incorrecte #?"},
    {"fr", CsvRole::Wrong, "reponses incorrectes"},
    {"fr", CsvRole::Wrong, "fausse #?"},
    {"fr", CsvRole::Wrong, "incorrecte #?"},
    {"fr", CsvRole::Wrong, "distracteur #?"},
    {"fr", CsvRole::Wrong, "distracteurs"},
    {"es", CsvRole::Wrong, "respuesta incorrecta #?"},
    {"es", CsvRole::Wrong, "respuestas incorrectas"},
    {"es", CsvRole::Wrong, "incorrecta #?"},
    {"es", CsvRole::Wrong, "distractor #?"},
    {"es", CsvRole::Wrong, "distractores"},
    {"it", CsvRole::Wrong, "risposta errata #?"},
    {"it", CsvRole::Wrong, "risposte errate"},
    {"it", CsvRole::Wrong, "errata #?"},
    {"it", CsvRole::Wrong, "risposta sbagliata #?"},
    {"it", CsvRole::Wrong, "risposte sbagliate"},
    {"it", CsvRole::Wrong, "sbagliata #?"},
    {"it", CsvRole::Wrong, "distrattore #?"},
    {"it", CsvRole::Wrong, "distrattori"},
    {"pt", CsvRole::Wrong, "resposta incorreta #?"},
    {"pt", CsvRole::Wrong, "respostas incorretas"},
    {"pt", CsvRole::Wrong, "incorreta #?"},
    {"pt", CsvRole::Wrong, "resposta errada #?"},
    {"pt", CsvRole::Wrong, "respostas erradas"},
    {"pt", CsvRole::Wrong, "errada #?"},
    {"pt", CsvRole::Wrong, "distrator #?"},
    {"pt", CsvRole::Wrong, "distratores"},
    {"nl", CsvRole::Wrong, "fout #?"},
    {"nl", CsvRole::Wrong, "fout antwoord #?"},
    {"nl", CsvRole::Wrong, "foute antwoord #?"},
    {"nl", CsvRole::Wrong, "foute antwoorden"},
    {"nl", CsvRole::Wrong, "onjuist antwoord #?"},
    {"nl", CsvRole::Wrong, "onjuiste antwoord #?"},
    {"nl", CsvRole::Wrong, "onjuiste antwoorden"},
    {"nl", CsvRole::Wrong, "afleider #?"},
    {"nl", CsvRole::Wrong, "afleiders"},
    {"pl", CsvRole::Wrong, "błedna odpowiedz #?"},
    {"pl", CsvRole::Wrong, "błedne odpowiedzi"},
    {"pl", CsvRole::Wrong, "błedna #?"},
    {"pl", CsvRole::Wrong, "zła odpowiedz #?"},
    {"pl", CsvRole::Wrong, "złe odpowiedzi"},
    {"pl", CsvRole::Wrong, "niepoprawna odpowiedz #?"},
    {"pl", CsvRole::Wrong, "niepoprawne odpowiedzi"},
    {"pl", CsvRole::Wrong, "dystraktor #?"},
    {"pl", CsvRole::Wrong, "dystraktory"},

    // One of the answers, the correct one among them.
    {"en", CsvRole::Choice, "answer #"},
    {"en", CsvRole::Choice, "choice #?"},
    {"en", CsvRole::Choice, "option #?"},
    {"en", CsvRole::Choice, "alternative #?"},
    {"en", CsvRole::Choice, "answer option #"},
    {"de", CsvRole::Choice, "antwort #"},
    {"de", CsvRole::Choice, "auswahl #?"},
    {"de", CsvRole::Choice, "option #?"},
    {"de", CsvRole::Choice, "alternative #?"},
    {"de", CsvRole::Choice, "moglichkeit #?"},
    {"de", CsvRole::Choice, "antwortmoglichkeit #?"},
    {"fr", CsvRole::Choice, "reponse #"},
    {"fr", CsvRole::Choice, "choix #?"},
    {"fr", CsvRole::Choice, "proposition #?"},
    {"es", CsvRole::Choice, "respuesta #"},
    {"es", CsvRole::Choice, "opcion #?"},
    {"es", CsvRole::Choice, "alternativa #?"},
    {"es", CsvRole::Choice, "eleccion #?"},
    {"it", CsvRole::Choice, "risposta #"},
    {"it", CsvRole::Choice, "opzione #?"},
    {"it", CsvRole::Choice, "scelta #?"},
    {"it", CsvRole::Choice, "alternativa #?"},
    {"pt", CsvRole::Choice, "resposta #"},
    {"pt", CsvRole::Choice, "opcao #?"},
    {"pt", CsvRole::Choice, "alternativa #?"},
    {"pt", CsvRole::Choice, "escolha #?"},
    {"nl", CsvRole::Choice, "antwoord #"},
    {"nl", CsvRole::Choice, "keuze #?"},
    {"nl", CsvRole::Choice, "optie #?"},
    {"nl", CsvRole::Choice, "alternatief #?"},
    {"nl", CsvRole::Choice, "antwoordoptie #?"},
    {"pl", CsvRole::Choice, "odpowiedz #"},
    {"pl", CsvRole::Choice, "opcja #?"},
    {"pl", CsvRole::Choice, "wariant #?"},
    {"pl", CsvRole::Choice, "wybor #?"},

    // The record's category, best first; a name with other words around it counts too ("Knowledge Category").
    {"en", CsvRole::Category, "category"},
    {"de", CsvRole::Category, "kategorie"},
    {"fr", CsvRole::Category, "categorie"},
    {"es", CsvRole::Category, "categoria"},
    {"it", CsvRole::Category, "categoria"},
    {"pt", CsvRole::Category, "categoria"},
    {"nl", CsvRole::Category, "categorie"},
    {"pl", CsvRole::Category, "kategoria"},
    {"en", CsvRole::Category, "subject"},
    {"de", CsvRole::Category, "fach"},
    {"fr", CsvRole::Category, "matiere"},
    {"es", CsvRole::Category, "asignatura"},
    {"es", CsvRole::Category, "materia"},
    {"it", CsvRole::Category, "materia"},
    {"pt", CsvRole::Category, "disciplina"},
    {"pt", CsvRole::Category, "materia"},
    {"nl", CsvRole::Category, "vak"},
    {"pl", CsvRole::Category, "przedmiot"},
    {"en", CsvRole::Category, "topic"},
    {"de", CsvRole::Category, "thema"},
    {"fr", CsvRole::Category, "theme"},
    {"fr", CsvRole::Category, "sujet"},
    {"es", CsvRole::Category, "tema"},
    {"it", CsvRole::Category, "argomento"},
    {"it", CsvRole::Category, "tema"},
    {"pt", CsvRole::Category, "assunto"},
    {"pt", CsvRole::Category, "tema"},
    {"nl", CsvRole::Category, "onderwerp"},
    {"nl", CsvRole::Category, "thema"},
    {"pl", CsvRole::Category, "temat"},

    // The record's difficulty.
    {"en", CsvRole::Difficulty, "difficulty"},
    {"de", CsvRole::Difficulty, "schwierigkeit"},
    {"de", CsvRole::Difficulty, "schwierigkeitsgrad"},
    {"fr", CsvRole::Difficulty, "difficulte"},
    {"es", CsvRole::Difficulty, "dificultad"},
    {"it", CsvRole::Difficulty, "difficolta"},
    {"pt", CsvRole::Difficulty, "dificuldade"},
    {"nl", CsvRole::Difficulty, "moeilijkheid"},
    {"nl", CsvRole::Difficulty, "moeilijkheidsgraad"},
    {"pl", CsvRole::Difficulty, "trudnosc"},
    {"pl", CsvRole::Difficulty, "stopien trudnosci"},
    {"en", CsvRole::Difficulty, "level"},
    {"de", CsvRole::Difficulty, "stufe"},
    {"de", CsvRole::Difficulty, "niveau"},
    {"fr", CsvRole::Difficulty, "niveau"},
    {"es", CsvRole::Difficulty, "nivel"},
    {"it", CsvRole::Difficulty, "livello"},
    {"pt", CsvRole::Difficulty, "nivel"},
    {"nl", CsvRole::Difficulty, "niveau"},
    {"pl", CsvRole::Difficulty, "poziom"},

    // Columns that are no answer at all. Any column of a name not known here is not read either; these are named
    // so that what a sheet usually holds is known to be left alone, not read as an answer.
    {"en", CsvRole::Other, "id"},
    {"en", CsvRole::Other, "number"},
    {"en", CsvRole::Other, "no"},
    {"en", CsvRole::Other, "time limit"},
    {"en", CsvRole::Other, "time"},
    {"en", CsvRole::Other, "points"},
    {"en", CsvRole::Other, "image"},
    {"en", CsvRole::Other, "feedback"},
    {"en", CsvRole::Other, "explanation"},
    {"de", CsvRole::Other, "nummer"},
    {"de", CsvRole::Other, "nr"},
    {"de", CsvRole::Other, "zeitlimit"},
    {"de", CsvRole::Other, "zeit"},
    {"de", CsvRole::Other, "punkte"},
    {"de", CsvRole::Other, "bild"},
    {"de", CsvRole::Other, "ruckmeldung"},
    {"de", CsvRole::Other, "erklarung"},
    {"fr", CsvRole::Other, "numero"},
    {"fr", CsvRole::Other, "limite de temps"},
    {"fr", CsvRole::Other, "temps"},
    {"fr", CsvRole::Other, "commentaire"},
    {"fr", CsvRole::Other, "retroaction"},
    {"fr", CsvRole::Other, "explication"},
    {"es", CsvRole::Other, "numero"},
    {"es", CsvRole::Other, "tiempo limite"},
    {"es", CsvRole::Other, "limite de tiempo"},
    {"es", CsvRole::Other, "tiempo"},
    {"es", CsvRole::Other, "puntos"},
    {"es", CsvRole::Other, "imagen"},
    {"es", CsvRole::Other, "retroalimentacion"},
    {"es", CsvRole::Other, "explicacion"},
    {"it", CsvRole::Other, "numero"},
    {"it", CsvRole::Other, "limite di tempo"},
    {"it", CsvRole::Other, "tempo"},
    {"it", CsvRole::Other, "punti"},
    {"it", CsvRole::Other, "punteggio"},
    {"it", CsvRole::Other, "immagine"},
    {"it", CsvRole::Other, "commento"},
    {"it", CsvRole::Other, "spiegazione"},
    {"pt", CsvRole::Other, "numero"},
    {"pt", CsvRole::Other, "limite de tempo"},
    {"pt", CsvRole::Other, "tempo"},
    {"pt", CsvRole::Other, "pontos"},
    {"pt", CsvRole::Other, "pontuacao"},
    {"pt", CsvRole::Other, "imagem"},
    {"pt", CsvRole::Other, "comentario"},
    {"pt", CsvRole::Other, "explicacao"},
    {"nl", CsvRole::Other, "nummer"},
    {"nl", CsvRole::Other, "nr"},
    {"nl", CsvRole::Other, "tijdslimiet"},
    {"nl", CsvRole::Other, "tijd"},
    {"nl", CsvRole::Other, "punten"},
    {"nl", CsvRole::Other, "afbeelding"},
    {"nl", CsvRole::Other, "uitleg"},
    {"nl", CsvRole::Other, "toelichting"},
    {"pl", CsvRole::Other, "numer"},
    {"pl", CsvRole::Other, "nr"},
    {"pl", CsvRole::Other, "limit czasu"},
    {"pl", CsvRole::Other, "czas"},
    {"pl", CsvRole::Other, "punkty"},
    {"pl", CsvRole::Other, "obraz"},
    {"pl", CsvRole::Other, "obrazek"},
    {"pl", CsvRole::Other, "informacja zwrotna"},
    {"pl", CsvRole::Other, "wyjasnienie"},
};

namespace {
// The end of a table name decides its rule: "question" takes no index, "answer #" must have one,
// "wrong #?" may have one.
enum class Index { None, Required, Optional };

// What the table says about one cell. A default Match has known false, which sets an unknown name
// apart from a column known to be Other.
struct Match {
    CsvRole role = CsvRole::Other;
    bool known = false;
    int index = 0;  // the number or letter after the name (A is 1); 0 when none
    int rank = 0;   // the name's place in the table: lower is preferred
};

// The number or letter that ends a name of more than one word: "answer 2", "option b".
bool SplitIndex(const QString& normal, QString& base, int& index)
{
    // The cell has been simplified, so single blanks separate its words and the last blank stands
    // before the final word. A one-word cell has no blank (-1) and so no index.
    const qsizetype blank = normal.lastIndexOf(QLatin1Char(' '));
    if (blank <= 0)
        return false;
    const QStringView last = QStringView(normal).mid(blank + 1);
    bool number = false;
    const int value = last.toInt(&number);
    // Numbers outside 1 to 99 are refused, so the year in "answer 2024" is no index, and 0 stays
    // free to mean that there is none.
    if (number && value >= 1 && value <= 99) {
        index = value;
    } else if (last.size() == 1 && last[0] >= QLatin1Char('a') && last[0] <= QLatin1Char('z')) {
        // Letters count from 1 as numbers do: "b" is 98 - 97 + 1 = 2, so "option b" and "option 2"
        // get the same index.
        index = last[0].unicode() - 'a' + 1;
    } else {
        return false;
    }
    base = normal.left(blank);
    return true;
}

// The table, read once: each name without its index mark, by whether it is found without an index and with one.
struct Names {
    // plain and indexed are kept apart because one name can mean two things: "answer" alone is the
    // correct answer, while "answer 2" is one of the choices.
    QHash<QString, int> plain;    // name -> its place in the table
    QHash<QString, int> indexed;  // name before a number or letter -> its place
    QHash<QString, int> words;    // category and difficulty names, found among other words too

    Names()
    {
        for (int i = static_cast<int>(kCsvHeaderNames.size()) - 1; i >= 0; --i) {
            QString name = QString::fromUtf8(kCsvHeaderNames[static_cast<size_t>(i)].name);
            Index rule = Index::None;
            if (name.endsWith(QLatin1String(" #?"))) {
                // The blank goes with the mark: "wrong #?" becomes "wrong", just what SplitIndex
                // leaves of "wrong 2".
                rule = Index::Optional;
                name.chop(3);
            } else if (name.endsWith(QLatin1String(" #"))) {
                rule = Index::Required;
                name.chop(2);
            }
            // Walked from the end, so that the first of two equal names is the one kept.
            if (rule != Index::Required)
                plain.insert(name, i);
            // An optional name goes into both tables, so "distractor" and "distractor 3" are both
            // found; a required one goes only into this table.
            if (rule != Index::None)
                indexed.insert(name, i);
            // Only these two roles are looked for inside longer names. With question names in here
            // as well, "Question ID" would be taken for the question column.
            const CsvRole role = kCsvHeaderNames[static_cast<size_t>(i)].role;
            if (role == CsvRole::Category || role == CsvRole::Difficulty)
                words.insert(name, i);
        }
    }
};

// No name in the table is longer; a longer cell is a text, not a name.
constexpr qsizetype kLongestName = 64;

// Tries the strictest reading first and returns at the first hit. "answer 2" is no whole name,
// splits into "answer" and 2, and is found among the indexed names as a Choice with index 2.
// "question 2" fails all three steps and stays unknown, because the question names take no index.
Match MatchName(const QString& normal)
{
    // Built on the first call and kept from then on, so the table above must be initialised before
    // anything calls this.
    static const Names names;
    if (normal.isEmpty() || normal.size() > kLongestName)
        return {};
    // i serves twice, as the way to the role and as the rank that ColumnsFromHeader compares, so
    // the order of the table's rows is part of its meaning.
    const auto found = [](int i, int index) {
        return Match{kCsvHeaderNames[static_cast<size_t>(i)].role, true, index, i};
    };
    if (const auto it = names.plain.constFind(normal); it != names.plain.constEnd())
        return found(*it, 0);
    QString base;
    int index = 0;
    if (SplitIndex(normal, base, index)) {
        // A base that takes no index falls through to the word search: "category 2" is still found
        // there, with index 0.
        if (const auto it = names.indexed.constFind(base); it != names.indexed.constEnd())
            return found(*it, index);
    }
    // A category or a difficulty among other words; the best of them.
    int best = -1;
    for (const QString& word : normal.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The lowest place wins. In "category level" both words are known, and the category rows
        // stand above the difficulty rows, so the column is a category.
        if (const auto it = names.words.constFind(word); it != names.words.constEnd() && (best < 0 || *it < best))
            best = *it;
    }
    return best >= 0 ? found(best, 0) : Match{};
}

// A column found for an answer: index is the number from its name, 0 for none, and column is its
// position in the row.
struct Indexed {
    int index;
    int column;
};

// Numbered columns in the order of their numbers, when every one has a number; otherwise in the order they stand.
std::vector<int> InOrder(std::vector<Indexed> columns)
{
    // "Wrong 2" in column 3 and "Wrong 1" in column 4 give 4, 3. If one of them lacked a number,
    // its place among the others would be unknown, and the order stays 3, 4. The sort is stable,
    // so "wrong 1" and "wrong a", which share index 1, keep their order in the row.
    if (std::all_of(columns.begin(), columns.end(), [](const Indexed& c) { return c.index > 0; }))
        std::stable_sort(columns.begin(), columns.end(),
                         [](const Indexed& a, const Indexed& b) { return a.index < b.index; });
    std::vector<int> out;
    for (const Indexed& c : columns)
        out.push_back(c.column);
    return out;
}
}  // namespace

// Turns a header cell into the form in which the table's names are written: "Réponse_1 (texte)"
// becomes "reponse 1". The lookups compare exact strings, so a changed step here needs the table's
// names changed to match.
QString NormalCsvHeaderCell(const QString& cell)
{
    // A note after a name may be long ("Time limit (sec) - 5, 10, 20 ..."); a cell far longer is a text.
    QString s = cell.left(4 * kLongestName);
    // Must come before the cut at "(": "Wrong answer(s) 2" keeps its number this way, but would
    // lose it if the bracket cut the text first.
    s.remove(QLatin1String("(s)"), Qt::CaseInsensitive);
    // A note after the name.
    for (const QString& mark : {QStringLiteral(" - "), QStringLiteral(" \u2013 "), QStringLiteral(" \u2014 "),
                                QStringLiteral("("), QStringLiteral("[")}) {
        // The cut needs some text in front of the mark, so "(Optional) category" is not emptied;
        // its brackets turn into blanks below. The dashes need a blank on either side, which
        // leaves a hyphen inside a word alone.
        const qsizetype at = s.indexOf(mark);
        if (at > 0 && !s.left(at).trimmed().isEmpty())
            s.truncate(at);
    }
    // Decomposition splits "ö" into "o" and a combining mark, which the loop then drops, so
    // "Lösung" ends as "losung". Without it the accented letter would stay one character and miss
    // the table.
    s = s.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(s.size());
    QChar before;
    for (const QChar c : s) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Punctuation parts words: "correct_answer" and "Answer #2" become "correct answer" and
        // "answer 2".
        if (!c.isLetterOrNumber()) {
            out += QLatin1Char(' ');
            before = QChar();
            continue;
        }
        // "option1", "q1a": letters and digits are words of their own.
        if (!before.isNull() && before.isDigit() != c.isDigit())
            out += QLatin1Char(' ');
        out += c.toCaseFolded();
        before = c;
    }
    // Runs of blanks shrink to one and the ends are trimmed, which SplitIndex and the lookups
    // depend on. A cell of nothing but punctuation comes out empty and counts as unnamed.
    return out.simplified();
}

// Walks the row once from left to right and sorts the cells by role. "Question, Answer 1, Answer
// 2, Correct" gives question 0, choices 1 and 2, and correct 3. Positions count from 0, and -1
// stands for a column that was not found.
std::optional<CsvColumns> ColumnsFromHeader(const QStringList& cells)
{
    CsvColumns columns{-1, -1, {}, {}, false, -1, -1};
    std::vector<Indexed> wrong, choices;
    int categoryRank = INT_MAX, difficultyRank = INT_MAX;
    // True while the last named cell was a wrong answer. "Question", "Correct", "Incorrect
    // answers" and two empty cells give the wrong columns 2, 3 and 4.
    bool afterWrong = false;
    for (int i = 0; i < cells.size(); ++i) {
        const QString normal = NormalCsvHeaderCell(cells[i]);
        if (normal.isEmpty()) {
            // A name that stands over several columns ("Incorrect answers" and two unnamed cells after it).
            if (afterWrong)
                wrong.push_back({0, i});
            continue;
        }
        // A named cell ends the run even when its name is not known: an empty cell after "Points"
        // is no wrong answer.
        afterWrong = false;
        const Match m = MatchName(normal);
        if (!m.known)
            continue;
        switch (m.role) {
        case CsvRole::Question:
            // The leftmost column keeps the role, whatever the rank of a later name; the correct
            // answer below follows the same rule.
            if (columns.question < 0)
                columns.question = i;
            break;
        case CsvRole::Correct:
            if (columns.correct < 0)
                columns.correct = i;
            break;
        case CsvRole::Wrong:
            // The index is 0 for a name without a number, and one such column makes InOrder keep
            // the whole group in row order.
            wrong.push_back({m.index, i});
            afterWrong = true;
            break;
        // Choices do not set afterWrong, so unnamed cells after them are passed over.
        case CsvRole::Choice: choices.push_back({m.index, i}); break;
        case CsvRole::Category:
            // A better name further right replaces an earlier one: "Topic" in column 2 gives way
            // to "Category" in column 5. Equal names have the same rank, and the strict test keeps
            // the left one.
            if (m.rank < categoryRank) {
                categoryRank = m.rank;
                columns.category = i;
            }
            break;
        case CsvRole::Difficulty:
            if (m.rank < difficultyRank) {
                difficultyRank = m.rank;
                columns.difficulty = i;
            }
            break;
        case CsvRole::Other: break;
        }
    }
    // The caller gets both of these columns or nothing at all; the other roles may be absent from
    // a valid header.
    if (columns.question < 0 || columns.correct < 0)
        return std::nullopt;
    columns.wrong = InOrder(wrong);
    columns.choices = InOrder(choices);
    return columns;
}

// Judges one cell without the rest of its row, by the same lookup as ColumnsFromHeader: "Question
// text:" is true, "Question 2" is false.
bool NamesQuestionColumn(const QString& cell)
{
    const Match m = MatchName(NormalCsvHeaderCell(cell));
    return m.known && m.role == CsvRole::Question;
}

// Reads which answers a cell names, counting from 1, with choices as the highest number allowed.
// "B, D" with four choices gives 2, 4, in the order written. One token that is no number or single
// letter in range empties the whole result, so a cell holding an answer's text, such as "Paris",
// returns nothing. An empty cell returns nothing too, so the result alone does not tell the two
// apart.
std::vector<int> AnswerKeys(const QString& cell, int choices)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;/|&+]+"));
    std::vector<int> keys;
    for (const QString& token : cell.split(separators, Qt::SkipEmptyParts)) {
        // Folding first lets "AND" and "B" pass the lower-case tests. "y" counts as the Spanish
        // word here, so it never stands for a 25th answer.
        const QString t = token.toCaseFolded();
        // "1 and 3"; the Italian and Portuguese "e" and the Polish "i" are left out, being letters of answers too.
        if (t == QLatin1String("and") || t == QLatin1String("und") || t == QLatin1String("et") ||
            t == QLatin1String("y") || t == QLatin1String("en") || t == QLatin1String("oraz"))
            continue;
        // 0 means that the token is no key; the range test below refuses it together with a
        // written 0.
        int key = 0;
        bool number = false;
        const int value = t.toInt(&number);
        if (number)
            key = value;
        else if (t.size() == 1 && t[0] >= QLatin1Char('a') && t[0] <= QLatin1Char('z'))
            key = t[0].unicode() - 'a' + 1;
        // Letters obey the same limit: with four choices "d" is 4 and passes, while "e" is 5 and
        // discards even the keys found before it.
        if (key < 1 || key > choices)
            return {};
        // "1, a" names the same answer twice and gives one key.
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    }
    return keys;
}
