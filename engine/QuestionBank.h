#pragma once

struct GameState;

// Loads the question bank from GameState::questionFile: records of five lines (question, correct answer, three wrong
// answers) into slots 1..100, questionCount to the number of records begun, -1 for a file of 0 or 1 byte. Slots the
// file does not reach keep their texts. A file that cannot be opened or read leaves questionCount as it was.
void LoadData(GameState& state);
