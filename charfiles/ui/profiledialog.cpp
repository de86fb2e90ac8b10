/*
 * Builds the profile editing dialog and converts between PROFILEDATA and the flat record the
 * dialog exchanges with its input lines. The record carries no field names, so three orders must
 * agree: the order in which the lines are inserted, the order toRecord appends and the order
 * fromRecord reads. Each runs numbers, disadvantages, powers.
 */
#include "charfiles/ui/profiledialog.h"

#include "platform/tv/dialogparts.h"
#include "platform/tv/inputline.h"

namespace charfiles {
namespace {

template <class Texts>
void appendTexts(tv::TDataRecord& record, const Texts& texts) {
    for (const std::string& t : texts) record.emplace_back(t);
}

// pos is advanced by reference, so each call goes on where the last one stopped: with 20 numbers
// and 15 disadvantages, the powers start at field 35.
template <class Texts>
void readTexts(const tv::TDataRecord& record, std::size_t& pos, Texts& texts) {
    for (std::string& t : texts) t = tv::readField<std::string>(record, pos);
}

}  // namespace

std::unique_ptr<tv::TDialog> makeProfileDialog(std::string name) {
    auto d = std::make_unique<tv::TDialog>(tv::TRect(0, 0, 80, 23), std::move(name));
    tv::insertOkCancel(*d, tv::TRect(17, 20, 26, 22), tv::TRect(26, 20, 36, 22));
    tv::TInputLine* first = nullptr;
    // i is both the 1-based label number and the row. From FIRSTROLL on, everything moves down one
    // row, which leaves a blank row above the rolls. Their input lines end at column 17, where the
    // OK button begins, so the two do not overlap.
    for (int i = 1; i <= static_cast<int>(DIALOGLABELS.size()); ++i) {
        const std::string label(DIALOGLABELS[static_cast<std::size_t>(i - 1)]);
        const int maxLen = static_cast<int>(PROFILEDATA::NUMBERMAX);
        tv::TInputLine* line =
            i < static_cast<int>(FIRSTROLL)
                ? tv::insertLabelled(*d, std::make_unique<tv::TInputLine>(tv::TRect(8, i, 13, i + 1), maxLen),
                                 tv::TRect(2, i, 7, i + 1), label)
                : tv::insertLabelled(*d, std::make_unique<tv::TInputLine>(tv::TRect(12, i + 1, 17, i + 2), maxLen),
                                 tv::TRect(2, i + 1, 11, i + 2), label + std::string(ROLLSUFFIX));
        if (!first) first = line;
    }
    for (int i = 1; i <= static_cast<int>(CHAREXTENDEDTYPE::DISADCOUNT); ++i)
        d->insert(std::make_unique<tv::TInputLine>(tv::TRect(16, i + 1, 38, i + 2),
                                                   static_cast<int>(CHAREXTENDEDTYPE::DISADLENGTH)));
    for (int i = 1; i <= static_cast<int>(PROFILEDATA::EDITEDPOWERS); ++i)
        d->insert(std::make_unique<tv::TInputLine>(tv::TRect(40, i + 1, 77, i + 2),
                                                   static_cast<int>(CHAREXTENDEDTYPE::POWERLENGTH)));
    // Editing starts at the first number line, whatever was inserted after it.
    first->select();
    return d;
}

tv::TDataRecord toRecord(const PROFILEDATA& data) {
    tv::TDataRecord record;
    appendTexts(record, data.STATS);
    appendTexts(record, data.DISADS);
    appendTexts(record, data.POWERS);
    return record;
}

PROFILEDATA fromRecord(const tv::TDataRecord& record) {
    PROFILEDATA data;
    std::size_t pos = 0;
    readTexts(record, pos, data.STATS);
    readTexts(record, pos, data.DISADS);
    readTexts(record, pos, data.POWERS);
    return data;
}

}  // namespace charfiles
