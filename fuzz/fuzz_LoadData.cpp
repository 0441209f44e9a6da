// Loading the question bank from any bytes. The bank is filled with marker texts first, so the check covers the
// whole of it: every line of the file up to line 500 lands in its slot and field, questionCount is the number of
// records begun (at most 100, -1 for a file of 0 or 1 byte), and every other slot keeps its text.

#include "FuzzSupport.h"

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace {
// Made once: the texts are shared, so filling the bank for each input costs no allocation.
const QString& Marker(size_t slot, size_t field)
{
    static const std::vector<QString> markers = [] {
        std::vector<QString> texts;
        for (size_t s = 0; s < GameState::kBankSlots; ++s)
            for (size_t f = 0; f <= 4; ++f)
                texts.push_back(QStringLiteral("old %1.%2").arg(s).arg(f));
        return texts;
    }();
    return markers[slot * 5 + field];
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::InWorkDir here;
    fuzz::WriteFile(QStringLiteral("q.qtn"), data, size);

    static GameState st;  // large; one is enough, every field that matters is set again below
    for (size_t slot = 0; slot < GameState::kBankSlots; ++slot) {
        st.questions[slot] = Marker(slot, 0);
        for (size_t field = 0; field <= 4; ++field)
            st.answers[slot][field] = Marker(slot, field);
    }
    st.questionCount = 7;
    st.questionFile = QStringLiteral("q.qtn");
    LoadData(st);

    const std::vector<QByteArray> lines = fuzz::SplitLines(data, size);
    const size_t used = std::min<size_t>(lines.size(), 5 * GameState::kMaxRecords);
    const int expectedCount = size <= 1 ? -1 : static_cast<int>((used + 4) / 5);
    FUZZ_CHECK(st.questionCount >= -1 && st.questionCount <= GameState::kMaxRecords);
    FUZZ_CHECK(st.questionCount == expectedCount);

    for (size_t slot = 0; slot < GameState::kBankSlots; ++slot) {
        for (size_t field = 0; field <= 4; ++field) {
            const QString& now = field == 0 ? st.questions[slot] : st.answers[slot][field];
            const bool inBank = slot >= 1 && slot <= GameState::kMaxRecords;
            const size_t n = inBank ? (slot - 1) * 5 + field : used;  // the line that belongs here
            if (size > 1 && n < used) {
                bool utf8 = false;
                FUZZ_CHECK(now == DecodeLine(lines[n], &utf8));
                FUZZ_CHECK(!utf8 || now.toUtf8() == lines[n]);  // valid UTF-8 is taken byte for byte
            } else {
                FUZZ_CHECK(now == Marker(slot, field));
            }
            if (field == 0)
                FUZZ_CHECK(st.answers[slot][0] == Marker(slot, 0));  // answer number 0 is never used
        }
    }
    return 0;
}
