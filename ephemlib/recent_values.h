// The last few values a pure function of the library computed on one
// thread, by their exact arguments: callers that ask again for the same
// date (the operations of one request, the fits of several bodies over one
// interval) get the value back without computing it again.
#pragma once

#include <array>
#include <cstddef>

namespace ephemlib {

// Key: a type with ==; a NaN in a key never matches, so such arguments are
// computed every time.
template <class Key, class Value, std::size_t Size>
class RecentValues {
public:
    const Value* Find(const Key& key) const
    {
        for (std::size_t i = 0; i < filled_; ++i)
            if (entries_[i].key == key) return &entries_[i].value;
        return nullptr;
    }

    void Add(const Key& key, const Value& value)
    {
        entries_[next_] = {key, value};
        next_ = (next_ + 1) % Size;
        if (filled_ < Size) ++filled_;
    }

private:
    struct Entry {
        Key key;
        Value value;
    };
    std::array<Entry, Size> entries_{};
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
};

} // namespace ephemlib
