#pragma once
// A map from string to string that enumerates in insertion order and keeps that order
// through a save and a load (the recents list is this order).
#include <string>
#include <utility>
#include <vector>

class StringMap {
public:
    using Entry = std::pair<std::string, std::string>;

    bool contains(const std::string& key) const { return findIndex(key) >= 0; }
    // The value under `key`, or null.
    const std::string* find(const std::string& key) const {
        int i = findIndex(key);
        return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].second;
    }
    // Replaces the value in place, or appends a new entry at the end.
    void set(const std::string& key, const std::string& value) {
        int i = findIndex(key);
        if (i < 0)
            entries_.emplace_back(key, value);
        else
            entries_[static_cast<size_t>(i)].second = value;
    }
    // Later entries keep their order.
    bool erase(const std::string& key) {
        int i = findIndex(key);
        if (i < 0) return false;
        entries_.erase(entries_.begin() + i);
        return true;
    }
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& e : entries_) out.push_back(e.first);
        return out;
    }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    bool operator==(const StringMap& o) const { return entries_ == o.entries_; }

private:
    int findIndex(const std::string& key) const {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return static_cast<int>(i);
        return -1;
    }
    std::vector<Entry> entries_;
};
