#pragma once
// A map from string to string that enumerates in insertion order and keeps that order
// through a save and a load (the recents list is this order). Lookups go through an index,
// so loading or saving a map of many entries stays linear in its size.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class StringMap {
public:
    using Entry = std::pair<std::string, std::string>;

    bool contains(const std::string& key) const { return index_.count(key) != 0; }
    // The value under `key`, or null.
    const std::string* find(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // Replaces the value in place, or appends a new entry at the end.
    void set(const std::string& key, const std::string& value) {
        auto [it, added] = index_.emplace(key, entries_.size());
        if (added)
            entries_.emplace_back(key, value);
        else
            entries_[it->second].second = value;
    }
    // Later entries keep their order.
    bool erase(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.first);
        return out;
    }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    bool operator==(const StringMap& o) const { return entries_ == o.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;  // key to its place in entries_
};
