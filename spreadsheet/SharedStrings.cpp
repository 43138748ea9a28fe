/*
 * Gathers the shared strings from XML events and stores their text in large blocks. An `si`
 * element clears item_, the text inside its `t` elements is appended piece by piece, and the end
 * of the `si` calls keep(), which copies the text into a block and records a view of it. A
 * string's number is its position in strings_, so items are kept in the order they are read. The
 * views point into blocks_, so they last no longer than this object.
 */
#include "spreadsheet/SharedStrings.h"

#include <algorithm>
#include <cstring>

namespace spreadsheet {

namespace {

// Every string fits a block: kMaxCellCharacters of at most four bytes each.
constexpr size_t kBlockSize = 1u << 20;
static_assert(kMaxCellCharacters * 4 <= kBlockSize);

}  // namespace

bool SharedStrings::notUtf8(size_t index) const
{
    // The binary search needs ascending numbers; textNotUtf8() keeps them so by appending the
    // current count of strings, which never falls.
    return std::binary_search(notUtf8_.begin(), notUtf8_.end(), index);
}

void SharedStrings::start(std::string_view name, const XML_Char**)
{
    if (name == "si") {
        inItem_ = true;
        item_.clear();
    } else if (name == "rPh") {
        ++phonetic_;
    } else if (name == "t") {
        inText_ = true;
    }
}

void SharedStrings::end(std::string_view name)
{
    if (name == "si" && inItem_) {
        inItem_ = false;
        keep();
    } else if (name == "rPh") {
        --phonetic_;
    } else if (name == "t") {
        inText_ = false;
    }
}

void SharedStrings::text(std::string_view piece)
{
    if (inText() && !item_.append(piece)) {
        stop(PartError::Kind::Limit,
             "общая строка " + std::to_string(strings_.size()) + " " + longerThanCellLimit());
    }
}

void SharedStrings::textNotUtf8()
{
    // The count of strings kept so far is the number the item being read will get. Comparing it
    // with the last entry records an item once, however many bad pieces it has.
    if (notUtf8_.empty() || notUtf8_.back() != strings_.size())
        notUtf8_.push_back(strings_.size());
}

void SharedStrings::keep()
{
    const std::string& text = item_.text();
    bytes_ += text.size() + kSharedStringOverhead;
    if (bytes_ > kMaxSharedStringsBytes) {
        stop(PartError::Kind::Limit, "общие строки книги занимают больше " +
                                         std::to_string(kMaxSharedStringsBytes >> 20) + " МБ");
        return;
    }
    // A string is never split between blocks: with 576 bytes left, one of 600 opens a new block
    // and the rest stays unused. blockUsed_ never passes kBlockSize, so the subtraction cannot
    // wrap.
    if (blocks_.empty() || kBlockSize - blockUsed_ < text.size()) {
        blocks_.emplace_back(new char[kBlockSize]);  // not zeroed: filled as used
        blockUsed_ = 0;
    }
    char* into = blocks_.back().get() + blockUsed_;
    std::memcpy(into, text.data(), text.size());
    blockUsed_ += text.size();
    strings_.emplace_back(into, text.size());
}

}  // namespace spreadsheet
