#pragma once

namespace qeva {

// One text of an item as the item bank marks it for lupdate: its English and the key that
// tells it from the same English elsewhere.
struct MarkedText {
    const char* english;
    const char* key;
};

// An item's question and its two completions.
struct ItemText {
    MarkedText stem;
    MarkedText choiceA;
    MarkedText choiceB;
};

} // namespace qeva
